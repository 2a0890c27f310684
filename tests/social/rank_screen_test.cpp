// The leaderboards of the shipped menu against the stand-in game server's
// default scenario, every request checked against the client's catalogue.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "social/rank.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_server.hpp"

namespace rank_screen_test {

namespace {

const std::string kRank = "CanvasMenu/CanvasMainMenu/Rank";
const std::string kTeam = kRank + "/PanelTeam/PanelCurrent/PanelGlobal";
const std::string kTeamRows = kTeam + "/ScrollView/List";
const std::string kUid = "u-ranks";

// The arguments run type, season, region, unlike GetTypeRank, which takes the region second. The
// order of the keys counts too, since ordered_json compares objects key by key in their stored
// order.
nlohmann::ordered_json Asked(int type, int season, int region) {
  return {{"uid", kUid}, {"type", type}, {"season", season}, {"region", region}};
}

// A test gets its own server and world, but the network manager, the preferences and the static
// instances are shared by the process, so SetUp fills them in and TearDown takes the link down.
// The server is declared before the world and therefore outlives it.
struct RankScreenTest : ::testing::Test {
  cbtest::StandInServer server{cbtest::StrictOptions()};
  eng::World world;
  UIcontrol* ui = nullptr;
  // Pings sent by RankRequests so far, which is the number the server must have received before
  // its list of requests can be trusted to be complete.
  int barriers = 0;

  // The uid and the link are in place before the menu screen is created, so a request made by the
  // menu finds both. If the menu is missing, the ASSERT ends SetUp and the test body is skipped,
  // but TearDown still runs.
  void SetUp() override {
    eng::Log::SetEnabled(false);
    eng::PlayerPrefs::SetInt("FinishTut", 1);
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 1);
    *NetwowkData::uid = kUid;
    OSNet::NetManager::Instance().LoadEvents();
    OSNet::NetManager::Instance().Start(server.Url());
    // The connection object of the tab bar's calls, kept inactive: the test's link is already up.
    eng::GameObject* connection = world.CreateObject("NetwowkData");
    connection->SetActive(false);
    NetwowkData::instance_ = connection->AddComponent<NetwowkData>();
    cbtest::AddScreen(world, "menu/ui_control.json");
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    world.app().contentPath = CB_CONTENT_DIR;
    world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    SettingProfile::_settingProfile->listSupportedLanguages = {{1, "Tiếng Việt", "vi"}, {2, "English", "en"}};
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    ui->ActiveMainMenu();
    ui->ButtonShowHome();
    Step(0.1);
  }
  // The link goes down while the server member still exists. The violations are read last, so a
  // request outside the catalogue fails the test that sent it even if the test's own checks
  // passed.
  void TearDown() override {
    OSNet::NetManager::Destroy();
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(server.Violations().empty());
  }
  // Runs game time in frames of 0.05 s, without waiting in real time and without dispatching
  // network events itself.
  void Step(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) world.Step(0.05f);
  }
  // Checks the condition first, so one that already holds costs no frame. Replies are dispatched
  // before the frame is stepped, which lets that frame see them. The limit is ten real seconds;
  // game time runs up to four times faster, 0.02 s for each 5 ms of sleep.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      OSNet::NetManager::Instance().DispatchEvents();
      world.Step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // The ASSERT leaves only this helper: after a wrong path the test goes on with a recorded
  // failure.
  void Press(const std::string& path) {
    eng::GameObject* object = cbtest::At(world, path);
    ASSERT_TRUE(object && object->GetComponent<eng::ui::Button>()) << path;
    EXPECT_TRUE(object->GetComponent<eng::ui::Button>()->Press()) << path;
  }
  void PressRankTab() { Press("CanvasMenu/CanvasMainMenu/PanelButtonDown/BottomBar/BtnTabRank"); }
  // The "rank" requests so far; everything sent before arrives first.
  std::vector<nlohmann::ordered_json> RankRequests() {
    // The ping works as a barrier: it follows the earlier requests over the same link, so once the
    // server has it, it has them too. A second call waits for two pings, a third for three.
    OSNet::CSPing{}.Send();
    ++barriers;
    const auto pings = [&] {
      int seen = 0;
      for (const auto& e : server.Received()) seen += e.event == "ping_" ? 1 : 0;
      return seen;
    };
    // A timeout is not reported here; the list is then returned as it stands. The world is not
    // stepped while waiting, so game clocks stand still, but replies that arrive are dispatched.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pings() < barriers && std::chrono::steady_clock::now() < deadline) {
      OSNet::NetManager::Instance().DispatchEvents();  // the link's I/O runs on this thread
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::vector<nlohmann::ordered_json> asked;
    for (const auto& e : server.Received())
      if (e.event == "rank") asked.push_back(e.data);
    return asked;
  }
  int Rows(const std::string& list) { return cbtest::ChildCountAt(world, list); }
  std::string Text(const std::string& path) { return cbtest::TextAt(world, path); }
  // Opens the leaderboards and waits for the team global board.
  void OpenBoards() {
    PressRankTab();
    ASSERT_TRUE(RunUntil([&] { return Rows(kTeamRows) == 30; }));
  }
};

