// The menu shell's screen switcher on the shipped menu: every opening
// operation shows its screen, stores its back target and sets the bars; the
// back button reopens the stored screen; the team lobby's index locks the
// shop, mail, settings and auto bonus; the menu hides and returns around a
// chest reveal; and the shell's shared services keep their timings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "match/tutorial_manager.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_openings.hpp"
#include "menu/menu_screen.hpp"
#include "menu/setting_profile.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/shop.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/screens.hpp"

namespace menu_navigation_test {

namespace {

using cbtest::InMenuCanvas;
using cbtest::kMenuCanvas;

const std::vector<std::string> kBottomTabs = {"AchiOn", "NVOn", "RankOn", "HomeOn", "ShopOn", "FriendsOn", "MailOn"};

struct MenuNavigationTest : cbtest::ShippedMenu {
  bool Showing(const std::string& screen) { return cbtest::ScreenShown(world, InMenuCanvas(screen)); }
  // The bottom bar's lit tabs.
  std::vector<std::string> LitTabs() {
    std::vector<std::string> lit;
    for (const auto& tab : kBottomTabs)
      if (ui->animBtnBottomMenu->GetBool(tab)) lit.push_back(tab);
    return lit;
  }
};

TEST_F(MenuNavigationTest, TheMenuStartsOnTheHomeWithTheBarsAndRackCentred) {
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
  // The profile and settings live put away from the start, so the start
  // replies and the language list reach them before they are opened.
  EXPECT_TRUE(TabMenuProfile::Instance);
  EXPECT_TRUE(SettingProfile::_settingProfile);
  EXPECT_EQ(Stored(), "0");
  EXPECT_TRUE(LitTabs().empty());  // the home lights its tab, then resets the bar to its first state
  EXPECT_TRUE(Top("isHome"));
  EXPECT_FALSE(Top("isTab"));
  EXPECT_TRUE(ui->animCamera->GetBool("isHome"));
  EXPECT_EQ(ui->animListPlayersControl->currentStateName(), "ListPlayerCenter");
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CarModels"));
  EXPECT_FALSE(cbtest::ActiveAt(world, InMenuCanvas("PanelBackground")));
}

TEST_F(MenuNavigationTest, EachOpeningShowsItsScreenStoresItsIndexAndSetsTheBars) {
  const struct Case {
    const char* name;
    std::function<void(UIcontrol&)> open;
    const char* screen;
    const char* stored;  // after opening from the home screen
    std::vector<std::string> lit;
    const char* title;  // the top bar's title shown, or null
  } cases[] = {
      {"tasks", [](UIcontrol& u) { u.ButtonShowAchievement(); }, "Tasks", "1", {"AchiOn"}, "MissionTitle"},
      {"leaderboards", [](UIcontrol& u) { u.ButtonShowRank(); }, "Rank", "2", {"RankOn"}, "RankTitle"},
      {"car list", [](UIcontrol& u) { u.ButtonShowCarList(2); }, "Collection", "3", {"NVOn"}, "CarTitle"},
      {"friends", [](UIcontrol& u) { u.ButtonShowFriendList(); }, "Friends", "4", {"FriendsOn"}, "FriendTitle"},
      {"shop", [](UIcontrol& u) { u.ButtonShowShop(-1); }, "Shop", "5", {"ShopOn"}, "ShopTitle"},
      {"settings", [](UIcontrol& u) { u.ButtonShowFormSetting(); }, "TapSetting", "0", {}, "SettingTitle"},
      {"profile", [](UIcontrol& u) { u.ButtonShowFormProfile(); }, "TapProfile", "0", {}, nullptr},
      {"mail", [](UIcontrol& u) { u.ButtonShowMail(); }, "Mail", "0", {"MailOn"}, "MailTitle"},
      {"auto bonus", [](UIcontrol& u) { u.ButtonShowAutoBonus(); }, "AutoBonus", "0", {}, nullptr},
      {"garage", [](UIcontrol& u) { u.ButtonShowGarage(); }, "Garage", "0", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->ButtonShowHome();
    c.open(*ui);
    Run(0.05);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{c.screen});
    // The home is a tab screen: put away, not deactivated.
    EXPECT_TRUE(cbtest::ActiveAt(world, InMenuCanvas("TapMainMenu")));
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_EQ(LitTabs(), c.lit);
    if (c.title) {
      EXPECT_TRUE(cbtest::ActiveAt(world, InMenuCanvas(std::string("TopBar/Titles/") + c.title)));
    }
  }
  EXPECT_EQ(ui->getmenuIndex(), 14);  // the garage's index lives in memory only
  EXPECT_EQ(BGItem::instance->filterIndex, 2);
  EXPECT_FALSE(Shop::shop->moreTab >= 0);  // the shop opened without a tab
}

TEST_F(MenuNavigationTest, OpeningTheShowingScreenAgainTouchesNothing) {
  ui->ButtonShowAchievement();
  eng::GameObject* shop = cbtest::At(world, InMenuCanvas("Shop"));
  shop->SetActive(true);  // another screen left up
  ui->ActiveScreenMenu(0, false);
  EXPECT_TRUE(shop->activeSelf());
  ui->ActiveScreenMenu(2, false);
  EXPECT_FALSE(shop->activeSelf());
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Rank"});
}

// Every screen the shipped menu declares opens by its number alone, as a
// button's "argument" opens it: it shows, and only it.
TEST_F(MenuNavigationTest, EveryDeclaredScreenOpensByItsNumberAlone) {
  ASSERT_FALSE(ui->screenMenu.empty());
  for (std::size_t number = 0; number < ui->screenMenu.size(); ++number) {
    ASSERT_TRUE(ui->screenMenu[number]) << number;
    const std::string name = ui->screenMenu[number]->name();
    SCOPED_TRACE(name);
    ui->ButtonShowScreen(number == static_cast<std::size_t>(menu_screen::kHome) ? menu_screen::kTasks
                                                                                : menu_screen::kHome);
    ui->ButtonShowScreen(static_cast<int>(number));
    Run(0.05);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{name});
    // A declared bottom state is one the bottom bar plays.
    if (const auto& state = ui->screenMenu[number]->GetComponent<MenuScreen>()->bottomState) {
      EXPECT_EQ(ui->animBtnBottomMenu->currentStateName(), *state);
    }
  }
  ui->ButtonShowScreen(static_cast<int>(ui->screenMenu.size()));  // declared by none: nothing changes
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{ui->screenMenu.back()->name()});
}

