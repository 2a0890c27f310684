// The tasks screen of the shipped menu against the stand-in game server:
// its first requests, the daily, weekly and achievement binds, claims and
// gem offers, and the trophy road with a claim of two chests.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "shop/rewards/reward_items.hpp"
#include "social/tasks/achievement.hpp"
#include "social/tasks/task_items.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_server.hpp"

namespace tasks_screen_test {

namespace {

namespace R = RovarkGenericInfor;
using Json = nlohmann::ordered_json;

const std::string kTasks = "CanvasMenu/CanvasMainMenu/Tasks";
const std::string kDaily = kTasks + "/PanelWeeklyTask/DailyList";
const std::string kWeekly = kTasks + "/PanelWeeklyTask/Weekly";
const std::string kAchievements = kTasks + "/PanelAchievementTask/ScrollView/Viewport/List";
const std::string kRoad = kTasks + "/PanelTrophies/ScrollView/Viewport/TrophyContent";
const std::string kUid = "u-tasks";

// A state of 1 marks a finished task and a reward of 1 a claimed one, so (1, 0) is claimable. The
// gift list is present but empty, and the goal of 1 keeps the progress from being measured against
// zero.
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

// Sets up the menu together with the reward popup, which the claims open. Unlike the leaderboard
// tests it creates no LocalizationManager; the trophy road fixture below adds one.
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
  // This and Screen dereference static instances, so they may be used only after SetUp has built
  // the menu and MenuData.
  MenuDataStore& Store() { return *MenuData::_menuData; }
  Achievement& Screen() { return *Achievement::_achievement; }
  void Step(double seconds) {
    // The small margin absorbs the rounding of the summed steps: ten steps of 0.05 that come out a
    // hair below 0.5 would otherwise run an eleventh frame and shift the tests that measure
    // timeouts.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) world.Step(0.05f);
  }
  // Game time can run up to ten times faster than real time here, 0.02 s for each 2 ms of sleep.
  // Game timers, such as the five seconds of a claim lock, therefore go on while this waits.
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
  // Invokes the click handlers directly and does not ask whether the button is interactable. A
  // second press on a disabled button thus still reaches the handler, which has to refuse it by
  // itself.
  void Press(const std::string& path) {
    eng::GameObject* object = cbtest::At(world, path);
    ASSERT_TRUE(object && object->GetComponent<eng::ui::Button>()) << path;
    object->GetComponent<eng::ui::Button>()->onClick.Invoke();
  }
  // The requests of `event` so far; everything sent before arrives first.
  std::vector<Json> Sent(const std::string& event) {
    // Waits until the server holds as many pings as this fixture has sent, and with them the
    // requests sent earlier on the link. No frame is stepped meanwhile, so calling this between
    // two Step calls does not disturb a measured delay.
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
  // Looks at the whole parent chain, so an object switched on inside a hidden panel counts as
  // inactive. A path that leads nowhere is inactive too.
  bool Active(const std::string& path) {
    const eng::GameObject* object = cbtest::At(world, path);
    return object && object->activeInHierarchy();
  }
  // Rows are taken by index because the rows of a list share one name. Null for a missing list or
  // an index past its end.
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
  // A claim locks the whole list through its canvas group, not button by button.
  bool DailyListLocked() { return !cbtest::At(world, kDaily)->GetComponent<eng::ui::CanvasGroup>()->interactable; }
};

TEST_F(TasksScreenTest, FirstShowingAsksTasksThenTrophiesOncePerUserAndLanguage) {
  OpenTasks();
  const Json task{{"uid", kUid}, {"language", "en"}}, trophies{{"uid", kUid}};
  EXPECT_EQ(Sent("task"), std::vector{task});
  EXPECT_EQ(Sent("trophies_get"), std::vector{trophies});
  // Leaving the screen and coming back within the same user and language must not ask again.
  ui->ButtonShowHome();
  Step(0.2);
  ui->ButtonShowAchievement();
  Step(0.2);
  EXPECT_EQ(Sent("task").size(), 1u);
  // A language change asks again with the new language.
  Screen().gameObject().SetActive(false);
  *SettingProfile::languageCode = "vi";
  // The requests go out when the screen is shown and this flag is clear. It is therefore cleared
  // while the screen is hidden, and the SetActive after it triggers the new round. The trophies
  // are asked again as well, although their request carries no language.
  Screen().isSendRequested = false;
  Screen().gameObject().SetActive(true);
  EXPECT_EQ(Sent("task"), (std::vector{task, Json{{"uid", kUid}, {"language", "vi"}}}));
  EXPECT_EQ(Sent("trophies_get").size(), 2u);
}

TEST_F(TasksScreenTest, WithoutDataTheLoadingPanelHidesAfterTenSeconds) {
  // An empty list of replies leaves the request unanswered, so only the timeout can hide the
  // panel. The checks fall at 0.5 s, 9.5 s and 10.5 s, on both sides of ten seconds.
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
  // The daily tasks form a chain: the first unfinished one has the go button and those after it
  // are masked. With task 1 claimed that is task 2, and 3 is masked; with nothing done it is task
  // 1.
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
  // Two coin gifts share the one coin label. It shows 80, the later amount, and neither 50 nor the
  // sum of 130.
  coins.listGift = std::vector<R::GirfInfo>{{{}, {}, 1, 50, 0, 0}, {{}, {}, 1, 80, 0, 0}};
  Store().listDailyTasks = {coins};
  Screen().BindDailyTask();
  Step(0.1);
  EXPECT_EQ(Text(kDaily + "/DailyItem/Gifts/PanelCoin/TxtCoinsNumber"), "80");
}

TEST_F(TasksScreenTest, GoButtonDestinations) {
  OpenTasks();
  const struct Case {
    int action;
    const char* screen;
  } cases[] = {{0, "ChoosePlayMode"}, {1, "ChoosePlayMode"}, {2, "Shop"},       {3, "Shop"},
               {4, "Friends"},        {5, "TapMainMenu"},    {6, "Collection"}, {7, "Shop"}};
  for (const Case& c : cases) {
    // The action numbers are called directly, without a task row that carries them. Several lead
    // to the same screen, so the number and not the screen is printed on failure.
    Screen().ButtonGo(c.action);
    Step(0.2);
    EXPECT_TRUE(cbtest::ScreenShown(world, std::string("CanvasMenu/CanvasMainMenu/") + c.screen)) << c.action;
    EXPECT_FALSE(cbtest::ScreenShown(world, kTasks)) << c.action;
    // Each case has to start from the tasks screen, or the check that it was left would pass
    // without a change.
    ui->ButtonShowAchievement();
    Step(0.2);
  }
}

TEST_F(TasksScreenTest, AchievementsListClaimableThenUnfinishedThenClaimed) {
  OpenTasks();
  Store().listMainTasks = {Task(1, 1, 1), Task(2, 0, 0), Task(3, 1, 0)};
  Store().listSeasonTasks = {Task(4, 1, 0), Task(5, 1, 1)};
  // The tab binds its list once and then keeps it. Clearing the flag makes the press below bind
  // the lists just stored.
  Screen().isBindAchievement = false;
  Press(kTasks + "/Tabs/BtnAchievement");
  ASSERT_TRUE(RunUntil([&] { return cbtest::ChildCountAt(world, kAchievements) == 5; }));
  Step(0.2);
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) order.push_back(Row(kAchievements, i)->GetComponent<AchievementItem>()->taskID);
  // Tasks 3 and 4 are finished and unclaimed, 2 is unfinished, 1 and 5 are claimed. Inside a group
  // the main tasks come before the season tasks. The badge counts the claimable group only, hence
  // 2.
  EXPECT_EQ(order, (std::vector{3, 4, 2, 1, 5}));
  EXPECT_EQ(Text(kTasks + "/Tabs/BtnAchievement/Badge/Txt"), "2");
  // The rows stack down the list.
  const float first = Row(kAchievements, 0)->GetComponent<eng::ui::RectTransform>()->worldRect().y;
  const float second = Row(kAchievements, 1)->GetComponent<eng::ui::RectTransform>()->worldRect().y;
  // World y grows upwards, so the row higher on the screen has the larger value.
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
  // Milestones stand at their goal's share of the last goal, along 1077.6 units: 10/50 gives
  // 215.52, 30/50 gives 646.56 and 50/50 the full length. The fourth marker has no task and is
  // hidden.
  EXPECT_FLOAT_EQ(x(0), 215.52f);
  EXPECT_FLOAT_EQ(x(1), 646.56f);
  EXPECT_FLOAT_EQ(x(2), 1077.6f);
  EXPECT_FALSE(cbtest::ActiveAt(world, kWeekly + "/Milestones/Milestone3"));
  EXPECT_EQ(Text(kWeekly + "/TxtWeeklyProcess"), "<color=#FBE58D>35</color>/50");
  // Progress past the last goal is cut to it, so 60 reads as 50/50. Only the third task is
  // changed, which is enough to move the text.
  Store().listWeeklyTasks[2].currentValue = 60;
  Screen().BindDataWeekly();
  EXPECT_EQ(Text(kWeekly + "/TxtWeeklyProcess"), "<color=#FBE58D>50</color>/50");
  // An index past the list sends nothing.
  Screen().ButtonWeeklTaskClaimClicked(3);
  EXPECT_TRUE(Sent("taskreward").empty());
}

// The stand-in's weekly milestone 22 (the second) is claimable; the daily
// tab's badge counts it beside the claimable daily task 11.
TEST_F(TasksScreenTest, AWeeklyMilestoneSendsOneClaimUntilItsAnswer) {
  OpenTasks();
  const std::string milestone = kWeekly + "/Milestones/Milestone1";
  const std::string badge = kTasks + "/Tabs/BtnDaily/Badge/Txt";
  EXPECT_EQ(Text(badge), "2");
  const Json claim{{"uid", kUid}, {"userTaskId", 22}, {"type", 1}};
  Press(milestone);
  Press(milestone);  // the same frame: nothing more goes out
  // The button is disabled by the press itself, before any reply is in.
  EXPECT_FALSE(cbtest::At(world, milestone)->GetComponent<eng::ui::Button>()->IsInteractable());
  EXPECT_EQ(Sent("taskreward"), std::vector{claim});
  // The reward flag of the second milestone turns to 1 only once the answer has been taken in. The
  // two seconds after it leave time for a refusal of a second claim to open the error panel.
  ASSERT_TRUE(RunUntil([&] { return Store().listWeeklyTasks[1].reward == 1; }));
  Step(2);
  EXPECT_FALSE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm")) << "a second claim was refused";
  EXPECT_EQ(Sent("taskreward").size(), 1u);
  // Now the button stays disabled because the milestone is claimed, no longer because an answer is
  // awaited.
  EXPECT_FALSE(cbtest::At(world, milestone)->GetComponent<eng::ui::Button>()->IsInteractable());
  EXPECT_EQ(Text(badge), "1");
}

TEST_F(TasksScreenTest, AnUnansweredMilestoneClaimFreesTheMilestonesAfterFiveSeconds) {
  OpenTasks();
  server.Replies("taskreward", Json::array());
  const std::string milestone = kWeekly + "/Milestones/Milestone1";
  const Json claim{{"uid", kUid}, {"userTaskId", 22}, {"type", 1}};
  Press(milestone);
  // At 4.5 s the claim is still pending and the press is dropped. A further 0.7 s makes 5.2 s,
  // past the limit of five, and the same claim may go out once more.
  Step(4.5);
  Press(milestone);
  EXPECT_EQ(Sent("taskreward"), std::vector{claim});
  Step(0.7);
  EXPECT_TRUE(cbtest::At(world, milestone)->GetComponent<eng::ui::Button>()->IsInteractable());
  Press(milestone);
  EXPECT_EQ(Sent("taskreward"), (std::vector{claim, claim}));
}

TEST_F(TasksScreenTest, RefreshOfferShowsItsOwnPriceAndThePaymentAsksTheRefresh) {
  OpenTasks();
  ui->txtUserGems->SetText("100");
  // The first number is the price of a refresh, the second that of finishing a task at once. They
  // differ here so that an offer showing the other's price is noticed.
  Screen().InitCurrentTaskInfor(10, 40);
  Screen().ConfirmRefreshTask(11);
  Step(0.1);
  EXPECT_TRUE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/TxtDescriptionRefresh"));
  EXPECT_FALSE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/TxtDescriptionFinishTask"));
  EXPECT_EQ(Text(kTasks + "/PanelComfirm/TxtDescriptionRefresh"), "Replace the daily tasks for 10 gems?");
  EXPECT_EQ(Text(kTasks + "/PanelComfirm/ButtonPurchase/BtnGem/TxtGems"), "10");
  auto& analytics = world.service<plat::kits::AnalyticsKit>();
  // Emptied just before the payment, so that the records counted below stem from it.
  analytics.ClearJournal();
  Press(kTasks + "/PanelComfirm/ButtonPurchase/BtnGem");
  EXPECT_EQ(Sent("refresh_task"), (std::vector{Json{{"uid", kUid}, {"language", "en"}}}));
  // The refresh and finish offers share one purchase button, so the payment must not send a finish
  // request for the task the offer was opened on.
  EXPECT_TRUE(Sent("taskreward").empty());
  // The refreshed list keeps the completed task 11, the one the offer was for.
  const auto refreshed = [&] {
    for (const auto& e : analytics.events())
      if (e.name == "mission_refresh") return true;
    return false;
  };
  ASSERT_TRUE(RunUntil(refreshed));
  std::vector<plat::kits::AnalyticsRecord> logged;
  for (const auto& e : analytics.events())
    if (e.name == "mission_refresh") logged.push_back(e);
  // The wait ends at the first record; the count makes sure that it was not logged twice.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].parameters, (std::vector<plat::kits::AnalyticsParameter>{{"mission_id", 11}}));
}

TEST_F(TasksScreenTest, DailyClaimLocksClaimsAndRebuilds) {
  OpenTasks();
  Press(kDaily + "/DailyItem/PanelClaim/ButtonClaim");
  // The lock is set by the press, before the server has answered, so no other daily task can be
  // claimed in between.
  EXPECT_TRUE(DailyListLocked());
  EXPECT_EQ(Sent("taskreward"), (std::vector{Json{{"uid", kUid}, {"userTaskId", 11}, {"type", 1}}}));
  ASSERT_TRUE(RunUntil([&] { return ui->UserCoins() == 5300; }));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward"));
  // Both conditions are needed: the claimed task 11 moves to the end of the list with the new
  // data, and the lock is lifted separately. Afterwards row 2 is the claimed task and row 0 the
  // next one in the chain.
  ASSERT_TRUE(RunUntil([&] { return !DailyListLocked() && Store().listDailyTasks.back().id == 11; }));
  EXPECT_EQ(Row(kDaily, 2)->GetComponent<DailyItem>()->taskID, 11);
  EXPECT_TRUE(RowActive(kDaily, 2, "PanelDone"));
  EXPECT_TRUE(RowActive(kDaily, 0, "PanelGo/ButtonGo"));  // the next in the chain may go
}

TEST_F(TasksScreenTest, RefusedClaimOpensTheErrorPanelAndUnlocksAfterFiveSeconds) {
  OpenTasks();
  // Status 0 is the refusal. The panel then shows the failure texts without a purchase button, and
  // the chosen task is dropped so that it is not left over for a later offer.
  server.Reply("taskreward", "taskreward", {{"status", 0}, {"message", "Error"}}, true);
  Press(kDaily + "/DailyItem/PanelClaim/ButtonClaim");
  ASSERT_TRUE(RunUntil([&] { return cbtest::ActiveAt(world, kTasks + "/PanelComfirm"); }));
  EXPECT_TRUE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/TxtPurchaseError"));
  EXPECT_TRUE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/TxtDescriptionFinishTaskFailed"));
  EXPECT_FALSE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/ButtonPurchase"));
  EXPECT_FALSE(Screen().choosenTask);
  // The lock counts from the press, not from the refusal. The frames spent waiting for the panel
  // come on top: 3 s must stay below five, and 5.2 s is past it.
  Step(3);
  EXPECT_TRUE(DailyListLocked());
  Step(2.2);
  EXPECT_FALSE(DailyListLocked());
}

TEST_F(TasksScreenTest, ComboGiftShowsOneCarRowPerEntry) {
  OpenTasks();
  // One gift of type 4 carries two cars. Each entry gets a row of its own, even the one whose
  // value is 0.
  Screen().RewardClaim(
      R"([{"type": 4, "value": 0, "comboReward": [{"carId": 5, "value": 10}, {"carId": 7, "value": 0}]}])", 1, 11, 1);
  Step(3);
  EXPECT_EQ(cbtest::At(world, "CanvasMenu/PopupReward")->GetComponentsInChildren<DailyRewardItem>(true).size(), 2u);
}

TEST_F(TasksScreenTest, FinishOfferPaysExactGemsAndShowsTheCurrentPrice) {
  OpenTasks();
  const std::string text = kTasks + "/PanelComfirm/TxtDescriptionFinishTask";
  ui->txtUserGems->SetText("100");
  // The price equals the 100 gems in the label, so the purchase button must appear at equality and
  // not only above it.
  Screen().InitCurrentTaskInfor(10, 100);
  Screen().ShowFinishTask(12);
  Step(0.1);
  EXPECT_TRUE(cbtest::ActiveAt(world, kTasks + "/PanelComfirm/ButtonPurchase/BtnGem"));  // exactly enough
  EXPECT_EQ(Text(text), "Finish this task now for 100 gems?");
  Screen().CloseConfirmPanel();
  // The panel is closed and opened again because the price has to be read at each opening; a text
  // kept from the first offer would still say 100.
  Screen().InitCurrentTaskInfor(10, 40);
  Screen().ShowFinishTask(12);
  Step(0.1);
  EXPECT_EQ(Text(text), "Finish this task now for 40 gems?");
  Press(kTasks + "/PanelComfirm/ButtonPurchase/BtnGem");
  // Paying with gems sends type 2, where claiming a finished task sends type 1.
  EXPECT_EQ(Sent("taskreward"), (std::vector{Json{{"uid", kUid}, {"userTaskId", 12}, {"type", 2}}}));
}

// The road of the ladder 0, 10, 30, 60 with trophies at 5 and 30: 62 nodes
// of 100 in a 1600-wide view, so only the nodes in view exist. The medals
// read in Vietnamese.
struct TrophyRoadScreenTest : TasksScreenTest {
  static constexpr float kSlot = 100, kRoadWidth = 62 * kSlot, kView = 1600;

