// The tasks screen of the shipped menu against the stand-in game server:
// its first requests, the daily, weekly and achievement binds, claims and
// gem offers, and the trophy road with a claim of two chests.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "common/localization_manager.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "shop/rewards/reward_items.hpp"
#include "social/achievement.hpp"
#include "social/task_items.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_server.hpp"

namespace {

namespace R = RovarkGenericInfor;
using Json = nlohmann::ordered_json;

const std::string kTasks = "CanvasMenu/CanvasMainMenu/Tasks";
const std::string kDaily = kTasks + "/PanelWeeklyTask/DailyList";
const std::string kWeekly = kTasks + "/PanelWeeklyTask/Weekly";
const std::string kAchievements = kTasks + "/PanelAchievementTask/ScrollView/Viewport/List";
const std::string kRoad = kTasks + "/PanelTrophies/ScrollView/Viewport/TrophyContent";
const std::string kUid = "u-tasks";

R::TaskInfo Task(int id, int state, int reward, int current = 0, int goal = 1) {
  R::TaskInfo task;
  task.id = id;
  task.state = state;
  task.reward = reward;
  task.currentValue = current;
  task.completeValue = goal;
  task.listGift = std::vector<R::GirfInfo>{};
  return task;
}

struct TasksScreenTest : ::testing::Test {
  cbtest::StandInServer server{cbtest::StrictOptions()};
  eng::World world;
  UIcontrol* ui = nullptr;
  int barriers = 0;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    eng::PlayerPrefs::SetInt("FinishTut", 1);
    *NetwowkData::uid = kUid;
    OSNet::NetManager::Instance().LoadEvents();
    OSNet::NetManager::Instance().Start(server.Url());
    cbtest::AddScreen(world, "menu/ui_control.json");
    cbtest::AddScreen(world, "shop/popup_reward.json");
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    ui->ActiveMainMenu();
    ui->ButtonShowHome();
    Step(0.1);
  }
  void TearDown() override {
    OSNet::NetManager::Destroy();
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(server.Violations().empty());
  }
  MenuDataStore& Store() { return *MenuData::_menuData; }
  Achievement& Screen() { return *Achievement::_achievement; }
  void Step(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) world.Step(0.05f);
  }
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      OSNet::NetManager::Instance().DispatchEvents();
      world.Step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void Press(const std::string& path) {
    eng::GameObject* object = cbtest::At(world, path);
    ASSERT_TRUE(object && object->GetComponent<eng::ui::Button>()) << path;
    object->GetComponent<eng::ui::Button>()->onClick.Invoke();
  }
  // The requests of `event` so far; everything sent before arrives first.
  std::vector<Json> Sent(const std::string& event) {
    OSNet::CSPing{}.Send();
    ++barriers;
    const auto pings = [&] {
      int seen = 0;
      for (const auto& e : server.Received()) seen += e.event == "ping_" ? 1 : 0;
      return seen;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pings() < barriers && std::chrono::steady_clock::now() < deadline) {
      OSNet::NetManager::Instance().DispatchEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::vector<Json> asked;
    for (const auto& e : server.Received())
      if (e.event == event) asked.push_back(e.data);
    return asked;
  }
  std::string Text(const std::string& path) { return cbtest::TextAt(world, path); }
  bool Active(const std::string& path) {
    const eng::GameObject* object = cbtest::At(world, path);
    return object && object->activeInHierarchy();
  }
  eng::GameObject* Row(const std::string& list, int i) {
    eng::GameObject* parent = cbtest::At(world, list);
    return parent && i < parent->transform().childCount() ? &parent->transform().GetChild(i)->gameObject() : nullptr;
  }
  bool RowActive(const std::string& list, int i, const std::string& part) {
    eng::GameObject* row = Row(list, i);
    eng::Transform* found = row ? row->transform().Find(part) : nullptr;
    return found && found->gameObject().activeInHierarchy();
  }
  // Opens the tasks screen from the tab bar and waits for the first daily rows.
  void OpenTasks() {
    Press("CanvasMenu/CanvasMainMenu/PanelButtonDown/BottomBar/BtnTabMisson");
    ASSERT_TRUE(RunUntil([&] { return cbtest::ChildCountAt(world, kDaily) == 3; }));
  }
  bool DailyListLocked() { return !cbtest::At(world, kDaily)->GetComponent<eng::ui::CanvasGroup>()->interactable; }
};