TEST_F(RankScreenTest, FirstOpeningAsksTheTeamGlobalBoardAndDrawsIt) {
  PressRankTab();
  EXPECT_EQ(RankRequests(), (std::vector{Asked(2, 1, 1)}));
  ASSERT_TRUE(RunUntil([&] { return Rows(kTeamRows) == 30; }));
  EXPECT_TRUE(cbtest::ScreenShown(world, kRank));
  EXPECT_EQ(Text(kTeamRows + "/RankedUserItem/TxtUserName"), "NightRider");
  EXPECT_TRUE(cbtest::ActiveAt(world, kTeamRows + "/RankedUserItem/ImgIndex"));  // first place: its medal
  EXPECT_EQ(Text(kTeam + "/Header/TxtRank"), "1342");
  EXPECT_EQ(Text(kTeam + "/Header/TxtPoint"), "340");
  EXPECT_TRUE(cbtest::ActiveAt(world, kTeam + "/Header/Medals/Medal3"));     // 340 points: level 3
  // Only a day part is asked for here; the exact text is checked below with scripted dates.
  EXPECT_NE(Text(kTeam + "/Header/TxtTime").find("D "), std::string::npos);  // the season ends next month
}

TEST_F(RankScreenTest, ALocalBoardArrivingWhileGlobalShowsIsDrawnUnderTheGlobalLabel) {
  OpenBoards();
  // The request is made directly, with season 1 and region 2, and the local label is not pressed.
  // The reply is thus drawn into the open list while isTeamGlobal and the label colours stay as
  // they were.
  NetwowkData::instance_->RequestRanksInfor(2, 1, 2);
  ASSERT_TRUE(RunUntil([&] { return Rows(kTeamRows) == 20; }));
  Rank* board = Rank::_rank.get();
  EXPECT_TRUE(board->isTeamGlobal);
  EXPECT_EQ(board->txtTeamGlobal->color, board->colorPress);
  EXPECT_EQ(board->txtTeamLocal->color, board->colorNormal);
  const std::string localPosition = std::to_string(board->boards[std::size_t(TypeRank::TEAMLOCAL)].own->position);
  EXPECT_EQ(Text(kTeam + "/Header/TxtRank"), localPosition);
  // Without this the header check above would prove nothing, as the global board's own position is
  // 1342.
  EXPECT_NE(localPosition, "1342");
}

TEST_F(RankScreenTest, NoBattlesAnUnknownLevelAndTheCountdownOfAScriptedBoard) {
  // The board travels as JSON text inside the reply, hence the dump below. Zero battles and level
  // 99 drive the fallbacks of the header, and position 4 is shown as a number where first place
  // has a medal picture.
  const nlohmann::ordered_json rank = {
      {"currentRank", {{{"username", "Solo"}, {"position", 4}, {"rank", 0}, {"score", 5}, {"carNum", 1}}}},
      {"myRank", {{"rank", 99}, {"score", 5}, {"battleNumber", 0}, {"position", 4}}},
      {"endDate", "5/3/2024 9:05:00 AM"}};
  server.Reply("rank", "rank",
               {{"status", 1},
                {"rank", rank.dump()},
                {"type", 2},
                {"season", 1},
                {"region", 1},
                {"currentDate", "5/1/2024 9:00:00 AM"}},
               true);
  PressRankTab();
  ASSERT_TRUE(RunUntil([&] { return Rows(kTeamRows) == 1; }));
  EXPECT_EQ(Text(kTeam + "/Header/TxtWinRate"), "0.0%");
  EXPECT_EQ(Text(kTeam + "/Header/TxtAverage"), "0.0");
  EXPECT_EQ(Text(kTeam + "/Header/TxtTime"), "2D 5M ");
  EXPECT_TRUE(cbtest::ActiveAt(world, kTeam + "/Header/Medals/Medal1"));  // level 99 has no medal: level 1's
  EXPECT_EQ(Text(kTeamRows + "/RankedUserItem/TxtIndex"), "4");
  EXPECT_FALSE(cbtest::ActiveAt(world, kTeamRows + "/RankedUserItem/ImgIndex"));
}

TEST_F(RankScreenTest, TheRankTabReloadsOnlyAfterThreeMinutes) {
  OpenBoards();
  Rank* board = Rank::_rank.get();
  ui->ButtonShowHome();
  // Moving timeStart back ages the cache without running three minutes of frames. 179 s is still
  // below the limit of 180, 181 s is past it.
  board->timeStart = world.clock().time - 179;
  PressRankTab();
  EXPECT_EQ(RankRequests().size(), 1u) << "the cached boards are kept";
  EXPECT_EQ(Rows(kTeamRows), 30);

  ui->ButtonShowHome();
  board->timeStart = world.clock().time - 181;
  PressRankTab();
  // Counted before the request barrier: waiting on it lets the new board's reply in.
  EXPECT_EQ(Rows(kTeamRows), 0) << "the cache is dropped until the new board arrives";
  EXPECT_EQ(RankRequests(), (std::vector{Asked(2, 1, 1), Asked(2, 1, 1)}));
  ASSERT_TRUE(RunUntil([&] { return Rows(kTeamRows) == 30; }));

  // The reload restarted the clock: 178 s after it the boards are kept.
  ui->ButtonShowHome();
  // Taken from the value the reload stored, this makes an age of 178 s plus the frames run since.
  // Had the reload left timeStart alone, the age would be about 359 s and a third request would go
  // out.
  board->timeStart -= 178;
  PressRankTab();
  EXPECT_EQ(RankRequests().size(), 2u);
  EXPECT_EQ(Rows(kTeamRows), 30);
}

