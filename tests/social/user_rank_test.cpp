// The rank ladder in the shipped profile's rank tab, with the store's ladder
// and the player's rank set as their replies leave them.
#include <gtest/gtest.h>

#include <string>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/setting_profile.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "social/user_rank.hpp"
#include "tests/support/screens.hpp"

namespace user_rank_test {

namespace {

// Text and Shown prepend this path, so the tests name children relative to the rank tab.
const std::string kLadder = "CanvasMenu/CanvasMainMenu/TapProfile/TabUserRank";
using RovarkGenericInfor::GameRank;
using RovarkGenericInfor::RankBox;

RankBox Box(int minCoin, int maxCoin, int combo) {
  RankBox box;
  box.minCoinValue = minCoin;
  box.maxCoinValue = maxCoin;
  box.valueCombo = combo;
  return box;
}

GameRank Level(int rank, int minPoint, int maxPoint, std::vector<RankBox> boxes = {}) {
  GameRank level;
  level.rank = rank;
  level.minPoint = minPoint;
  level.maxPoint = maxPoint;
  level.rankBoxList = std::move(boxes);
  return level;
}

// SetUp builds the whole menu and leaves it on the home screen; the tests then call Open to reach
// the rank tab. The screen objects are reached through static pointers, so the screen has to be
// added before SettingProfile or UIcontrol is used.
struct UserRankTest : ::testing::Test {
  eng::World world;
  UIcontrol* ui = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    eng::PlayerPrefs::SetInt("FinishTut", 1);
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 1);
    cbtest::AddScreen(world, "menu/ui_control.json");
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    world.app().contentPath = CB_CONTENT_DIR;
    world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    SettingProfile::_settingProfile->listSupportedLanguages = {{1, "Tiếng Việt", "vi"}, {2, "English", "en"}};
    ui = UIcontrol::_uiControl.get();
    // A fatal failure here keeps the test body from running, so nothing below or in a test
    // dereferences a null ui.
    ASSERT_TRUE(ui);
    ui->ActiveMainMenu();
    ui->ButtonShowHome();
    Step(0.1);
    // Seven levels, as the ladder has medals: level 3 in 5-point divisions,
    // level 7 counted in points.
    MenuData::_menuData->listGameRanks = std::vector{Level(1, 0, 4),
                                                     Level(2, 5, 8),
                                                     Level(3, 9, 28, {Box(10, 20, 1), Box(30, 40, 2), Box(50, 60, 3)}),
                                                     Level(4, 29, 99, {Box(1, 2, 1)}),
                                                     Level(5, 100, 299),
                                                     Level(6, 300, 599),
                                                     Level(7, 600, 1000)};
  }
  // The log switch is static and outlives the fixture, so it is turned back on for the tests that
  // follow.
  void TearDown() override { eng::Log::SetEnabled(true); }
  // Time passes in whole frames of 0.05 seconds, rounded up: Step(0.1) runs two frames, and zero
  // runs none.
  void Step(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) world.Step(0.05f);
  }
  // The player's rank is replaced before the profile form and its tab are opened, so the tab opens
  // with the new standing already in MenuData.
  void Open(int rank, int points) {
    auto own = std::make_shared<RovarkGenericInfor::UserRankInfo>();
    own->rankUser = rank;
    own->pointUser = points;
    MenuData::_menuData->userRank = own;
    ui->ButtonShowFormProfile();
    Step(0.1);
    TabMenuProfile::Instance->TabUserRank();
    Step(0.6);
  }
  UserRank& Ladder() { return *UserRank::_userRank; }
  std::string Text(const std::string& child) { return cbtest::TextAt(world, kLadder + "/" + child); }
  bool Shown(const std::string& child) { return cbtest::ActiveAt(world, kLadder + "/" + child); }
  // Counts the lit stars over Slot0 to Slot4, giving 0 to 5.
  int LitStars() {
    int lit = 0;
    for (int i = 0; i < 5; ++i) lit += Shown("UserStars/Slot" + std::to_string(i) + "/Lit") ? 1 : 0;
    return lit;
  }
  // The expected name comes from the localization data, so rewording a rank does not break the
  // tests. The 2 is the id that SetUp gives English.
  std::string RankName(int rank) {
    return LocalizationManager::instance->GetLocalizedRankDescription(2, rank)->rank_name;
  }
};