// Every named opening a button may call, called through the shell's field
// table as a scene's button calls it, shows the screen its row names.
TEST_F(MenuNavigationTest, EveryNamedOpeningShowsTheScreenOfItsRow) {
  const auto shell = eng::scene::FindComponentType("UIcontrol");
  ASSERT_TRUE(shell);
  for (const menu_screen::Opening& opening : menu_screen::kOpenings) {
    if (std::holds_alternative<std::monostate>(opening.call)) continue;
    SCOPED_TRACE(std::string(opening.operation));
    const eng::scene::MethodInfo* method = shell->Method(opening.operation);
    ASSERT_TRUE(method);
    ui->ButtonShowHome();
    ui->ButtonShowScreen(opening.screen == menu_screen::kHome ? menu_screen::kTasks : menu_screen::kHome);
    if (method->call)
      method->call(*ui);
    else
      method->callWithInt(*ui, 0);
    Run(0.05);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{ui->screenMenu[opening.screen]->name()});
  }
}

// A screen whose animator is stopped, or that has none, still leaves when
// another opens (a tab screen is put away instead).
TEST_F(MenuNavigationTest, AScreenWithoutARunningAnimatorLeavesWhenAnotherOpens) {
  ui->ButtonShowShop(-1);
  eng::GameObject* shop = cbtest::At(world, InMenuCanvas("Shop"));
  shop->GetComponent<eng::Animator>()->SetEnabled(false);
  ui->ButtonShowRank();
  EXPECT_FALSE(shop->activeSelf());
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Rank"});
}

TEST_F(MenuNavigationTest, BackReopensTheStoredScreen) {
  const struct Case {
    const char* stored;
    const char* screen;
  } cases[] = {{"1", "Tasks"},       {"2", "Rank"},        {"3", "Collection"},   {"4", "Friends"},    {"5", "Shop"},
               {"6", "TapCarInfor"}, {"0", "TapMainMenu"}, {"14", "TapMainMenu"}, {"x", "TapMainMenu"}};
  eng::PlayerPrefs::SetString(PrefsKeys::indexGarageFilter, "3");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ui->ButtonShowGarage();
    eng::PlayerPrefs::SetString(PrefsKeys::activeMenu, c.stored);
    ui->ButtonBackClicked();
    Run(0.3);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{c.screen});
  }
  EXPECT_EQ(BGItem::instance->filterIndex, 3);  // the car list with its stored filter
  EXPECT_EQ(Shop::shop->moreTab, 1);            // the shop on its tab 1
  EXPECT_TRUE(CarInfor::instance->isNextPrev);  // car details with both arrows
}