  // The base SetUp builds the world and the menu first. The replies are scripted before OpenRoad
  // shows the tab, since the road is built from whatever answer arrives.
  void SetUp() override {
    TasksScreenTest::SetUp();
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, 0);
    world.app().contentPath = CB_CONTENT_DIR;
    world.CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    SettingProfile::_settingProfile->listSupportedLanguages = {{1, "Tiếng Việt", "vi"}, {2, "English", "en"}};
    Json ranks = Json::array();
    // The ranges follow on without gaps, the next one starting a point after the last one ends.
    // Like the other nested data they are sent as JSON text inside the reply.
    for (auto [from, to, rank] : {std::tuple{0, 9, 1}, {10, 29, 2}, {30, 59, 3}, {60, 99, 4}})
      ranks.push_back({{"minPoint", from}, {"maxPoint", to}, {"rank", rank}});
    server.Reply("rank_game", "rank_game", {{"status", 1}, {"rankGame", ranks.dump()}});
    const Json road = Json::array({{{"id", 5}, {"minPoint", 5}, {"typeReward", 2}, {"reward", 2}},
                                   {{"id", 30}, {"minPoint", 30}, {"typeReward", 2}, {"reward", 3}}});
    // The season maximum of 12 lies between the two trophies, so the one at 5 can be claimed and
    // the one at 30 cannot, although the top point is 20.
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
    // The badge counter stays the test's own.
    server.Replies("trophies_noti", Json::array());
  }
  // Opens the trophy tab and waits for the road and its first scroll.
  void OpenRoad() {
    ui->ButtonShowTrophy();
    // The loaded flag alone is not enough: the count shows that the road has been laid out with
    // all its 62 nodes, from 0 to 61.
    ASSERT_TRUE(RunUntil([&] { return Screen().isDoneLoadTrophy && Screen().countItem == 62; }));
    Step(0.3);
  }
  // Scrolls the node of `point` to the middle of the view (as far as the
  // road goes) and draws the frame.
  void ScrollTo(int point) {
    auto* scroll = cbtest::At(world, kTasks + "/PanelTrophies/ScrollView")->GetComponent<eng::ui::ScrollRect>();
    // The scroll position is a share of the 4600 units the road can move, 6200 less the view's
    // 1600. Point 30 gives (3000 - 800) / 4600, about 0.48. Point 5 comes out below 0 and point 61
    // above 1, so both are clamped to an end of the road.
    const float at = (float(point) * kSlot - kView / 2) / (kRoadWidth - kView);
    scroll->SetHorizontalNormalizedPosition(std::clamp(at, 0.0f, 1.0f));
    Step(0.05);
  }
  std::string Node(int point) { return kRoad + "/Node" + std::to_string(point); }
  bool CardShown(int point) {
    return Active(Node(point) + "/Handler/SmallCard") || Active(Node(point) + "/Handler/LargeCard");
  }
  // Whether a node of the road stands for `point`.
  bool Exists(int point) {
    // Searches the children by name, as Active cannot tell a node that is hidden from one that
    // does not exist.
    const std::string name = "Node" + std::to_string(point);
    for (eng::Transform* node : cbtest::At(world, kRoad)->transform().children())
      if (node->gameObject().name() == name) return true;
    return false;
  }
  // The popup's rows once it has drawn them all (one by one): each amount
  // with its picture.
  std::vector<std::pair<std::string, std::string>> PopupRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    // Runs three seconds of frames and keeps the largest set of rows seen. The rows come one at a
    // time and may be gone again before the loop ends, so the last frame alone could show fewer
    // than were drawn.
    for (int frame = 0; frame < 60; ++frame) {
      world.Step(0.05f);
      std::vector<std::pair<std::string, std::string>> now;
      for (DailyRewardItem* row :
           cbtest::At(world, "CanvasMenu/PopupReward")->GetComponentsInChildren<DailyRewardItem>())
        now.emplace_back(row->txtValue->text(), row->imgReward->sprite().name);
      if (now.size() > rows.size()) rows = now;
    }
    return rows;
  }
};