// The free-fight tab asks for its global board the first time and draws it
// from the cache afterwards, in its global list.
TEST_F(RankScreenTest, TheFreeTabDrawsTheFreeGlobalBoard) {
  const std::string freeRows = kRank + "/PanelFree/PanelCurrent/PanelGlobal/ScrollView/List";
  OpenBoards();
  Press(kRank + "/Tabs/BtnTabFree");
  EXPECT_EQ(RankRequests(), (std::vector{Asked(2, 1, 1), Asked(1, 1, 1)}));
  ASSERT_TRUE(RunUntil([&] { return Rows(freeRows) == 30; }));
  EXPECT_TRUE(cbtest::ActiveAt(world, kRank + "/PanelFree/PanelCurrent/PanelGlobal"));
  const std::string first = Text(freeRows + "/RankedUserItem/TxtUserName");
  EXPECT_NE(first, "NightRider") << "the free board, not the team board";
  // Leaving the tab and coming back has to redraw the same board: still two requests, and 30 rows
  // rather than 60, so the old rows are replaced and not added to.
  Press(kRank + "/Tabs/BtnTabTeam");
  Press(kRank + "/Tabs/BtnTabFree");
  Step(0.1);
  EXPECT_EQ(RankRequests().size(), 2u) << "drawn from the cache";
  EXPECT_EQ(Rows(freeRows), 30);
  EXPECT_EQ(Text(freeRows + "/RankedUserItem/TxtUserName"), first);
}

TEST_F(RankScreenTest, ALanguageChangeRenamesTheRowsWithoutARebuild) {
  OpenBoards();
  eng::GameObject* row = cbtest::At(world, kTeamRows + "/RankedUserItem");
  const std::string english = Text(kTeamRows + "/RankedUserItem/TxtRank");
  ASSERT_FALSE(english.empty());
  // This 1 and the stored index 1 of SetUp do not lead to the same language, as the text must
  // differ afterwards. The row is compared by address, which shows that it was renamed in place.
  LocalizationManager::instance->ChangeLanguage(1);
  EXPECT_EQ(cbtest::At(world, kTeamRows + "/RankedUserItem"), row);
  const std::string vietnamese = Text(kTeamRows + "/RankedUserItem/TxtRank");
  EXPECT_FALSE(vietnamese.empty());
  EXPECT_NE(vietnamese, english);
}

TEST_F(RankScreenTest, TheRewardTableIsAskedOnceAndShowsItsRanges) {
  OpenBoards();
  Press(kRank + "/Tabs/BtnTabReward");
  const std::string rows = kRank + "/PanelReward/ScrollView/PosReward";
  ASSERT_TRUE(RunUntil([&] { return Rows(rows) == 5; }));
  std::vector<nlohmann::ordered_json> asked;
  for (const auto& e : server.Received())
    if (e.event == "rank_reward") asked.push_back(e.data);
  // The element type is spelled out because it cannot be deduced from nested braces.
  EXPECT_EQ(asked, (std::vector<nlohmann::ordered_json>{{{"uid", kUid}}}));
  eng::Transform& table = cbtest::At(world, rows)->transform();
  const auto item = [&](int i, const std::string& child) { return table.GetChild(i)->Find(child); };
  EXPECT_TRUE(item(0, "ImgIndex")->gameObject().activeSelf());
  EXPECT_EQ(item(2, "TxtIndex")->gameObject().GetComponent<eng::ui::Text>()->text(), "4-10");
  EXPECT_EQ(item(4, "TxtIndex")->gameObject().GetComponent<eng::ui::Text>()->text(), "101-...");
  EXPECT_EQ(item(0, "PanelFree/PanelCombo/TxtCombo")->gameObject().GetComponent<eng::ui::Text>()->text(), "5");
  EXPECT_EQ(item(0, "PanelTeam/PanelCoin2/TxtCoin2")->gameObject().GetComponent<eng::ui::Text>()->text(), "25000");
  EXPECT_FALSE(item(4, "PanelFree/PanelGem")->gameObject().activeSelf());

  Press(kRank + "/Tabs/BtnTabTeam");
  Press(kRank + "/Tabs/BtnTabReward");
  // Besides counting the boards, this call is the barrier for the count below: a second reward
  // request sent by the presses would have reached the server by now.
  EXPECT_EQ(RankRequests().size(), 1u);
  int rewardAsks = 0;
  for (const auto& e : server.Received()) rewardAsks += e.event == "rank_reward" ? 1 : 0;
  EXPECT_EQ(rewardAsks, 1);
}

}  // namespace

}  // namespace rank_screen_test