TEST_F(TasksScreenTest, FirstShowingAsksTasksThenTrophiesOncePerUserAndLanguage) {
  OpenTasks();
  const Json task{{"uid", kUid}, {"language", "en"}}, trophies{{"uid", kUid}};
  EXPECT_EQ(Sent("task"), std::vector{task});
  EXPECT_EQ(Sent("trophies_get"), std::vector{trophies});
  ui->ButtonShowHome();
  Step(0.2);
  ui->ButtonShowAchievement();
  Step(0.2);
  EXPECT_EQ(Sent("task").size(), 1u);
  // A language change asks again with the new language.
  Screen().gameObject().SetActive(false);
  *SettingProfile::languageCode = "vi";
  Screen().isSendRequested = false;
  Screen().gameObject().SetActive(true);
  EXPECT_EQ(Sent("task"), (std::vector{task, Json{{"uid", kUid}, {"language", "vi"}}}));
  EXPECT_EQ(Sent("trophies_get").size(), 2u);
}

TEST_F(TasksScreenTest, WithoutDataTheLoadingPanelHidesAfterTenSeconds) {
  server.Replies("task", Json::array());
  ui->ButtonShowAchievement();
  Step(0.5);
  EXPECT_TRUE(Active("CanvasMenu/PanelLoadingData"));
  Step(9.0);
  EXPECT_TRUE(Active("CanvasMenu/PanelLoadingData"));
  Step(1.0);
  EXPECT_FALSE(Active("CanvasMenu/PanelLoadingData"));
  EXPECT_TRUE(Active(kTasks + "/PanelWeeklyTask"));
}

TEST_F(TasksScreenTest, DailyChainAndGiftAmounts) {
  OpenTasks();
  struct Case {
    std::vector<R::TaskInfo> daily;
    std::vector<bool> canGo, masked;
  };
  const std::vector<Case> cases = {
      {{Task(1, 1, 1), Task(2, 0, 0), Task(3, 0, 0)}, {false, true, false}, {false, false, true}},
      {{Task(1, 0, 0), Task(2, 0, 0)}, {true, false}, {false, true}},
  };
  for (const Case& c : cases) {
    Store().listDailyTasks = c.daily;
    Screen().BindDailyTask();
    Step(0.1);
    for (std::size_t i = 0; i < c.daily.size(); ++i) {
      EXPECT_EQ(RowActive(kDaily, int(i), "PanelGo/ButtonGo"), c.canGo[i]) << i;
      EXPECT_EQ(RowActive(kDaily, int(i), "Mask"), c.masked[i]) << i;
    }
  }
  R::TaskInfo coins = Task(1, 0, 0);
  coins.listGift = std::vector<R::GirfInfo>{{{}, {}, 1, 50, 0, 0}, {{}, {}, 1, 80, 0, 0}};
  Store().listDailyTasks = {coins};
  Screen().BindDailyTask();
  Step(0.1);
  EXPECT_EQ(Text(kDaily + "/DailyItem/Gifts/PanelCoin/TxtCoinsNumber"), "80");
}

TEST_F(TasksScreenTest, GoButtonDestinations) {
  OpenTasks();
  for (int action : {0, 1}) {
    Screen().ButtonGo(action);
    Step(0.2);
    EXPECT_TRUE(cbtest::ScreenShown(world, "CanvasMenu/CanvasMainMenu/ChoosePlayMode")) << action;
    ui->ButtonShowHome();
    Step(0.2);
  }
  Screen().ButtonGo(7);
  Step(0.2);
  EXPECT_TRUE(cbtest::ScreenShown(world, "CanvasMenu/CanvasMainMenu/Shop"));
}

TEST_F(TasksScreenTest, AchievementsListClaimableThenUnfinishedThenClaimed) {
  OpenTasks();
  Store().listMainTasks = {Task(1, 1, 1), Task(2, 0, 0), Task(3, 1, 0)};
  Store().listSeasonTasks = {Task(4, 1, 0), Task(5, 1, 1)};
  Screen().isBindAchievement = false;
  Press(kTasks + "/Tabs/BtnAchievement");
  ASSERT_TRUE(RunUntil([&] { return cbtest::ChildCountAt(world, kAchievements) == 5; }));
  Step(0.2);
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) order.push_back(Row(kAchievements, i)->GetComponent<AchievementItem>()->taskID);
  EXPECT_EQ(order, (std::vector{3, 4, 2, 1, 5}));
  EXPECT_EQ(Text(kTasks + "/Tabs/BtnAchievement/Badge/Txt"), "2");
  // The rows stack down the list.
  const float first = Row(kAchievements, 0)->GetComponent<eng::ui::RectTransform>()->worldRect().y;
  const float second = Row(kAchievements, 1)->GetComponent<eng::ui::RectTransform>()->worldRect().y;
  EXPECT_GT(first, second);
}