TEST_F(TrophyRoadScreenTest, OnlyTheNodesInViewExistAndReadTheirPointsWhereverTheRoadScrolls) {
  OpenRoad();
  // The tab asks for the ladder when it opens, and again if the task data
  // arrives (showing the tab once more) before the ladder's reply: one or two
  // asks, each for this user, depending on which reply comes first.
  const auto asks = Sent("rank_game");
  EXPECT_TRUE(asks.size() == 1u || asks.size() == 2u) << asks.size();
  for (const Json& ask : asks) EXPECT_EQ(ask, (Json{{"uid", kUid}}));
  EXPECT_EQ(Text(kTasks + "/PanelTrophies/TxtEndReason"), "2D 5M ");
  EXPECT_LE(cbtest::ChildCountAt(world, kRoad), 20);
  // The first scroll shows the current points: node 13's star (point 12) is the large one.
  EXPECT_EQ(cbtest::At(world, Node(13) + "/Node/Star")->transform().localScale().x, 1.2f);
  EXPECT_EQ(cbtest::At(world, Node(14) + "/Node/Star")->transform().localScale().x, 1.0f);

  ScrollTo(30);
  EXPECT_FALSE(Active(Node(30) + "/Handler/LargeCard/Card/ButtonClaim"));  // 30 is past the season maximum
  EXPECT_TRUE(Active(Node(30) + "/Handler/LargeCard"));
  // Stars and medals sit one node after their point: the rank that starts at 30 has its medal on
  // node 31, and the one at 0 has it on node 1. The reward cards sit on the node of the point
  // itself, here node 30.
  EXPECT_TRUE(Active(Node(31) + "/Node/Medal"));
  EXPECT_EQ(Text(Node(31) + "/Node/Medal/TxtMedal"), "VÀNG 6");
  ScrollTo(61);
  EXPECT_TRUE(Active(Node(61)));
  EXPECT_FALSE(Exists(30)) << "a node out of view is no object";
  // Back at the start, the reused nodes show their new points only.
  ScrollTo(0);
  EXPECT_FALSE(Active(Node(0) + "/Node"));  // point 0 has no star
  EXPECT_TRUE(Active(Node(1) + "/Node/Medal"));
  EXPECT_TRUE(Active(Node(5) + "/Handler/SmallCard/Card/ButtonClaim"));
  // At the start the 1600-wide view covers nodes 0 to 16. The nodes were used for other points
  // before, so a card left over from its earlier place would show up on one of them.
  for (int point = 0; point <= 16; ++point) {
    ASSERT_TRUE(Exists(point)) << point;
    EXPECT_EQ(CardShown(point), point == 5) << point;
  }
  EXPECT_LE(cbtest::ChildCountAt(world, kRoad), 20);
}

