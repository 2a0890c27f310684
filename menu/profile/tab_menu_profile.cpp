// The profile screen's start, its tabs and its opening and closing.
#include "menu/tab_menu_profile.hpp"

#include "common/screen_widgets.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "menu/ui_control.hpp"
#include "menu/widgets/put_away.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/reactions.hpp"
#include "social/ranks/user_rank.hpp"

void TabMenuProfile::Awake() { menu_screen::PutAway(gameObject()); }

void TabMenuProfile::Start() {
  Instance = this;
  using namespace OSNet;
  Reactions<SCBattleHistory>::Subscribe(*this, [](TabMenuProfile& self, SCBattleHistory& m) {
    // A reply with any other status is dropped, so the rows keep what they last showed.
    if (m.status == 1) self.initHistory(rec::TextString(m.currentDate), rec::TextString(m.history));
  });
  Reactions<SCFavorite>::Subscribe(*this, [](TabMenuProfile& self, SCFavorite& m) {
    if (m.status == 1) self.initFavorite(rec::TextString(m.currentDate), rec::TextString(m.favorite));
  });
  // The click handlers hold this handle instead of `this`: a click that comes after the screen has
  // gone finds null and does nothing.
  const eng::Ref<TabMenuProfile> self(this);
  const auto wire = [&self](const eng::Ref<eng::ui::Button>& button, void (TabMenuProfile::*open)()) {
    if (eng::ui::Button* b = button.get())
      b->onClick.AddListener([self, open] {
        if (TabMenuProfile* screen = self.get()) (screen->*open)();
      });
  };
  wire(btnTabCarrerStats, &TabMenuProfile::TabCarrerStats);
  wire(btnTabHistory, &TabMenuProfile::TabHistory);
  wire(btnTabFavority, &TabMenuProfile::TabFavority);
  wire(btnTabUserRank, &TabMenuProfile::TabUserRank);
  // The rows are made once, here, and kept in their lists, so they exist before a reply has to
  // fill them.
  CreateRows();
  // The screen starts with the menu, behind the home: tab 1 is set up without
  // touching the shared car-model rack, which the home is showing. Opening
  // the screen (ShowUserProfile) opens the tab fully.
  SelectTab(1);
}

void TabMenuProfile::CreateRows() {
  // One lambda serves both kinds of row: `Row` is deduced from the list passed in, and it decides
  // which component a copied template must carry.
  const auto make = [this]<class Row>(const eng::Template& row, const eng::Ref<eng::GameObject>& parent,
                                      std::vector<eng::Ref<Row>>& rows) {
    eng::GameObject* under = parent.get();
    if (!under || !row.valid()) {
      eng::Log::Warning("profile rows not made: template \"" + row.name + "\" or its parent is missing");
      return;
    }
    for (int i = 0; i < kRowCount; ++i) {
      eng::GameObject* made = world().Instantiate(row, &under->transform());
      Row* item = made ? made->GetComponent<Row>() : nullptr;
      if (!item) {
        eng::Log::Warning("profile row template \"" + row.name + "\" carries no row component");
        // A copy without the component is destroyed so that no stray object stays under the
        // parent. The loop ends there because further copies of the same template would lack it
        // too; the screen then runs with an empty list.
        if (made) world().Destroy(made);
        return;
      }
      rows.emplace_back(item);
    }
  };
  make(itemHistory, parentItem, listItemhistory);
  make(itemFavority, parentItemFavorite, listitemfavority);
  for (const auto& row : listitemfavority)
    if (ItemFavority* item = row.get()) item->SetDisable();
}

// Tabs count from 1 while the two arrays count from 0, hence `tab - 1`; the button and panel
// orders must match. With index 3 the third panel is shown with the active sprite, and the other
// three are hidden with the inactive one. This only switches the look: the Tab... methods add what
// else a tab needs.
void TabMenuProfile::SelectTab(int index) {
  tabIndex = index;
  const eng::Ref<eng::ui::Button>* buttons[] = {&btnTabCarrerStats, &btnTabHistory, &btnTabFavority, &btnTabUserRank};
  const eng::Ref<eng::GameObject>* panels[] = {&TapProfile, &TapHistory, &Tapfavority, &TapUserRank};
  for (int tab = 1; tab <= 4; ++tab) {
    screen::Show(*panels[tab - 1], tab == index);
    if (eng::ui::Button* button = buttons[tab - 1]->get())
      if (auto* picture = button->gameObject().GetComponent<eng::ui::Image>())
        picture->SetSprite(tab == index ? activeSp : deactiveSp);
  }
  // Tab 1 is in neither condition, so it leaves the background as the tab before it did.
  if (index == 2 || index == 4) screen::Show(background, true);
  if (index == 3) screen::Show(background, false);
}

void TabMenuProfile::ShowCarModels(bool shown) {
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) screen::Show(ui->listPlayersObjects, shown);
}

void TabMenuProfile::TabCarrerStats() {
  SelectTab(1);
  ShowCarModels(false);
}

void TabMenuProfile::TabHistory() {
  SelectTab(2);
  ShowCarModels(false);
}

void TabMenuProfile::TabFavority() {
  SelectTab(3);
  // The one tab that does not hide the car models; what it shows is left to the selection of the
  // first favourite.
  SelectFirstFavorite();
}

void TabMenuProfile::TabUserRank() {
  SelectTab(4);
  ShowCarModels(false);
  // The ladder is initialised at each opening of this tab, not once at the start; without a ladder
  // object the tab just shows its panel.
  if (UserRank* ladder = UserRank::_userRank.get()) ladder->InitRankUser();
}

// Reopens the tab chosen last by running its full handler, which also does the car-model and
// ladder work that Start's bare SelectTab(1) leaves out.
void TabMenuProfile::ShowUserProfile() {
  switch (tabIndex) {
    case 2: TabHistory(); break;
    case 3: TabFavority(); break;
    case 4: TabUserRank(); break;
    default: TabCarrerStats(); break;
  }
}

void TabMenuProfile::HiddenFormProfile() {
  // Going through tab 1 first hides the car models and sets `tabIndex` back to 1, so the next
  // ShowUserProfile opens on the career tab.
  TabCarrerStats();
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->ButtonBackClicked();
}