TEST_F(TasksScreenTest, WeeklyMilestonesAndProgress) {
  OpenTasks();
  Store().listWeeklyTasks = {Task(1, 1, 1, 35, 10), Task(2, 1, 1, 35, 30), Task(3, 0, 0, 35, 50)};
  Screen().BindDailyTask();
  const auto x = [&](int i) {
    return cbtest::At(world, kWeekly + "/Milestones/Milestone" + std::to_string(i))
        ->GetComponent<eng::ui::RectTransform>()
        ->anchoredPosition()
        .x;
  };
  EXPECT_FLOAT_EQ(x(0), 215.52f);
  EXPECT_FLOAT_EQ(x(1), 646.56f);
  EXPECT_FLOAT_EQ(x(2), 1077.6f);
  EXPECT_FALSE(cbtest::ActiveAt(world, kWeekly + "/Milestones/Milestone3"));
  EXPECT_EQ(Text(kWeekly + "/TxtWeeklyProcess"), "<color=#FBE58D>35</color>/50");
  Store().listWeeklyTasks[2].currentValue = 60;
  Screen().BindDataWeekly();
  EXPECT_EQ(Text(kWeekly + "/TxtWeeklyProcess"), "<color=#FBE58D>50</color>/50");
  // An index past the list sends nothing.
  Screen().ButtonWeeklTaskClaimClicked(3);
  EXPECT_TRUE(Sent("taskreward").empty());
}

TEST_F(TasksScreenTest, DailyClaimLocksClaimsAndRebuilds) {
  OpenTasks();
  Press(kDaily + "/DailyItem/PanelClaim/ButtonClaim");
  EXPECT_TRUE(DailyListLocked());
  EXPECT_EQ(Sent("taskreward"), (std::vector{Json{{"uid", kUid}, {"userTaskId", 11}, {"type", 1}}}));
  ASSERT_TRUE(RunUntil([&] { return ui->UserCoins() == 5300; }));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward"));
  ASSERT_TRUE(RunUntil([&] { return !DailyListLocked() && Store().listDailyTasks.back().id == 11; }));
  EXPECT_EQ(Row(kDaily, 2)->GetComponent<DailyItem>()->taskID, 11);
  EXPECT_TRUE(RowActive(kDaily, 2, "PanelDone"));
  EXPECT_TRUE(RowActive(kDaily, 0, "PanelGo/ButtonGo"));  // the next in the chain may go
}

TEST_F(TasksScreenTest, RefusedClaimOpensTheErrorPanelAndUnlocksAfterFiveSeconds) {
  OpenTasks();
  server.Reply("taskreward", "taskreward", {{"status", 0}, {"message", "Error"}}, true);
  Press(kDaily + "/DailyItem/PanelClaim/ButtonClaim");
  ASSERT_TRUE(RunUntil([&] { return cbtest::ActiveAt(world, kTasks + "/PanelComfirm"); }));
  EXPECT_TRUE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/TxtPurchaseError"));
  EXPECT_TRUE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/TxtDescriptionFinishTaskFailed"));
  EXPECT_FALSE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/ButtonPurchase"));
  EXPECT_FALSE(Screen().choosenTask);
  Step(3);
  EXPECT_TRUE(DailyListLocked());
  Step(2.2);
  EXPECT_FALSE(DailyListLocked());
}

TEST_F(TasksScreenTest, ComboGiftShowsOneCarRowPerEntry) {
  OpenTasks();
  Screen().RewardClaim(
      R"([{"type": 4, "value": 0, "comboReward": [{"carId": 5, "value": 10}, {"carId": 7, "value": 0}]}])", 1, 11, 1);
  Step(3);
  EXPECT_EQ(cbtest::At(world, "CanvasMenu/PopupReward")->GetComponentsInChildren<DailyRewardItem>(true).size(), 2u);
}

TEST_F(TasksScreenTest, FinishOfferPaysExactGemsAndShowsTheCurrentPrice) {
  OpenTasks();
  const std::string text = kTasks + "/PanelComfirm/TxtDescriptionFinishTask";
  ui->txtUserGems->SetText("100");
  Screen().InitCurrentTaskInfor(10, 100);
  Screen().ShowFinishTask(12);
  Step(0.1);
  EXPECT_TRUE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/ButtonPurchase/BtnGem"));  // exactly enough
  EXPECT_EQ(Text(text), "Finish this task now for 100 gems?");
  Screen().CloseConfirmPanel();
  Screen().InitCurrentTaskInfor(10, 40);
  Screen().ShowFinishTask(12);
  Step(0.1);
  EXPECT_EQ(Text(text), "Finish this task now for 40 gems?");
  Press(kTasks + "/PanelComfirm/ButtonPurchase/BtnGem");
  EXPECT_EQ(Sent("taskreward"), (std::vector{Json{{"uid", kUid}, {"userTaskId", 12}, {"type", 2}}}));
}