TEST_F(MenuNavigationTest, BackFromTheGarageReturnsBehindIt) {
  ui->ButtonShowFriendList();
  ui->ButtonShowGarage();
  EXPECT_EQ(Stored(), "4");
  ui->ButtonBackClicked();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Friends"});
}

TEST_F(MenuNavigationTest, BackWhileAMatchLoadsDoesNothing) {
  ui->ButtonShowRank();
  ui->ShowPanelLoading(true);
  ui->ButtonBackClicked();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Rank"});
}

TEST_F(MenuNavigationTest, TheTeamLobbysIndexLocksTheShopMailSettingsAndAutoBonus) {
  ui->ButtonShowFriendList();
  ui->ButtonTeamModeSelected();
  ui->ActiveScreenMenu(6, false);
  EXPECT_EQ(Stored(), "7");
  const std::function<void(UIcontrol&)> locked[] = {
      [](UIcontrol& u) { u.ButtonShowShop(1); }, [](UIcontrol& u) { u.ButtonShowMail(); },
      [](UIcontrol& u) { u.ButtonShowFormSetting(); }, [](UIcontrol& u) { u.ButtonShowAutoBonus(); }};
  for (const auto& open : locked) {
    open(*ui);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});
    EXPECT_EQ(Stored(), "7");
  }
  ui->ButtonShowFormProfile();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapProfile"});
  EXPECT_TRUE(Top("isProfile"));
  ui->ButtonBackClicked();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});
  EXPECT_FALSE(Top("isProfile"));
  EXPECT_EQ(Stored(), "7");
}

TEST_F(MenuNavigationTest, CarDetailsMoveTheRackLeftAfterAFrame) {
  ui->ButtonCarInfor(false);
  EXPECT_EQ(Stored(), "6");
  EXPECT_TRUE(Top("isInfor"));
  Run(0.1);
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapCarInfor"});
  EXPECT_EQ(ui->animListPlayersControl->currentStateName(), "ListPlayersLeft");
  EXPECT_EQ(ui->animBtnBottomMenu->currentStateName(), "CarInfor");
  EXPECT_EQ(cbtest::At(world, "CanvasMenu/CarModels")->transform().position(), ui->playersLeftPos);
  ui->ButtonCarInforExit();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Collection"});
  ui->ButtonShowHome();  // the rack comes back to the centre
  EXPECT_EQ(ui->animListPlayersControl->currentStateName(), "ListPlayerCenter");
}

TEST_F(MenuNavigationTest, AtTheTutorialsGarageStepsTheHomeStoresButDoesNotOpen) {
  world.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
  ui->ButtonShowAchievement();
  eng::PlayerPrefs::SetInt("FinishTut", 0);
  eng::PlayerPrefs::SetInt("Step", 19);
  ui->ButtonShowHome();
  EXPECT_EQ(Stored(), "0");
  EXPECT_TRUE(Top("isHome"));
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Tasks"});
  eng::PlayerPrefs::SetInt("Step", 22);
  ui->ButtonShowHome();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
}

TEST_F(MenuNavigationTest, TheTabBarMovesItsSelectionAndOpensItsScreen) {
  const std::string bar = InMenuCanvas("PanelButtonDown/BottomBar/");
  ASSERT_TRUE(cbtest::At(world, bar + "BtnTabShop")->GetComponent<eng::ui::Button>()->Press());
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Shop"});
  EXPECT_EQ(cbtest::At(world, bar + "ImgSelect")->transform().position(),
            cbtest::At(world, bar + "BtnTabShop")->transform().position());
  ASSERT_TRUE(cbtest::At(world, bar + "BtnTabHome")->GetComponent<eng::ui::Button>()->Press());
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
}

TEST_F(MenuNavigationTest, TheMenuHidesForAChestRevealAndComesBack) {
  MainMenu* home = ui->_mainMenu.get();
  ASSERT_TRUE(home);
  ui->DisableMenu();
  EXPECT_FALSE(cbtest::ActiveAt(world, InMenuCanvas("TopBar")));
  EXPECT_FALSE(cbtest::ActiveAt(world, InMenuCanvas("PanelButtonDown/BottomBar")));
  EXPECT_FALSE(Showing("TapMainMenu"));
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CarModels"));

  // Giving the menu back ends the reveal; the bonus tab's own hiding asks for
  // the menu once more, and the chain stops there.
  home->tapBonuses->SetActive(true);
  ui->iShowBonus = 0;
  ui->RestoreMenu();
  EXPECT_FALSE(home->tapBonuses->activeSelf());
  EXPECT_TRUE(Showing("TapMainMenu"));
  EXPECT_TRUE(cbtest::ActiveAt(world, InMenuCanvas("TopBar")));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CarModels"));

  // A chest bought in the shop returns to the shop.
  ui->DisableMenu();
  ui->iShowBonus = 1;
  ui->RestoreMenu();
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"Shop"});
  EXPECT_EQ(Stored(), "5");
}