TEST_F(TrophyRoadScreenTest, AClaimSendsOnceShowsCoinsAndCardsAndQueuesTwoChests) {
  OpenRoad();
  ScrollTo(5);
  const Json gift{
      {"coin", 200},
      {"carList", Json::array({{{"carId", 4}, {"value", 5}}})},
      {"boxs", Json::array({{{"type", 2}, {"giftDetailData", Json::array({{{"type", 1}, {"value", 150}}})}},
                            {{"type", 3}, {"giftDetailData", Json::array({{{"type", 2}, {"value", 8}}})}}})}};
  server.Reply("trophies_reward", "trophies_reward", {{"status", 1}, {"giftDetailData", gift.dump()}, {"id", 5}});
  // One claimable trophy, so the answer has to bring the counter to exactly 0, which is what the
  // wait below looks for.
  Store().claimableInTrophy = 1;
  const std::string claim = Node(5) + "/Handler/SmallCard/Card/ButtonClaim";
  Press(claim);
  // Press reaches the handler even if the button has been disabled, so the single request shows
  // that the claim itself is guarded.
  Press(claim);  // before the answer: nothing more goes out
  EXPECT_EQ(Sent("trophies_reward"), (std::vector{Json{{"id", 5}}}));
  // The answer marks the node and lowers the counter at once; a frame later
  // the screen may already be hidden for the chests, so the node's own mark
  // is what shows the claim.
  ASSERT_TRUE(RunUntil([&] { return Store().claimableInTrophy == 0; }));
  const eng::GameObject* check = cbtest::At(world, Node(5) + "/Handler/SmallCard/Card/Check");
  ASSERT_TRUE(check);
  EXPECT_TRUE(check->activeSelf());
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward"));
  const auto rows = PopupRows();
  // Coins and car cards have a row each. The two chests have none; they go to listBoxes and are
  // opened from the home screen.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].first, "x200");
  EXPECT_TRUE(rows[0].second.starts_with("coin_pile")) << rows[0].second;
  EXPECT_EQ(rows[1].first, "x5");
  ASSERT_TRUE(RunUntil([&] { return !Screen().gameObject().activeSelf(); }));
  EXPECT_EQ(Screen().listBoxes.size(), 1u);  // the first chest is on the home screen
  const std::string claimBox = "CanvasMenu/CanvasMainMenu/TapMainMenu/TapBonuses/BtnClaimTrophyBox";
  ASSERT_TRUE(RunUntil([&] { return cbtest::ActiveAt(world, claimBox); }));
  // The claimed trophy stays claimed when its node comes back into view.
  ui->ButtonShowTrophy();
  Step(0.3);
  // Going to the far end takes node 5 out of view and gives its object away. When it returns, the
  // check mark has to come from the stored trophy data, not from the old object.
  ScrollTo(61);
  ScrollTo(5);
  EXPECT_TRUE(Active(Node(5) + "/Handler/SmallCard/Card/Check"));
  EXPECT_FALSE(Active(Node(5) + "/Handler/SmallCard/Card/ButtonClaim"));
}

