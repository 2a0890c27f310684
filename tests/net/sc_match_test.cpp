// The match rosters (team lists and bot instructions) and the match replies
// that reach the launcher, the match manager and the lobby.
#include "combat/player_attacked_manager.hpp"
#include "match/choose_play_mode.hpp"
#include "match/game_manager.hpp"
#include "match/invited_rooms_list.hpp"
#include "match/launcher.hpp"
#include "match/matches.hpp"
#include "match/tutorial.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/rosters.hpp"
#include "platform/room/testing/room_clients.hpp"

#include "tests/net/bot_orders_recorder.hpp"
#include "tests/net/sc_fixture.hpp"
#include "tests/support/sent_requests.hpp"
#include <limits>
#include <map>
#include <optional>
#include <set>

namespace sc_match_test {

namespace {

using RovarkGenericInfor::RovarkTeam;
using sctest::Json;

// Follows the recorder's static pointer, so it is used only between Install and Restore.
cbtest::BotOrdersRecorder::Orders& Orders() { return *cbtest::BotOrdersRecorder::orders; }

// The recorder stands in for the bot creation and removal of the match, so tests read the orders
// given instead of looking for bots in the world.
struct Rosters : sctest::ReplyFixture {
  void SetUp() override {
    ReplyFixture::SetUp();
    cbtest::BotOrdersRecorder::Install();
  }
  // Undoes the set-up in reverse: the recorder goes first, then the base fixture cleans up.
  void TearDown() override {
    cbtest::BotOrdersRecorder::Restore();
    ReplyFixture::TearDown();
  }

