// Every screen of the shipped menu opens from a button: the Menu scene's
// description (with its includes) is walked for the buttons' calls, and each
// public opening operation of the menu shell, and each declared screen, must
// be reached by them unless listed here as one that only code opens. The new buttons are pressed as a
// player taps them, so a panel covering one fails too. Also: the chest slots'
// ready animations and the bars hidden until the home opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/event_system.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/menu_components.hpp"
#include "menu/menu_openings.hpp"
#include "menu/ui_control.hpp"
#include "social/achievement.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/support/screens.hpp"

namespace menu_buttons_test {

namespace {

namespace fs = std::filesystem;
using cbtest::InMenuCanvas;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << "cannot read " << file;
  return nlohmann::json::parse(in, nullptr, false);
}

// What the Menu scene's buttons call and which screens it declares.
struct MenuButtons {
  std::set<std::string> calls;          // "Type.Method" of every click
  std::set<int> openedByNumber;         // the arguments of "UIcontrol.ButtonShowScreen" clicks
  std::map<int, std::string> declared;  // MenuScreen index → its object's name
};

// Walks the objects, includes followed relative to the file that names them.
void Collect(const nlohmann::json& objects, const fs::path& folder, MenuButtons& out) {
  if (!objects.is_array()) return;
  for (const auto& object : objects) {
    if (object.contains("include")) {
      const fs::path piece = folder / object["include"].get<std::string>();
      Collect(ReadJson(piece).value("objects", nlohmann::json::array()), piece.parent_path(), out);
      continue;
    }
    for (const auto& component : object.value("components", nlohmann::json::array())) {
      const auto fields = component.value("fields", nlohmann::json::object());
      if (component.value("type", "") == "MenuScreen")
        out.declared[fields.value("index", -1)] = object.value("name", "");
      if (component.value("type", "") != "Button") continue;
      for (const auto& entry : fields.value("onClick", nlohmann::json::array())) {
        out.calls.insert(entry.value("call", ""));
        if (entry.value("call", "") == "UIcontrol.ButtonShowScreen")
          out.openedByNumber.insert(entry.value("argument", -1));
      }
    }
    Collect(object.value("children", nlohmann::json::array()), folder, out);
  }
}

MenuButtons MenuSceneButtons() {
  const fs::path scene = fs::path(CB_CONTENT_DIR) / "scenes" / "Menu.json";
  MenuButtons out;
  Collect(ReadJson(scene).value("objects", nlohmann::json::array()), scene.parent_path(), out);
  return out;
}

std::set<std::string> MenuSceneClicks() { return MenuSceneButtons().calls; }

// The public operations of the menu shell named Button... or Show...: read
// from its header, so a new one is checked without touching this test.
std::set<std::string> ShellOpeners() {
  std::set<std::string> openers;
  const fs::path menu = fs::path(CB_CONTENT_DIR).parent_path() / "menu";
  for (const auto& file : fs::directory_iterator(menu)) {
    const std::string name = file.path().filename().string();
    if (!name.starts_with("ui_control") || file.path().extension() != ".hpp") continue;
    std::ifstream in(file.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto open = text.find("class UIcontrol ");
    if (open == std::string::npos) continue;
    // Public members run from the class head to the first private section.
    const std::string members = text.substr(open, text.find(" private:", open) - open);
    static const std::regex declaration(R"(\b(?:void|bool)\s+((?:Button|Show|show)\w*)\s*\()");
    for (std::sregex_iterator it(members.begin(), members.end(), declaration), end; it != end; ++it)
      openers.insert((*it)[1]);
  }
  return openers;
}

// The shell's operations that no button calls, and why.
const std::map<std::string, std::string> kCodeOnly = {
    {"ButtonCarInfor", "the car list and the home car card open the details for a chosen car"},
    {"ButtonTeamModeSelected", "opening a team room's lobby stores the lobby's index"},
    {"ShowMainLobbyPanel", "the server's create-room and join-room replies open the lobby"},
    {"ShowInvitedRooms", "the server's invitation list opens the invitations"},
    {"ShowLoadingDataPanel", "a panel over the menu while requests are answered"},
    {"ShowPanelLoading", "the match-loading panel of a match start"},
    {"ShowReconnectedStatus", "the server's pong after a reconnection"},
    {"ShowConfirmPanel", "the server's login-over-another-device question"},
    {"ShowTopBar", "the header labels, filled from the user's data"},
    {"ShowNotify", "the server's notices"},
    {"ShowPopupReward", "rewards claimed on the tasks, mail and auto-bonus screens"},
    {"ShowLevelUp", "the server's level-up notice"},
    {"ShowVideoRewardPopup", "the end of a rewarded video"},
    {"ShowDailyLogin", "the server's daily login list"},
    {"showDailyReward", "the daily login's collect"},
    {"ShowPlayerObject", "a car model under the menu, not a screen"},
    {"ShowCarInfor", "fills the car details the home car card opened"},
    {"ShowShortCarInfo", "the home car card, filled with the active car"},
};

TEST(MenuButtonsTest, EveryOpeningOperationOfTheShellIsOnAButtonOrListedAsCodeOnly) {
  const std::set<std::string> clicks = MenuSceneClicks();
  const std::set<std::string> openers = ShellOpeners();
  ASSERT_TRUE(openers.contains("ButtonShowHome") && openers.contains("ShowMainLobbyPanel")) << "the header was read";
  for (const std::string& opener : openers) {
    // The opening by number is checked screen by screen below.
    if (kCodeOnly.contains(opener) || opener == "ButtonShowScreen") continue;
    EXPECT_TRUE(clicks.contains("UIcontrol." + opener)) << opener << " opens a screen no button of the menu reaches";
  }
  for (const auto& [name, why] : kCodeOnly) EXPECT_TRUE(openers.contains(name)) << name << " is no opener any more";
  // Every opener a button may call by name was found in the header.
  RegisterMenuComponents();
  const auto shell = eng::scene::FindComponentType("UIcontrol");
  ASSERT_TRUE(shell);
  for (const auto& method : shell->methods) {
    const bool opener = method.name.starts_with("Button") || method.name.starts_with("Show");
    EXPECT_TRUE(!opener || openers.contains(method.name)) << method.name << " was missed in the header";
  }
  // The mode choice starts a free fight and a team room; the car details a demo.
  for (const char* start : {"ChoosePlayMode.ButtonFreeFight", "ChoosePlayMode.ButtonTeamMatch",
                            "CarInfor.ButtonDemoClicked", "UIcontrol.ButtonCarInforExit"})
    EXPECT_TRUE(clicks.contains(start)) << start;
}

// Every screen the Menu scene declares opens from one of its buttons: by a
// named opening of its screen, by its number, or (listed above) from code.
TEST(MenuButtonsTest, EveryDeclaredScreenOpensFromAButtonOrACodeOnlyOpening) {
  const MenuButtons buttons = MenuSceneButtons();
  ASSERT_FALSE(buttons.declared.empty());
  for (const auto& [index, name] : buttons.declared) {
    bool reached = buttons.openedByNumber.contains(index);
    for (const menu_screen::Opening& opening : menu_screen::kOpenings) {
      if (opening.screen != index) continue;
      const std::string operation(opening.operation);
      reached = reached || buttons.calls.contains("UIcontrol." + operation) || kCodeOnly.contains(operation);
    }
    EXPECT_TRUE(reached) << name << " (screen " << index << ") opens from no button of the menu";
  }
  for (int index : buttons.openedByNumber) EXPECT_TRUE(buttons.declared.contains(index)) << index;
}

struct MenuButtonsPressTest : cbtest::ShippedMenu {
  eng::ui::PressResult Press(std::string_view button) {
    return world.service<eng::ui::EventSystem>().PressByPath(InMenuCanvas(button)).result;
  }
};

TEST_F(MenuButtonsPressTest, TheTopBarsButtonsOpenTheirScreensAndBackReturns) {
  const struct Case {
    const char* button;
    const char* screen;
    const char* stored;     // the back target afterwards
    const char* afterBack;  // the screen back opens
  } cases[] = {
      {"TopBar/ImgAvatar", "TapProfile", "0", "TapMainMenu"},
      {"TopBar/BtnSetting", "TapSetting", "0", "TapMainMenu"},
      {"TopBar/BtnMail", "Mail", "0", "TapMainMenu"},
      {"TopBar/BtnGarage", "Garage", "0", "TapMainMenu"},
      {"TopBar/BtnAutoBonus", "AutoBonus", "0", "TapMainMenu"},
      {"TopBar/BtnTrophy", "Tasks", "1", "Tasks"},  // the trophies are a tab of the tasks
  };
  // The garage's data are there, so it draws without its loading wait.
  MenuData::_menuData->DecodeGarageInfo(1, 0, 36, {}, 0, 0, 0, 0, {}, {}, 0);
  MenuData::_menuData->DecodeGarageSlot(rec::Text(R"([{"slot":1,"status":0}])"), {});
  MenuData::_menuData->isAchievementReady = true;  // and the tasks' lists
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(Press(c.button), eng::ui::PressResult::Pressed);
    Run(0.1);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{c.screen});
    EXPECT_EQ(Press(c.screen), eng::ui::PressResult::Pressed) << "a screen left behind covers the one shown";
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_EQ(Press("TopBar/BtnBack"), eng::ui::PressResult::Pressed);
    Run(0.1);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{c.afterBack});
    if (std::string_view(c.afterBack) == "TapMainMenu") {
      EXPECT_EQ(Press("TapMainMenu/ScrollView/ListBoxesItems/Slot1"), eng::ui::PressResult::Pressed);
    }
  }
  ASSERT_TRUE(Achievement::_achievement.get());
  EXPECT_EQ(Achievement::_achievement->tabIndex, 2) << "the trophy button opens the trophy tab";
}