TEST_F(TrophyRoadScreenTest, AClaimLowersTheCounterNeverBelowZeroAndKeepsTheChestsCards) {
  OpenRoad();
  // With the other counters at 0 the menu's task badge depends on the trophy counter alone.
  Store().claimableInDaily = Store().claimableInWeekly = Store().claimableInMain = Store().claimableInSeason = 0;
  const Json gift{
      {"gem", 3},
      {"boxs",
       Json::array(
           {{{"type", 4},
             {"giftDetailData",
              Json::array({{{"type", 3},
                            {"comboReward", Json::array({{{"carId", 6}, {"value", 2}}, {{"carId", 9}, {"value", 4}}})}},
                           {{"type", 1}, {"value", 150}}})}},
            {{"type", 5}, {"giftDetailData", Json::array()}}})}};
  const struct Case { int before, after; } cases[] = {{2, 1}, {0, 0}};
  for (const Case& c : cases) {
    Store().claimableInTrophy = c.before;
    // The reward text is decoded directly, without a request. The counter drops from 2 to 1, but
    // at 0 it stays 0 even though a reward came in.
    Screen().DecodeTrophiesReward(gift.dump(), 5);
    EXPECT_EQ(Store().claimableInTrophy, c.after) << c.before;
    EXPECT_EQ(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiMission"), c.after > 0) << c.before;
    // The chest without contents is left out; the card rows of the other are kept.
    ASSERT_EQ(Screen().listBoxes.size(), 1u);
    const R::BoxRewardDetail& chest = Screen().listBoxes[0];
    EXPECT_EQ(chest.boxType, 4);
    ASSERT_TRUE(chest.listRewards);
    ASSERT_EQ(chest.listRewards->size(), 3u);
    const auto reward = [&](std::size_t i) {
      const R::RewardDetail& r = (*chest.listRewards)[i];
      return std::tuple{r.type, r.value, r.carId};
    };
    // The combo entry is spread into one reward per car, each keeping type 3, so two entries
    // become three rewards. The plain one has no car and its carId stays 0.
    EXPECT_EQ(reward(0), std::tuple(3, 2, 6));
    EXPECT_EQ(reward(1), std::tuple(3, 4, 9));
    EXPECT_EQ(reward(2), std::tuple(1, 150, 0));
    const auto rows = PopupRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].second.starts_with("gem_pile")) << rows[0].second;
    Step(0.1);
    // The chest takes the user off the tasks screen, so the trophy tab is opened again for the
    // next pass.
    ui->ButtonShowTrophy();
    Step(0.3);
  }
  // A counter below 0 counts as none in the menu's task badge.
  Store().claimableInTrophy = -3;
  Store().claimableInDaily = 2;
  // With -3 for the trophies and 2 for the daily tasks the badge reads 2: a negative counter is
  // left out and not subtracted from the others.
  ui->SetupMissionNoti();
  EXPECT_EQ(Text("CanvasMenu/CanvasMainMenu/TopBar/NotiMission/TxtCount"), "2");
}

}  // namespace

}  // namespace tasks_screen_test