TEST_F(MenuNavigationTest, ResetKeepsTheTabScreensAndTheBarBackgrounds) {
  ui->ButtonShowRank();
  ui->ResetMenu();
  EXPECT_FALSE(cbtest::ActiveAt(world, kMenuCanvas));
  for (const char* kept : {"TapMainMenu", "BGBtnTop", "BGBtnDown"})
    EXPECT_TRUE(cbtest::ActiveAt(world, InMenuCanvas(kept))) << kept;
  for (const char* hidden : {"Rank", "TopBar", "PanelButtonDown"})
    EXPECT_FALSE(cbtest::ActiveAt(world, InMenuCanvas(hidden))) << hidden;
  ui->ButtonShowHome();  // the entry sequence shows the menu again
  EXPECT_TRUE(cbtest::ActiveAt(world, kMenuCanvas));
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
  EXPECT_TRUE(cbtest::ActiveAt(world, InMenuCanvas("TopBar")));

  ui->DisableAllChildren();
  EXPECT_TRUE(cbtest::ActiveAt(world, InMenuCanvas("TapMainMenu")));
  EXPECT_FALSE(cbtest::ActiveAt(world, InMenuCanvas("BGBtnTop")));
}

TEST_F(MenuNavigationTest, NoticesAndLocksKeepTheirTimes) {
  // Two notices 5 s apart: the second text shows, the form closes 20 s after the first.
  ui->ShowNotify("first");
  Run(5);
  ui->ShowNotify("second");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PanelNotify/TxtNotify"), "second");
  Run(15.1);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelNotify"));

  // One group locked twice 1 s apart is given back 2 s after the second lock.
  auto* a = world.CreateObject("GroupA")->AddComponent<eng::ui::CanvasGroup>();
  auto* b = world.CreateObject("GroupB")->AddComponent<eng::ui::CanvasGroup>();
  ui->DisableInterableForSeconds(a);
  Run(1);
  ui->DisableInterableForSeconds(a);
  Run(1.5);
  EXPECT_FALSE(a->interactable);
  Run(0.6);
  EXPECT_TRUE(a->interactable);
  // A lock of another group gives the stopped lock's group back at once.
  ui->DisableInterableForSeconds(a);
  Run(0.5);
  ui->DisableInterableForSeconds(b);
  EXPECT_TRUE(a->interactable);
  EXPECT_FALSE(b->interactable);
  Run(2.1);
  EXPECT_TRUE(b->interactable);

  // A button is locked for 2 s; each call runs its own lock.
  auto* button = world.CreateObject("Btn")->AddComponent<eng::ui::Button>();
  ui->DeactiveButtonForSeconds(button);
  EXPECT_FALSE(button->interactable());
  Run(2.1);
  EXPECT_TRUE(button->interactable());
}

TEST_F(MenuNavigationTest, NumberHelpersAndChildRemoval) {
  const struct {
    float value;
    int shown;
  } rounds[] = {{0.3f, 1}, {1.0f, 1}, {1.5f, 2}, {2.4f, 2}, {0, 0}, {-3, 0}, {1e20f, 2147483647}};
  for (const auto& r : rounds) EXPECT_EQ(UIcontrol::Round2Int(r.value), r.shown) << r.value;

  const double start = world.clock().realtimeSinceStartup;
  Run(75.9, 0.3f);
  const double read = world.clock().realtimeSinceStartup - start;
  EXPECT_EQ(ui->getTimeLeft(60, world.clock().realtimeSinceStartup - read).count(), 60 - static_cast<long long>(read));
  EXPECT_EQ(ui->getTimeLeft(60, world.clock().realtimeSinceStartup - 75.9).count(), -15);

  eng::GameObject* parent = world.CreateObject("Parent");
  for (int i = 0; i < 3; ++i) world.CreateObject("Child", &parent->transform());
  ui->DestroyAllChildren(&parent->transform());
  world.Step(0.02f);
  EXPECT_EQ(parent->transform().childCount(), 0);
  ui->DestroyAllChildren(nullptr);
}

}  // namespace

}  // namespace menu_navigation_test