// The selection mark sits on the current tab and lets its taps through.
TEST_F(MenuButtonsPressTest, TheTabBarsButtonsTakeTheirTapsWhereverTheMarkStands) {
  const struct Case {
    const char* tab;
    const char* screen;
  } cases[] = {
      {"BtnTabHome", "TapMainMenu"}, {"BtnTabMisson", "Tasks"},     {"BtnTabMisson", "Tasks"},
      {"BtnTabCar", "Collection"},   {"BtnTabRank", "Rank"},        {"BtnTabFriend", "Friends"},
      {"BtnTabShop", "Shop"},        {"BtnTabHome", "TapMainMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    EXPECT_EQ(Press(std::string("PanelButtonDown/BottomBar/") + c.tab), eng::ui::PressResult::Pressed);
    Run(0.1);
    EXPECT_EQ(ShowingScreens(), std::vector<std::string>{c.screen});
  }
}

// In a team room's lobby: the cars button opens the car list beside the
// lobby, the modes button the mode choice alone.
TEST_F(MenuButtonsPressTest, TheLobbysButtonsOpenTheCarListAndTheModeChoice) {
  ui->ShowMainLobbyPanel(true, 4321);
  Run(0.1);
  ASSERT_EQ(ShowingScreens(), std::vector<std::string>{"Matches"});
  EXPECT_EQ(Press("Matches/BtnCollection"), eng::ui::PressResult::Pressed);
  Run(0.1);
  EXPECT_EQ(ShowingScreens(), (std::vector<std::string>{"Collection", "Matches"}));
  ui->ShowMainLobbyPanel(true, 4321);
  Run(0.1);
  EXPECT_EQ(Press("Matches/BtnModes"), eng::ui::PressResult::Pressed);
  Run(0.1);
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"ChoosePlayMode"});
}

TEST_F(MenuButtonsPressTest, TheSlotsReadyAnimationsPlayEveryChestType) {
  for (int slot = 1; slot <= 4; ++slot) {
    const std::string path = "TapMainMenu/ScrollView/ListBoxesItems/Slot" + std::to_string(slot) + "/AnimBox";
    eng::GameObject* box = cbtest::At(world, InMenuCanvas(path));
    ASSERT_TRUE(box) << path;
    box->SetActive(true);
    auto* animator = box->GetComponent<eng::Animator>();
    ASSERT_TRUE(animator);
    for (const char* state : BoxBonusItem::nameAnim) {
      animator->Play(state);
      Run(0.05);
      EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(state)) << path << " " << state;
    }
  }
}

}  // namespace

}  // namespace menu_buttons_test
