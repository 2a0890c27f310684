// Friend lists and task lists with their counters.
#include "menu/ui_control.hpp"
#include "platform/kits/analytics.hpp"
#include "social/achievement.hpp"
#include "social/friends.hpp"
#include "social/new_friend_request.hpp"
#include "tests/data/menu_fixture.hpp"

namespace menu_social_test {

using menutest::MenuFixture;
namespace R = RovarkGenericInfor;

// The state is a number whose low byte decides: 0 is offline and anything else online. 256 has a
// low byte of 0 and so counts as offline, and the text "1" is read as the number.
TEST_F(MenuFixture, FriendStateSplitsOnlineAndOffline) {
  OpenScreen<Friends>("social/friends.json");
  constexpr const char* kList = "CanvasMenu/CanvasMainMenu/Friends/FriendPanel/ScrollView/ItemListParent";
  store().DecodeFriendsList(rec::Text(R"([{"uId":"a","state":0},{"uId":"b","state":2},{"uId":"c","state":256},
                                          {"uId":"d","state":"1","rank":4}])"));
  // Copies the ids into plain strings, so that members and order are compared in one check.
  auto ids = [](const rec::List<R::UserInfor>& list) {
    std::vector<std::string> out;
    for (const auto& u : *list) out.emplace_back(rec::TextView(u.uid));
    return out;
  };
  EXPECT_EQ(ids(store().listFriendsOnline), (std::vector<std::string>{"b", "d"}));
  EXPECT_EQ(ids(store().listFriendsOffline), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(store().listFriendsOnline->at(1).rank, 4);
  // The screen lists both groups together, 2 online and 2 offline.
  EXPECT_EQ(Items(kList), 4);  // one row per friend

  store().DecodeFriendsList(rec::Text(""));  // empty text: both lists empty, screen rebuilt
  EXPECT_TRUE(store().listFriendsOnline->empty());
  EXPECT_TRUE(store().listFriendsOffline->empty());
  EXPECT_EQ(Items(kList), 0);
}

// No friend list has been decoded yet, so both checks have to cope with missing lists and answer
// false.
TEST_F(MenuFixture, FriendChecksBeforeAnyReplyOnlyKnowInvitedIds) {
  EXPECT_FALSE(store().CheckFriend("x"));
  EXPECT_FALSE(store().CheckWaiting2AcceptFriend("x"));
  store().AddInvitedFriends("x");
  // Adding the same id again must not make a second entry.
  store().AddInvitedFriends("x");
  EXPECT_EQ(store().listInvitedFriends.size(), 1u);
  // The combined check also looks through the invited ids, so "x" is found although no friend or
  // request list exists.
  EXPECT_TRUE(store().CheckFriendOrRequestedFriend("x"));
  EXPECT_FALSE(store().CheckFriendOrRequestedFriend("y"));
}

// The request badge has two sides: the flag and count text in the store, and the image on the
// screen. They change at different moments, so both are checked.
TEST_F(MenuFixture, RequestsAcceptanceAndInvitations) {
  OpenScreen<NewFriendRequest>("social/new_friend_request.json");
  constexpr const char* kBadge = "CanvasMenu/NewFriendRequest/ImgRequestNotice";
  // The list of requests spells its key "uID", while the replies for friends, acceptance and
  // denial use "uId". The two spellings are not interchangeable.
  store().DecodeRequestedAddFriendList(rec::Text(R"([{"uID":"a","userName":"A"},{"uID":"b"},{"uID":"c"}])"));
  EXPECT_TRUE(store().imgHadRequestedStatus);
  EXPECT_EQ(store().txtMumberRequest, "3");
  EXPECT_EQ(store().listRequestedAddFriends->at(0).name, "A");

  // State 1 puts "z" among the online friends even without a request from that player. The three
  // requests stay, and the screen's badge is not updated.
  store().AcceptFriendFinish(rec::Text(R"({"uId":"z","state":1})"));  // no matching request
  EXPECT_EQ(store().listFriendsOnline->size(), 1u);
  EXPECT_EQ(store().listFriendsOnline->at(0).rank, 1);  // not read: keeps its default
  EXPECT_EQ(store().listRequestedAddFriends->size(), 3u);
  EXPECT_EQ(TextOf(std::string(kBadge) + "/TxtRequest"), "");  // not told yet
  EXPECT_FALSE(Shown(kBadge));

  // This list replaces the three earlier requests, so accepting "a" takes away the last one.
  store().DecodeRequestedAddFriendList(rec::Text(R"([{"uID":"a"}])"));
  store().AcceptFriendFinish(rec::Text(R"({"uId":"a","state":0})"));
  EXPECT_TRUE(store().listRequestedAddFriends->empty());
  // The accepted friend has state 0 and therefore goes to the offline list.
  EXPECT_EQ(store().listFriendsOffline->size(), 1u);
  EXPECT_EQ(TextOf(std::string(kBadge) + "/TxtRequest"), "");  // none left: hidden, its text empty
  EXPECT_FALSE(Shown(kBadge));
  EXPECT_FALSE(store().imgHadRequestedStatus);

  // Accepting one of several requests leaves the badge on with the count still waiting.
  store().DecodeRequestedAddFriendList(rec::Text(R"([{"uID":"a"},{"uID":"b"},{"uID":"c"}])"));
  // One of three is accepted, so the badge must show 2. The count is taken after the removal.
  store().AcceptFriendFinish(rec::Text(R"({"uId":"b","state":1})"));
  EXPECT_EQ(store().listRequestedAddFriends->size(), 2u);
  EXPECT_EQ(TextOf(std::string(kBadge) + "/TxtRequest"), "2");
  EXPECT_TRUE(Shown(kBadge));

  // A second list replaces the first; a refused text keeps it.
  store().DecodeInvitedFriendsList(rec::Text(R"(["p","q"])"));
  // The same reply again would give four ids if the decoder appended.
  store().DecodeInvitedFriendsList(rec::Text(R"(["p","q"])"));
  store().DecodeInvitedFriendsList(rec::Text(R"({"p":1})"));
  EXPECT_EQ(store().listInvitedFriends, (std::vector<std::string>{"p", "q"}));
  // Denial takes the id out of the invited list and leaves the others in place.
  store().DecodeDenyFriendRequest(rec::Text(R"({"uId":"p"})"));
  EXPECT_EQ(store().listInvitedFriends, (std::vector<std::string>{"q"}));
}

// Opens the menu shell and the task screen together, because the task decoders write to both: the
// lists on the screen and the mission badge in the top bar.
struct TaskFixture : MenuFixture {
  Achievement* screen = nullptr;
  void SetUp() override {
    MenuFixture::SetUp();
    OpenScreen<UIcontrol>("menu/ui_control.json");  // the confirmation's shop button calls the shell
    screen = OpenScreen<Achievement>("social/achievement.json");
  }
  static constexpr const char* kDaily = "CanvasMenu/CanvasMainMenu/Tasks/PanelWeeklyTask/DailyList";
  static constexpr const char* kAchievements =
      "CanvasMenu/CanvasMainMenu/Tasks/PanelAchievementTask/ScrollView/Viewport/List";
  static constexpr const char* kMissionBadge = "CanvasMenu/CanvasMainMenu/TopBar/NotiMission";
  static constexpr const char* kMissionCount = "CanvasMenu/CanvasMainMenu/TopBar/NotiMission/TxtCount";
  // Reduces a task list to its ids, so one comparison checks both membership and order.
  static std::vector<int> Ids(const std::vector<R::TaskInfo>& tasks) {
    std::vector<int> out;
    for (const auto& t : tasks) out.push_back(t.id);
    return out;
  }
};

// Weekly and main tasks are sorted by "ordering", while daily tasks stay in the order of the
// reply. The daily entries carry orderings 5 and 1 to show that these are ignored.
TEST_F(TaskFixture, TaskListsSortCountAndKeepTheDailyOrder) {
  const rec::Text reply(R"({
    "weekly":[{"userTaskId":1,"state":1,"reward":0,"ordering":2,"actionId":9},{"userTaskId":2,"state":1,"reward":1,"ordering":1}],
    "main":[{"userTaskId":11,"ordering":3,"state":1,"reward":1},{"userTaskId":12,"ordering":1},{"userTaskId":13,"ordering":2,"gift":[{"type":3,"carId":4}]}],
    "season":[{"userTaskId":21,"state":1}],
    "daily":[{"userTaskId":31,"ordering":5,"actionId":7,"state":1},{"userTaskId":32,"ordering":1}],
    "finishNowGem":6})");
  store().DecodeTasks(reply);
  EXPECT_EQ(Ids(store().listWeeklyTasks), (std::vector<int>{2, 1}));
  EXPECT_EQ(Ids(store().listMainTasks), (std::vector<int>{12, 13, 11}));
  EXPECT_EQ(Ids(store().listDailyTasks), (std::vector<int>{31, 32}));
  // The reply gives this weekly task an actionId of 9, but it is read for daily tasks alone, so 0
  // remains.
  EXPECT_EQ(store().listWeeklyTasks[1].actionId, 0);
  EXPECT_EQ(store().listDailyTasks[0].actionId, 7);
  EXPECT_EQ(store().listMainTasks[1].listGift->at(0).carId, 4);
  // A task without gifts has an empty gift list, not a null one.
  EXPECT_TRUE(store().listMainTasks[0].listGift->empty());
  // Both weekly tasks have state 1, which gives 2. Finished tasks in the other lists do not count
  // here.
  EXPECT_EQ(store().taskCompletedCount, 2);
  // Claimable means state 1 with reward still 0. Weekly task 1 fits, and task 2 has been claimed
  // already.
  EXPECT_EQ(store().claimableInWeekly, 1);
  EXPECT_EQ(store().claimableInDaily, 1);
  EXPECT_EQ(store().gemsRefreshTask, 0);  // absent key
  EXPECT_EQ(store().gemsFinishTaskNow, 6);
  // Three main tasks and one season task make four rows.
  EXPECT_EQ(Items(kAchievements), 4);  // the main and season tasks (the weekly ones are milestones)

  store().DecodeTasks(reply);  // a second reply recounts, never adds
  EXPECT_EQ(store().claimableInWeekly, 1);
  EXPECT_EQ(store().claimableInDaily, 1);
}

TEST_F(TaskFixture, BadgeCountsClampAndSum) {
  OpenScreen<UIcontrol>("menu/ui_control.json");
  // The -2 is raised to 0 before summing, so the badge shows 0 + 0 + 3 + 0 + 1 = 4. Without the
  // clamp it would show 2.
  store().DecodeNewAchievement(-2, 0, 3, 0, 1);
  EXPECT_EQ(store().claimableInDaily, 0);
  EXPECT_EQ(store().claimableInMain, 3);
  EXPECT_EQ(TextOf(kMissionCount), "4");
  EXPECT_TRUE(Shown(kMissionBadge));
  store().DecodeNewAchievement(0, 0, 0, 0, 0);
  EXPECT_FALSE(Shown(kMissionBadge));
}

// A progress entry finds its task by id and overwrites the progress fields. Afterwards the
// claimable counts are worked out again from the lists.
TEST_F(TaskFixture, ProgressMergesIntoTheNamedTaskAndRecounts) {
  store().DecodeTasks(rec::Text(R"({"weekly":[{"userTaskId":1,"name":"W","completeValue":5}],
    "daily":[{"userTaskId":31,"name":"first","state":1},{"userTaskId":32,"name":"second"}]})"));
  OpenScreen<UIcontrol>("menu/ui_control.json");
  store().claimableInMain = 7;           // raised by an earlier badge reply; the merge recounts it
  store().listMainTasks.emplace_back();  // shows in the achievement list once it is rebound

  // Task 31 is finished and claimed, task 1 is finished and still claimable, and 999 matches no
  // task and must be passed over.
  store().DecodeTaskProcess(rec::Text(R"([{"userTaskId":31,"state":1,"reward":1,"currentValue":3},
                                          {"userTaskId":1,"state":1,"reward":0,"currentValue":5,"completeValue":5},
                                          {"userTaskId":999,"state":1}])"));
  EXPECT_EQ(Ids(store().listDailyTasks), (std::vector<int>{32, 31}));  // the claimed task moved last
  EXPECT_EQ(store().listDailyTasks[1].name, "first");                  // and kept its other fields
  EXPECT_EQ(store().listDailyTasks[1].currentValue, 3);
  EXPECT_EQ(store().listWeeklyTasks[0].name, "W");
  EXPECT_EQ(store().claimableInDaily, 0);
  EXPECT_EQ(store().claimableInWeekly, 1);
  // The main task added above has default values and is not claimable, so the old 7 gives way to a
  // count of 0.
  EXPECT_EQ(store().claimableInMain, 0);
  EXPECT_EQ(TextOf(kMissionCount), "1");

  store().claimableInWeekly = 3;
  // The weekly counter was set to 3 by hand. The badge then shows 3 and not 1, so an empty text
  // redraws from the counters without counting the lists again.
  store().DecodeTaskProcess(rec::Text(""));  // still refreshes the badge
  EXPECT_EQ(TextOf(kMissionCount), "3");
  // A null node has to be accepted without a crash.
  store().UpdateTaskNode(nullptr);
}

// The node passed in lies inside the list that the call reorders, so its values must be saved
// before the list is changed.
TEST_F(TaskFixture, ClaimWithTheTaskItselfMovesItToTheEnd) {
  store().DecodeTasks(
      rec::Text(R"({"daily":[{"userTaskId":1,"state":1,"completeValue":4},{"userTaskId":2},{"userTaskId":3}]})"));
  auto& first = store().listDailyTasks[0];
  first.reward = 1;
  first.currentValue = first.completeValue;
  store().UpdateTaskNode(&first);  // the node is an element of the list
  // After the move the reference "first" no longer stands for task 1, so the checks index the list
  // again.
  EXPECT_EQ(Ids(store().listDailyTasks), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(store().listDailyTasks[2].currentValue, 4);
}

// An empty refresh reply keeps the stored daily tasks and rebuilds their rows, while a filled
// reply replaces them.
TEST_F(TaskFixture, EmptyRefreshReplyReloadsTheDailyTab) {
  store().DecodeTasks(rec::Text(R"({"daily":[{"userTaskId":1}]})"));
  ASSERT_EQ(Items(kDaily), 1);
  store().DecodeDailyTasks(rec::Text(""), true, true);
  EXPECT_EQ(Items(kDaily), 1);  // the daily tab reloaded, not added to
  EXPECT_EQ(store().listDailyTasks.size(), 1u);
  auto& analytics = world.service<plat::kits::AnalyticsKit>();
  // Events logged before this point would spoil the count, so the journal is emptied just before
  // the refresh.
  analytics.ClearJournal();
  screen->taskIDERefresh = 6;  // the refresh asked for task 6: only it is logged
  store().DecodeDailyTasks(rec::Text(R"({"daily":[{"userTaskId":5},{"userTaskId":6}],"refreshGem":3})"), true, true);
  // Two tasks arrive but a single event is expected, because task 5 was not the one asked for.
  ASSERT_EQ(analytics.events().size(), 1u);
  EXPECT_EQ(analytics.events()[0].name, "mission_refresh");
  EXPECT_EQ(store().gemsRefreshTask, 3);
  // The two new tasks replace the old one; added to it they would make three rows.
  EXPECT_EQ(Items(kDaily), 2);
  // Called while the confirmation panel has not been opened, which must work without an error.
  store().ShowDailyTaskValue();  // the prices show in the confirmation panel when it opens
}

}  // namespace menu_social_test