  // Neither 0 (team A) nor 1 (team B), so a test can tell that no roster claimed the user.
  int teamID = 7;
  std::optional<RovarkTeam> teamA, teamB;
  // The state is built from the fields above, and members are initialised in declaration order, so
  // this one must stay last. Decoding shows up in those fields, where the tests read it. The uid
  // is the one the base fixture sets as the user's own.
  MatchRosters rosters{MatchRosters::State{teamID, teamA, teamB}, "u-own"};
};

// Rosters whose bot reports are read where they arrive.
struct ReportedRosters : Rosters {
  // Holds the requests the client sends, looked up by event name.
  cbtest::SentRequests sent;
};

// Builds a team list as text: team A has the players a and x1 and no bots, team B has the player b
// and one order to create bot 4 with a single car. That makes three players, as the bot is not
// counted.
std::string TeamList(const std::string& a, const std::string& b) {
  Json list{
      {"teamA",
       {{"players", Json::array({{{"uId", a}, {"userName", "A"}}, {{"uId", "x1"}, {"userName", "X"}}})},
        {"bot", Json::array()}}},
      {"teamB",
       {{"players", Json::array({{{"uId", b}, {"userName", "B"}}})},
        {"bot",
         Json::array(
             {{{"action", "createbot"}, {"botId", 4}, {"carList", Json::array({{{"carId", 2}, {"star", 3}}})}}})}}},
      {"region", "asia"}};
  return list.dump();
}

TEST_F(Rosters, OwnTeamFollowsTheRosterThatHoldsTheUser) {
  struct Case {
    std::string a, b;
    int expected;
  };
  // The user in team A gives 0, in team B gives 1, and in neither leaves the 7 untouched.
  for (const Case& c : {Case{"u-own", "y", 0}, Case{"y", "u-own", 1}, Case{"y", "z", 7}}) {
    // Reset for each case; otherwise the last one would find the 1 written by the case before it.
    teamID = 7;
    rosters.DecodeTeamsInfor(5, TeamList(c.a, c.b), true);
    EXPECT_EQ(teamID, c.expected) << c.a << "/" << c.b;
  }
  ASSERT_TRUE(teamA && teamA->listPlayersNames);
  // Names from the last list decoded; x1 stands in team A in every case.
  EXPECT_EQ(*teamA->listPlayersNames, (std::vector<rec::Text>{"A", "X"}));
  ASSERT_TRUE(teamB);
  EXPECT_EQ(teamB->teamId, 1);
}

// A team list may name one roster, both or none: bots join only the teams
// that have a roster, at the match start and after a departure alike.
TEST_F(Rosters, BotsJoinOnlyTheTeamsWhoseRosterTheListNames) {
  auto* launcher = Add<Launcher>();
  Add<GameManager>();
  const auto bot = [](int id) { return Json{{"action", "createbot"}, {"botId", id}}; };
  // One player and one bot order, so each roster that is named adds exactly one to the player
  // total.
  const auto roster = [&](const char* uid, int botId) {
    return Json{{"players", Json::array({{{"uId", uid}, {"userName", uid}}})}, {"bot", Json::array({bot(botId)})}};
  };
  // Carries orders for both teams in every case, so a bot that is missing below is due to the
  // missing roster and not to a missing order.
  const Json departure{{"teamA", {{"bot", Json::array({bot(7)})}}}, {"teamB", {{"bot", Json::array({bot(8)})}}}};
  struct Case {
    const char* name;
    bool hasA, hasB;
    std::vector<int> botTeams;  // start, then departure
    int players;
  };
  for (const Case& c : {Case{"teamA only", true, false, {0, 0}, 1}, Case{"teamB only", false, true, {1, 1}, 1},
                        Case{"both", true, true, {0, 1, 0, 1}, 2}, Case{"neither", false, false, {}, 0}}) {
    SCOPED_TRACE(c.name);
    // Both teams start out filled, as if left from an earlier match. The has_value checks then
    // prove that decoding clears a team the list does not name.
    teamA = RovarkTeam{};
    teamB = RovarkTeam{};
    // Recorded orders pile up over the cases, so each starts from none.
    Orders().generatedBots.clear();
    Json list{{"region", "eu"}};
    if (c.hasA) list["teamA"] = roster("a", 1);
    if (c.hasB) list["teamB"] = roster("b", 2);
    rosters.DecodeTeamsInfor(5, list.dump(), true);
    EXPECT_EQ(teamA.has_value(), c.hasA);
    EXPECT_EQ(teamB.has_value(), c.hasB);
    EXPECT_EQ(launcher->totalMatchPlayers, c.players);

    // The match start creates bots 1 and 2, the departure bots 7 and 8, each only where its team
    // has a roster. With both rosters the teams come out as 0, 1, 0, 1; with team A alone as 0, 0.
    rosters.PhotonCreateBotsTeamMode();
    rosters.DecodeBotsTeamInfor(departure.dump());
    std::vector<int> teams;
    for (const auto& order : Orders().generatedBots) teams.push_back(order.bot.teamID);
    EXPECT_EQ(teams, c.botTeams);
  }
}

TEST_F(ReportedRosters, JoinWaitsAndFindsTheRoomUpdateOpensTheSceneBotsOnlyReported) {
  auto* launcher = Add<Launcher>();
  Add<GameManager>();
  // False marks the join: the launcher waits and takes the room number, but does not go into the
  // game yet.
  rosters.DecodeTeamsInfor(5, TeamList("u-own", "y"), false);
  EXPECT_EQ(launcher->timeWaitStartingGameMax, 25);
  EXPECT_EQ(*Launcher::roomName, 5);
  EXPECT_TRUE(launcher->isJoinedBattle);
  EXPECT_FALSE(launcher->isGoTeamInGame);
  // Two players in team A and one in team B.
  EXPECT_EQ(launcher->totalMatchPlayers, 3);
  EXPECT_TRUE(Orders().generatedBots.empty()) << "team bots are created when the match starts";
  // The join already reports the cars of team B's bot although the bot does not exist yet. The car
  // list is sent as JSON text inside the request.
  EXPECT_EQ(sent.Of("car_info_bot"),
            (std::vector<Json>{{{"uid", "u-own"}, {"carList", R"([{"botId":4,"carList":[{"carId":2,"star":3}]}])"}}}));

  // The same list with true is the room update, which sends the launcher into the game.
  rosters.DecodeTeamsInfor(5, TeamList("u-own", "y"), true);
  EXPECT_TRUE(launcher->isGoTeamInGame);
  rosters.PhotonCreateBotsTeamMode();
  // The list was decoded twice, yet one bot is created: a repeated list does not double the
  // orders.
  ASSERT_EQ(Orders().generatedBots.size(), 1u);
  EXPECT_EQ(Orders().generatedBots[0].bot.teamID, 1);
}

TEST_F(ReportedRosters, FreeForAllInstructions) {
  Add<GameManager>();
  // The action is matched after trimming its spaces, so the first entry counts as a plain
  // createbot. An entry that cannot be used does not stop those after it, as the destroybot at the
  // end shows.
  const Json list = Json::array({
      {{"action", "  createbot "}, {"botId", 1}, {"name", "K"}, {"iqValue", 2}, {"kill", 3}, {"delaytime", 1.5}},
      {{"action", "createbot"}, {"botId", 2}, {"kill", 0}},
      {{"botId", 3}},                       // no action: skipped
      {{"action", "dance"}, {"botId", 4}},  // unknown: nothing
      {{"action", "destroybot"}, {"botId", 9}, {"delaytime", 2}},
  });
  // With false as the last argument the bots are created as well as reported.
  rosters.DecodeBotsRoomInfor(list.dump(), -1, false);
  ASSERT_EQ(Orders().generatedBots.size(), 2u);
  const auto& first = Orders().generatedBots[0].bot;
  EXPECT_EQ(first.ID, "BotID-11");
  // The score follows from the kills: 3 kills give 30, and the second bot's 0 kills give 0.
  EXPECT_EQ(first.score, 30);
  EXPECT_EQ(first.kill, 3);
  EXPECT_EQ(first.dead, 0);
  EXPECT_FLOAT_EQ(Orders().generatedBots[0].delayTime, 1.5f);
  EXPECT_EQ(Orders().generatedBots[1].bot.score, 0);
  ASSERT_EQ(Orders().destroyedBots.size(), 1u);
  EXPECT_EQ(Orders().destroyedBots[0].id, 9);
  // One report of the batch: both created bots, the first with no cars.
  EXPECT_EQ(
      sent.Of("car_info_bot"),
      (std::vector<Json>{{{"uid", "u-own"}, {"carList", R"([{"botId":1,"carList":[]},{"botId":2,"carList":[]}])"}}}));

  // With true as the last argument creation is left out and only the report would be sent.
  rosters.DecodeBotsRoomInfor(R"([{"action":"destroybot","botId":1}])", -1, true);
  EXPECT_EQ(Orders().destroyedBots.size(), 2u) << "destroyed even when only reporting";
  EXPECT_EQ(sent.Of("car_info_bot").size(), 1u) << "no created bot, no report";

  // Empty text, broken JSON, a number, an object, and a list whose entries are no instructions:
  // none creates a bot, so the count stays at 2.
  for (const char* bad : {"", "{{", "42", "{\"a\":1}", "[1,null,\"x\"]"}) rosters.DecodeBotsRoomInfor(bad, -1, false);
  EXPECT_EQ(Orders().generatedBots.size(), 2u);
}

TEST_F(Rosters, BattleRewardsKeepTheWholeStoredWalletAndReward) {
  auto* gm = Add<GameManager>();
  eng::GameObject* car = world.CreateObject("car");
  auto* attacked = car->AddComponent<PlayerAttackedManager>();
  // The rewards reach the component through the manager's player object, so it has to be set
  // before the reply.
  gm->pPlayer = car;
  *NetwowkData::userGameData = std::make_shared<GameData>();
  (*NetwowkData::userGameData)->coin = 3'000'000'000LL;
  (*NetwowkData::userGameData)->gem = 4'294'967'297LL;
  // A marker value: the empty box text of the first reply must leave it as it is.
  attacked->typeBox = 9;
  // The amounts do not fit in 32 bits: 3,000,000,000 is above the int maximum of 2,147,483,647,
  // and 4,294,967,297 cut to 32 bits would become 1.
  Reply("endbattle", Json{{"box", ""}, {"respawnGem", 4}, {"coin", 3'000'000'000LL}});
  EXPECT_EQ(attacked->coinUser, 3'000'000'000LL);
  EXPECT_EQ(attacked->gemUser, 4'294'967'297LL);
  EXPECT_EQ(attacked->respawnGem, 4);
  EXPECT_EQ(attacked->gifCoin, 3'000'000'000LL);
  EXPECT_EQ(attacked->typeBox, 9);
  (*NetwowkData::userGameData)->coin = 3'000'000'007LL;
  // Here the wallet and the reward differ, which shows their sources: coinUser is the stored
  // 3,000,000,007 while gifCoin is the 7 of the reply.
  Reply("team_endbattle", Json{{"box", R"({"type":3})"}, {"coin", 7}, {"respawnGem", 99}});
  EXPECT_EQ(attacked->coinUser, 3'000'000'007LL);
  EXPECT_EQ(attacked->gifCoin, 7);
  EXPECT_EQ(attacked->typeBox, 3);
  EXPECT_EQ(attacked->respawnGem, 4) << "team rewards never change the respawn cost";

  auto* tutorial = Add<Tutorial>();
  // The demo reward goes to the tutorial and keeps its full width there as well.
  Reply("io_endbattle_demo", Json{{"box", R"({"type":1})"}, {"coin", 3'000'000'000LL}});
  EXPECT_EQ(tutorial->coin, 3'000'000'000LL);
}

TEST_F(Rosters, ChestTypeOfABattleRewardReadsAsEveryReplyNumber) {
  auto* gm = Add<GameManager>();
  eng::GameObject* car = world.CreateObject("car");
  auto* attacked = car->AddComponent<PlayerAttackedManager>();
  gm->pPlayer = car;
  // The type follows the number rules of the other replies: numeric text is read, 2.7 is cut to 2,
  // 1e10 clamps, and flags or texts such as "3x" give 0. The last row nests 100,000 lists.
  const struct {
    std::string box;
    int type;
  } cases[] = {
      {R"({"type":"3"})", 3},
      {R"({"type":2.7})", 2},
      {R"({"type":true})", 0},
      {R"({"type":"3x"})", 0},
      {R"({"type":"0x1A"})", 0},
      {R"({"type":1e10})", std::numeric_limits<int>::max()},
      {std::string(100'000, '[') + std::string(100'000, ']'), -5},  // refused: the type is kept
  };
  for (const auto& c : cases) {
    // No case converts to -5, so finding it afterwards means that the type was not written.
    attacked->typeBox = -5;
    Reply("endbattle", Json{{"box", c.box}, {"coin", 1}});
    // Only the first 20 characters are printed, as one of the texts is 200,000 long.
    EXPECT_EQ(attacked->typeBox, c.type) << c.box.substr(0, 20);
  }
}

TEST_F(Rosters, JoinedLobbyRoomId) {
  Open<UIcontrol>("menu/ui_control.json");
  auto* mode = Add<ChoosePlayMode>();
  constexpr const char* kLobby = "CanvasMenu/CanvasMainMenu/Matches";
  // The room of the lobby after the reply; none when the lobby stays closed.
  const auto joined = [&](const char* what) -> std::optional<int> {
    // Closed before each reply, so an open lobby afterwards is the work of this reply alone.
    cbtest::At(world, kLobby)->SetActive(false);
    // The reply names no room; the number comes from the screens on the client.
    Reply("team_joinroom", Json::object());
    world.Step(0.02f);  // the lobby gets its room once it is up
    Matches* lobby = Matches::instance.get();
    if (!Shown(kLobby) || !lobby) return std::nullopt;
    EXPECT_FALSE(lobby->isMaster) << what;  // only the room's creator is its master
    return lobby->roomID;
  };
  struct Case {
    std::string typed;
    std::optional<int> room;
  };
  // Spaces are trimmed and leading zeros ignored, so " 0042 " is room 42. Text that holds no
  // number opens no lobby.
  for (const Case& c : {Case{" 0042 ", 42}, Case{"abc", std::nullopt}, Case{"", std::nullopt}}) {
    mode->inputRoomId = c.typed;
    EXPECT_EQ(joined(c.typed.c_str()), c.room) << c.typed;
  }
  auto* invited = Add<InvitedRoomsList>();
  invited->roomID = 77;
  // Both screens now offer a room, and the accepted invitation (77) comes before the typed number
  // (5).
  mode->inputRoomId = "5";
  EXPECT_EQ(joined("invited"), 77);
  // Taking the invitation also hides the list, which is why the next reply falls back to 5
  // although roomID is still 77.
  EXPECT_FALSE(invited->gameObject().activeSelf());
  EXPECT_EQ(joined("the list hidden: the typed number"), 5) << "an old accepted id opens no room";
  invited->gameObject().SetActive(true);
  invited->roomID = -1;  // the list is up, but no invitation was accepted
  EXPECT_EQ(joined("no invitation"), 5);
  // A destroyed screen offers nothing; those left still decide, in order.
  invited->roomID = 77;
  world.Destroy(&invited->gameObject());
  world.Step(0.02f);
  EXPECT_EQ(joined("the list destroyed"), 5);
  // With the typed number gone as well, no room is left to enter and the lobby stays closed.
  world.Destroy(&mode->gameObject());
  world.Step(0.02f);
  EXPECT_EQ(joined("no screen left to offer a room"), std::nullopt);
}

TEST_F(Rosters, StatusIndependentAndRefusedReplies) {
  auto* launcher = Add<Launcher>();
  // Status 0 does not stop this reply: the wait still starts, with a limit of 20 where a join sets
  // 25.
  Reply("team_gobattle", Json{{"status", 0}});
  EXPECT_EQ(launcher->timeWaitStartingGameMax, 20);
  EXPECT_TRUE(launcher->routineWaitStartingGame.running());
  Reply("team_disbattle", Json{{"status", 3}});
  EXPECT_FALSE(launcher->routineWaitStartingGame.running()) << "back to the menu stops the watchdog";
  Add<GameManager>();
  // Status 0 again, and the check for the last player leaving is still made.
  Reply("leaverooms", Json{{"status", 0}, {"bot", "[]"}});
  EXPECT_EQ(Orders().lastPlayerLeftChecks.size(), 1u);
  // This client has not joined any room here, so it is no master and the order is ignored.
  Reply("io_updatebot", Json{{"bot", R"([{"action":"createbot","botId":1}])"}});
  EXPECT_TRUE(Orders().generatedBots.empty()) << "not the room's master client";
}

}  // namespace

namespace {

// The server's bot orders of a free-for-all room ("io_updatebot") are carried
// out by the room's master client alone: a client in the same room that is
// not its master creates nothing.
TEST(IoUpdateBot, OnlyTheRoomsMasterClientCreatesTheBots) {
  cbtest::BotOrdersRecorder::Install();
  plat::room::testkit::RoomClients room(2);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("7"));
  for (int i = 0; i < 2; ++i) {
    // The body runs with the world of client i, so each client gets its own uid, message catalogue
    // and managers. Both are set up alike; being master is the only difference the test relies on.
    room.On(i, [&](eng::World& world, plat::room::RoomClient&) {
      eng::Log::SetEnabled(false);
      *NetwowkData::uid = "u" + std::to_string(i);
      OSNet::NetManager::Instance().LoadEvents();
      // The live connection manager, not started: no connection is opened.
      NetwowkData::instance_ = world.CreateObject("NetwowkData")->AddComponent<NetwowkData>();
      world.CreateObject("GameManager")->AddComponent<GameManager>();
    });
  }
  struct Case {
    int client;
    bool master;
    std::size_t bots;
  };
  for (const Case& c : {Case{0, true, 1}, Case{1, false, 0}}) {
    SCOPED_TRACE(c.client);
    // Set from inside the callback, because a failed ASSERT there leaves only the callback, not
    // the test.
    std::size_t bots = 0;
    room.On(c.client, [&](eng::World&, plat::room::RoomClient& client) {
      ASSERT_TRUE(client.InRoom());
      EXPECT_EQ(client.IsMasterClient(), c.master);
      OSNet::NetManager::Instance().HandleEvent("io_updatebot",
                                                Json{{"status", 1}, {"bot", R"([{"action":"createbot","botId":1}])"}});
      // Read while this client is the active one: client 1 has to see 0 even though client 0 has
      // just created a bot.
      bots = Orders().generatedBots.size();
    });
    EXPECT_EQ(bots, c.bots);
  }
  cbtest::BotOrdersRecorder::Restore();
}

// Every server message class, each with its own event and one instance; an
// event name finds the class that receives it.
TEST(ServerCatalogue, EachClassHasItsOwnEvent) {
  std::set<std::string> names;
  std::map<std::string, std::string> classOf;
  for (const auto& type : OSNet::ServerMessageClasses()) {
    // An instance is needed because the event name is asked of the message, while the class name
    // stands in the type entry.
    auto message = type.create();
    // insert and emplace report false for a key that is already present, so a class or an event
    // listed twice fails here and names the culprit.
    EXPECT_TRUE(names.insert(std::string(type.className)).second) << type.className;
    EXPECT_TRUE(classOf.emplace(message->GetEvent(), type.className).second) << message->GetEvent();
  }
  const std::pair<const char*, const char*> lookups[] = {
      {"friend", "SCFriend"},          {"acceptfriend", "SCAcceptFriend"},
      {"garage", "SCGarage"},          {"purchasepack", "SCPurchasePack"},
      {"car_profile", "SCCarProfile"}, {"boxlist", "SCBoxList"}};
  // An event without a class yields an empty string from the map, which fails the comparison.
  for (const auto& [event, className] : lookups) EXPECT_EQ(classOf[event], className) << event;
}

}  // namespace

}  // namespace sc_match_test