struct TrophyRoadScreenTest : TasksScreenTest {
  void SetUp() override {
    TasksScreenTest::SetUp();
    Json ranks = Json::array();
    for (auto [from, to, rank] : {std::tuple{0, 9, 1}, {10, 29, 2}, {30, 59, 3}, {60, 99, 4}})
      ranks.push_back({{"minPoint", from}, {"maxPoint", to}, {"rank", rank}});
    server.Reply("rank_game", "rank_game", {{"status", 1}, {"rankGame", ranks.dump()}});
    const Json road = Json::array({{{"id", 5}, {"minPoint", 5}, {"typeReward", 2}, {"reward", 2}},
                                   {{"id", 30}, {"minPoint", 30}, {"typeReward", 2}, {"reward", 3}}});
    const Json user{{"currentSeason", 1},
                    {"topPoint", 20},
                    {"maxPointCurrentSeason", 12},
                    {"currentPoint", 12},
                    {"data", Json::array()}};
    server.Reply("trophies_get", "trophies_get",
                 {{"status", 1},
                  {"trophiesData", road.dump()},
                  {"trophiesUserData", user.dump()},
                  {"endDate", "5/3/2024 9:05:00 AM"},
                  {"currentDate", "5/1/2024 9:00:00 AM"}});
  }
};

TEST_F(TrophyRoadScreenTest, RoadFromTheLadderAndAClaimWithTwoChests) {
  ui->ButtonShowTrophy();
  ASSERT_TRUE(RunUntil([&] { return cbtest::ChildCountAt(world, kRoad) == 62; }));
  // The tab asks for the ladder when it opens, and again if the task data
  // arrives (showing the tab once more) before the ladder's reply: one or two
  // asks, each for this user, depending on which reply comes first.
  const auto asks = Sent("rank_game");
  EXPECT_TRUE(asks.size() == 1u || asks.size() == 2u) << asks.size();
  for (const Json& ask : asks) EXPECT_EQ(ask, (Json{{"uid", kUid}}));
  EXPECT_EQ(Text(kTasks + "/PanelTrophies/TxtEndReason"), "2D 5M ");
  EXPECT_TRUE(cbtest::ActiveAt(world, kRoad + "/Node5/Handler/SmallCard/Card/ButtonClaim"));
  EXPECT_FALSE(cbtest::ActiveAt(world, kRoad + "/Node30/Handler/LargeCard/Card/ButtonClaim"));
  EXPECT_EQ(cbtest::At(world, kRoad + "/Node13/Node/Star")->transform().localScale().x, 1.2f);
  EXPECT_TRUE(cbtest::ActiveAt(world, kRoad + "/Node31/Node/Medal"));

  const Json gift{
      {"coin", 200},
      {"carList", Json::array({{{"carId", 4}, {"value", 5}}})},
      {"boxs", Json::array({{{"type", 2}, {"giftDetailData", Json::array({{{"type", 1}, {"value", 150}}})}},
                            {{"type", 3}, {"giftDetailData", Json::array({{{"type", 2}, {"value", 8}}})}}})}};
  server.Reply("trophies_reward", "trophies_reward", {{"status", 1}, {"giftDetailData", gift.dump()}, {"id", 5}});
  Press(kRoad + "/Node5/Handler/SmallCard/Card/ButtonClaim");
  EXPECT_EQ(Sent("trophies_reward"), (std::vector{Json{{"id", 5}}}));
  ASSERT_TRUE(RunUntil([&] { return cbtest::ActiveAt(world, kRoad + "/Node5/Handler/SmallCard/Card/Check"); }));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward"));
  ASSERT_TRUE(RunUntil([&] { return !Screen().gameObject().activeSelf(); }));
  EXPECT_EQ(Screen().listBoxes.size(), 1u);  // the first chest is on the home screen
  const std::string claimBox = "CanvasMenu/CanvasMainMenu/TapMainMenu/TapBonuses/BtnClaimTrophyBox";
  ASSERT_TRUE(RunUntil([&] { return cbtest::ActiveAt(world, claimBox); }));
}

}  // namespace