TEST_F(UserRankTest, TheOwnLevelShowsItsDivisionStarsAndBoxesLastFirst) {
  // Level 3 spans 9 to 28, which makes four divisions of 5 points, numbered downwards: 9 to 13 is
  // "4", 14 to 18 is "3", 24 to 28 is "1". The first point of a division already lights one star,
  // so 13 lights five and 14 starts again at one.
  const struct {
    int points;
    const char* division;
    int lit;
  } cases[] = {{9, "4", 1}, {13, "4", 5}, {14, "3", 1}, {28, "1", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    Open(3, c.points);
    EXPECT_EQ(Ladder().levelIndex, 2);
    EXPECT_EQ(Text("LevelName"), RankName(3) + " " + c.division);
    EXPECT_TRUE(Shown("UserStars"));
    EXPECT_FALSE(Shown("PanelLevelStar"));
    EXPECT_EQ(LitStars(), c.lit);
    EXPECT_TRUE(Shown("ScrollView/Content/Level3/Glow"));
    // Back to home, so that the next Open enters the profile afresh.
    ui->ButtonShowHome();
    Step(0.1);
  }
  // The lines keep their texts after the return to home. Line0 holds the last box, 50 to 60, and
  // Line2 the first, with combo 1.
  EXPECT_EQ(Text("ListItemsOfLevel/Line0/TxtCoins"), "x50 - x60");
  EXPECT_EQ(Text("ListItemsOfLevel/Line2/TxtCombo"), "x1");
}

TEST_F(UserRankTest, PointsOutOfAThousandAndAShortBoxListLeavesLinesEmpty) {
  Open(7, 640);
  // The points are shown as they are over the level's maxPoint, not counted from its minPoint of
  // 600.
  EXPECT_EQ(Text("PanelLevelStar/TxtNumberStar"), "(640/1000)");
  EXPECT_TRUE(Shown("PanelLevelStar"));
  EXPECT_FALSE(Shown("UserStars"));
  EXPECT_FALSE(Shown("ButtonNextLevel"));  // the last level
  EXPECT_TRUE(Shown("ButtonPreLevel"));

  Ladder().ButtonPreLevel();
  Ladder().ButtonPreLevel();
  Ladder().ButtonPreLevel();  // level 4: one box for three lines
  EXPECT_EQ(Text("LevelName"), RankName(4));
  EXPECT_FALSE(Shown("PanelLevelStar")) << "another level than the player's";
  // The glow has left the player's own level, so it does not simply mark the player's rank.
  EXPECT_FALSE(Shown("ScrollView/Content/Level7/Glow"));
  for (int line = 0; line < 3; ++line)
    EXPECT_EQ(Text("ListItemsOfLevel/Line" + std::to_string(line) + "/TxtCoins"), "");
}

TEST_F(UserRankTest, StepButtonsHideAtTheEndsAndALevelPastTheLadderIsClamped) {
  Open(1, 2);
  EXPECT_FALSE(Shown("ButtonPreLevel"));
  EXPECT_TRUE(Shown("ButtonNextLevel"));
  // Six presses go from index 0 to the last index, 6; the other four must change nothing.
  for (int i = 0; i < 10; ++i) Ladder().ButtonNextLevel();
  EXPECT_EQ(Ladder().levelIndex, 6);
  EXPECT_FALSE(Shown("ButtonNextLevel"));
  ui->ButtonShowHome();
  Step(0.1);
  Open(40, 2);  // a rank past the ladder's levels
  EXPECT_EQ(Ladder().levelIndex, 6);
}

}  // namespace

}  // namespace user_rank_test
