// The stand-in server's default answers to the match requests, sent through
// the client's own request classes and decoded by its own reply classes: every
// answer arrives with status 1, decodes without a failure, and carries the
// fields the match roads read.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/messages/sc_match.hpp"
#include "net/net_manager.hpp"
#include "tests/support/stand_in_server.hpp"

namespace match_replies_test {

namespace {

using Json = nlohmann::json;
using OSNet::NetManager;

// What the earlier answers gave the later requests.
struct Road {
  std::string uid = "u-road-1";
  // The three ids start at -1, a value the checks below reject, and are filled in by the room and
  // battle answers before a later request sends them.
  int roomId = -1;
  int teamRoomId = -1;
  int battleId = -1;
};

// Finds the one registered instance for the event and casts it to the class the test expects. It
// throws both when nothing is registered and when the instance is of another class, since
// dynamic_cast gives null in either case. The reference points at a reused object, so a later
// answer to the same event changes what it shows.
template <class T>
T& Reply(const char* event) {
  auto* message = dynamic_cast<T*>(NetManager::Instance().Registered(event));
  if (!message) throw std::runtime_error(std::string("no reply class for ") + event);
  return *message;
}

// Throws on text that is not JSON, so an unreadable field ends the test instead of passing as an
// empty value.
Json Parsed(const rec::Text& text) { return Json::parse(rec::TextString(text)); }

// Runs the real NetManager against a local server. The reply objects live in the manager, so Reply
// and Await are only of use between SetUp and TearDown.
class MatchReplies : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the reply instances that Await and Reply look up. It comes before Start so that
    // they exist when the first answer arrives.
    NetManager::Instance().LoadEvents();
    // Collects the reports of events that failed to decode or whose handler threw. The tests
    // expect this list to stay empty, so a bad field shows up even if no check reads it.
    NetManager::Instance().OnException = [this](std::string_view what) { failures.emplace_back(what); };
    NetManager::Instance().Start(server.Url());
  }
  // Ends the connection while the server and the failures list, which the OnException callback
  // writes to, are still alive; the members are destroyed only after TearDown.
  void TearDown() override { NetManager::Destroy(); }

  // Sends, then dispatches until `event` has been handled (its status set)
  // and, when given, `until` holds (an earlier push of the same event may
  // come first).
  bool Await(const char* event, const std::function<void()>& send, const std::function<bool()>& until = {}) {
    OSNet::SCMessage* reply = NetManager::Instance().Registered(event);
    if (!reply) return false;
    // The reply object is reused, so the status of an earlier answer would look like a new one.
    // The mark is set before the request goes out, and any answer that carries a status, 0 for a
    // refusal included, replaces it.
    reply->status = -1;
    send();
    // The status is tested first, so `until` does not read the reply's fields before an answer has
    // been handled in this wait.
    const auto done = [&] { return reply->status != -1 && (!until || until()); };
    // The limit only bounds a failing run; a good one leaves the loop as soon as the answer is
    // handled. A steady clock keeps changes of the system time out of it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      // Incoming events are handled inside this call, so the loop has to keep making it; sleeping
      // alone would never change the status.
      NetManager::Instance().DispatchEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks again instead of assuming a timeout, so an answer handled in the last pass still
    // counts.
    return done();
  }

  // Declared first, so it is built before the server and destroyed after it.
  eng::World world;
  cbtest::StandInServer server{cbtest::StrictOptions()};
  std::vector<std::string> failures;
};

// One request with the event that answers it. Send reads the Road and check may write to it, which
// is how ids travel from one case to the next.
struct Case {
  const char* name;
  // May differ from the request's own event: a request can be judged by a push that follows it, as
  // io_startbattle is by io_updatebot.
  const char* reply;  // the event that answers
  std::function<void(const Road&)> send;
  // May be empty when the status alone is of interest; the loop tests for that before calling.
  std::function<void(Road&)> check;  // reads the decoded reply
  std::function<bool()> until = {};  // the reply awaited, when pushes of its event come first
};

TEST_F(MatchReplies, EveryMatchRequestIsAnsweredWithWhatItsRoadReads) {
  using namespace OSNet;
  // The order matters. Later cases use the room and battle ids of earlier ones and rely on who has
  // joined or left by then, so a case moved or removed can break those after it.
  const std::vector<Case> cases = {
      {"io_joinroom gives a room", "io_joinroom",
       [](const Road& r) {
         CSIoJoinRoom{r.uid, 2, "asia"}.Send();
       },
       [](Road& r) {
         // Kept for the confirm, start, sync, leave and end requests further down.
         r.roomId = Reply<SCIoJoinRoom>("io_joinroom").roomId;
         EXPECT_GT(r.roomId, 0);
       }},
      {"io_joinroom_confirm",
       "io_joinroom_confirm",
       [](const Road& r) {
         CSIoJoinRoomConfirm{r.uid, r.roomId, 1}.Send();
       },
       {}},
      {"io_startbattle is followed by the room's bots", "io_updatebot",
       [](const Road& r) {
         CSIoStartBattle{r.uid, r.roomId}.Send();
       },
       [](Road&) {
         const Json bots = Parsed(Reply<SCIoUpdateBot>("io_updatebot").bot);
         ASSERT_TRUE(bots.is_array());
         EXPECT_EQ(bots.size(), 3u);  // a lone player has three opponents
         for (const auto& bot : bots) {
           EXPECT_EQ(bot.at("action"), "createbot");
           EXPECT_GT(bot.at("botId").get<int>(), 0);
           EXPECT_FALSE(bot.at("name").get<std::string>().empty());
           EXPECT_FALSE(bot.at("carList").empty());
         }
       }},
      {"io_syncbattle",
       "io_syncbattle",
       [](const Road& r) {
         // The player list is JSON in a string, with the uid in quotes: for u-road-1 it reads
         // ["u-road-1"].
         CSIoSyncBattle{r.uid, r.roomId, 1, "[\"" + r.uid + "\"]", "[1,2,3]"}.Send();
       },
       {}},
      {"ping_master",
       "ping_master",
       [](const Road& r) {
         CSPingMaster{r.uid, 1}.Send();
       },
       {}},
      {"setroommaster", "setroommaster", [](const Road& r) { CSSetRoomMaster{r.uid}.Send(); }, {}},
      {"switch_master alone keeps the role", "switch_master", [](const Road& r) { CSSwitchMaster{r.uid}.Send(); },
       [](Road& r) { EXPECT_EQ(rec::TextString(Reply<SCSwitchMaster>("switch_master").masterUid), r.uid); }},
      {"reject_master", "reject_master", [](const Road& r) { CSRejectMaster{r.uid}.Send(); },
       [](Road& r) { EXPECT_EQ(rec::TextString(Reply<SCRejectMaster>("reject_master").uid), r.uid); }},
      {"accept_master", "accept_master", [](const Road& r) { CSAcceptMaster{r.uid}.Send(); }, {}},
      {"updatebot",
       "updatebot",
       [](const Road& r) {
         CSUpdateBot{r.uid, r.roomId, R"([{"action":"createbot","botId":1}])"}.Send();
       },
       {}},
      {"car_info_bot names each bot's cars", "car_info_bot",
       [](const Road& r) {
         // One bot with a car and one with none, so the check can tell an empty carInfo list from
         // a missing entry.
         CSCarInfoBot{r.uid, R"([{"botId":7,"carList":[{"carId":3,"star":2}]},{"botId":8,"carList":[]}])"}.Send();
       },
       [](Road&) {
         const Json car = Parsed(Reply<SCCarInfoBot>("car_info_bot").car);
         ASSERT_EQ(car.size(), 2u);
         EXPECT_EQ(car[0].at("botId"), 7);
         // at() throws if the key is missing, while [] on a const Json requires the key to exist.
         // The checked access therefore comes first and the plain one follows.
         ASSERT_EQ(car[0].at("carInfo").size(), 1u);
         EXPECT_EQ(car[0]["carInfo"][0].at("carId"), 3);
         EXPECT_GT(car[0]["carInfo"][0].at("profile").at("hp").get<int>(), 0);
         EXPECT_TRUE(car[1].at("carInfo").empty());
       }},
      {"car_info_player names the player's car", "car_info_player",
       [](const Road& r) {
         CSCarInfoPlayer{r.uid, R"([{"uId":"u-other","carList":[{"carId":5,"star":1}]}])"}.Send();
       },
       [](Road&) {
         const Json car = Parsed(Reply<SCCarInfoPlayer>("car_info_player").car);
         ASSERT_EQ(car.size(), 1u);
         EXPECT_EQ(car[0].at("uId"), "u-other");
         EXPECT_EQ(car[0].at("carInfo").at(0).at("carId"), 5);
         EXPECT_TRUE(car[0]["carInfo"][0].at("skills").is_array());
       }},
      {"io_leaveroom of another player brings a bot", "leaverooms",
       [](const Road& r) {
         // The second uid names who leaves. Because it is not the sender, the answer awaited is
         // leaverooms with a substitute bot; the next case names the sender and awaits
         // io_leaveroom.
         CSIoLeaveRoom{r.uid, "u-gone", r.roomId}.Send();
       },
       [](Road&) {
         const Json bots = Parsed(Reply<SCLeaveRooms>("leaverooms").bot);
         ASSERT_EQ(bots.size(), 1u);
         EXPECT_EQ(bots[0].at("action"), "createbot");
       }},
      {"io_leaveroom of the own player",
       "io_leaveroom",
       [](const Road& r) {
         CSIoLeaveRoom{r.uid, r.uid, r.roomId}.Send();
       },
       {}},
      {"team_createroom gives a room", "team_createroom",
       [](const Road& r) {
         CSTeamCreateRoom{r.uid, "asia"}.Send();
       },
       [](Road& r) {
         r.teamRoomId = Reply<SCTeamCreateRoom>("team_createroom").roomId;
         // Zero is accepted here, unlike for the free-for-all room above; only a negative id
         // fails.
         EXPECT_GE(r.teamRoomId, 0);
       }},
      {"team_joinroom of that room",
       "team_joinroom",
       [](const Road& r) {
         // This player stays in the room. The battle rosters below count on u-road-1 and u-road-2
         // being its two members.
         CSTeamJoinRoom{"u-road-2", r.teamRoomId, "asia"}.Send();
       },
       {}},
      {"team_joinroom tells the room's news", "team_roomstatus",
       [](const Road& r) {
         // The join before this one may have left a room status with two players still to be
         // handled. The last entry of this case therefore waits until the list holds three.
         CSTeamJoinRoom{"u-road-3", r.teamRoomId, "asia"}.Send();
       },
       [](Road& r) {
         const Json players = Parsed(Reply<SCTeamRoomStatus>("team_roomstatus").players);
         ASSERT_EQ(players.size(), 3u);
         // The list is in joining order, so the creator is first, marked as owner, and the
         // newcomer is at index 2.
         EXPECT_EQ(players[0].at("uid"), r.uid);
         EXPECT_EQ(players[0].at("isOwner"), true);
         EXPECT_EQ(players[2].at("uid"), "u-road-3");
         EXPECT_EQ(players[2].at("status"), 0);
         EXPECT_TRUE(players[2].at("carList").is_array());
       },
       [] { return Parsed(Reply<SCTeamRoomStatus>("team_roomstatus").players).size() == 3; }},
      {"team_leaveroom",
       "team_leaveroom",
       [](const Road& r) {
         // Brings the room back to two players. It also leaves u-road-3 outside the room, as the
         // invitation two cases on needs.
         CSTeamLeaveRoom{"u-road-3", r.teamRoomId}.Send();
       },
       {}},
      {"team_friendlist", "team_friendlist",
       [](const Road& r) {
         CSTeamFriendList{r.uid, r.teamRoomId}.Send();
       },
       [](Road&) { EXPECT_TRUE(Parsed(Reply<SCTeamFriendList>("team_friendlist").friendList).is_array()); }},
      {"inviteplay names the friend (online, out of the room)", "inviteplay",
       [](const Road& r) {
         CSInvitePlay{r.uid, "u-road-3", r.teamRoomId}.Send();
       },
       [](Road&) { EXPECT_EQ(rec::TextString(Reply<SCInvitePlay>("inviteplay").uId), "u-road-3"); }},
      {"invitelist", "invitelist", [](const Road& r) { CSInviteList{r.uid}.Send(); },
       [](Road&) { EXPECT_TRUE(Parsed(Reply<SCInviteList>("invitelist").inviteList).is_array()); }},
      {"team_kickuser",
       "team_kickuser",
       [](const Road& r) {
         // Names a uid that never joined, so the request is answered but the two members stay for
         // the battle.
         CSTeamKickUser{r.uid, r.teamRoomId, "u-none"}.Send();
       },
       {}},
      {"room_region of that room", "room_region",
       [](const Road& r) {
         CSRoomRegion{r.uid, 2, r.teamRoomId}.Send();
       },
       [](Road&) { EXPECT_EQ(rec::TextString(Reply<SCRoomRegion>("room_region").region), "asia"); }},
      {"team_selectcar",
       "team_selectcar",
       [](const Road& r) {
         CSTeamSelectCar{r.uid, r.teamRoomId, "[1]"}.Send();
       },
       {}},
      {"team_ready",
       "team_ready",
       [](const Road& r) {
         CSTeamReady{"u-road-2", r.teamRoomId, "[2]"}.Send();
       },
       {}},
      {"team_findbattle",
       "team_findbattle",
       [](const Road& r) {
         CSTeamFindBattle{r.uid, r.teamRoomId}.Send();
       },
       {}},
      {"team_findbattle is followed by both rosters", "team_joinbattle",
       [](const Road& r) {
         // The request is sent again because a case awaits a single event: the case before took
         // the direct answer, this one takes the roster push.
         CSTeamFindBattle{r.uid, r.teamRoomId}.Send();
       },
       [](Road& r) {
         auto& joined = Reply<SCTeamJoinBattle>("team_joinbattle");
         // Kept for the ready, leave and end requests that follow.
         r.battleId = joined.battleId;
         EXPECT_GE(r.battleId, 0);
         const Json teams = Parsed(joined.teamList);
         const Json& a = teams.at("teamA");
         ASSERT_EQ(a.at("players").size(), 2u);
         EXPECT_EQ(a["players"][0].at("uId"), r.uid);
         EXPECT_EQ(a["players"][1].at("uId"), "u-road-2");
         EXPECT_EQ(a.at("bot").size(), 1u);  // three places a side
         EXPECT_TRUE(teams.at("teamB").at("players").empty());
         // Nobody joined the other side, so bots take all its places: 0 players and 3 bots against
         // 2 players and 1 bot.
         EXPECT_EQ(teams["teamB"].at("bot").size(), 3u);
         EXPECT_EQ(teams.at("region"), "asia");
       }},
      {"team_battleisready restarts the start wait",
       "team_gobattle",
       [](const Road& r) {
         CSTeamBattleIsReady{r.uid, r.battleId, "[" + r.uid + "]"}.Send();
       },
       {}},
      {"team_battleisready is followed by the same rosters", "team_updatebattle",
       [](const Road& r) {
         CSTeamBattleIsReady{r.uid, r.battleId, "[" + r.uid + "]"}.Send();
       },
       [](Road& r) {
         auto& updated = Reply<SCTeamUpdateBattle>("team_updatebattle");
         EXPECT_EQ(updated.battleId, r.battleId);
         EXPECT_EQ(Parsed(updated.teamList).at("teamA").at("players").size(), 2u);
       }},
      {"team_leavebattle of another player brings a team bot", "team_leavebattle",
       [](const Road& r) {
         // The sender reports that u-road-2 has gone, so one place in team A falls empty and the
         // check expects one bot for it.
         CSTeamLeaveBattle{r.uid, "u-road-2", r.battleId, ""}.Send();
       },
       [](Road&) {
         const Json bots = Parsed(Reply<SCTeamLeaveBattle>("team_leavebattle").bot);
         EXPECT_EQ(bots.at("teamA").at("bot").size(), 1u);
       }},
      {"team_endbattle", "team_endbattle",
       [](const Road& r) { CSTeamEndBattle{r.uid, r.battleId, 1, "[]", false, false}.Send(); },
       [](Road&) { EXPECT_GT(Reply<SCTeamEndBattle>("team_endbattle").coin, 0); }},
      {"team_disbattle", "team_disbattle", [](const Road& r) { CSTeamDisBattle{r.uid}.Send(); }, {}},
      {"io_endgame",
       "io_endgame",
       [](const Road& r) {
         CSIoEndGame{r.uid, r.roomId}.Send();
       },
       {}},
      {"endbattle", "endbattle",
       [](const Road& r) { CSEndBattle{r.uid, 2, r.roomId, 10, 0, 0, 0, 0, 0, 1, 0, 60}.Send(); },
       [](Road&) { EXPECT_GT(Reply<SCEndBattle>("endbattle").coin, 0); }},
      {"respawn",
       "respawn",
       [](const Road& r) {
         CSRespawn{r.uid, 1}.Send();
       },
       {}},
      {"io_endbattle_demo",
       "io_endbattle_demo",
       [](const Road& r) {
         CSIoEndBattleDemo{r.uid, 1}.Send();
       },
       {}},
  };

  Road road;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stops the whole test when no answer comes, since the cases after it may need an id this one
    // should have stored.
    ASSERT_TRUE(Await(
        c.reply, [&] { c.send(road); }, c.until))
        << "no " << c.reply;
    // Await is content with any status but -1, so a refusal with status 0 is caught here.
    EXPECT_EQ(NetManager::Instance().Registered(c.reply)->status, 1);
    // An ASSERT inside a check returns from that lambda only; the loop then goes on with the next
    // case.
    if (c.check) c.check(road);
    // The list is not cleared between cases, so one report also fails the cases after it. The
    // first trace printed is the one to look at.
    EXPECT_EQ(failures, std::vector<std::string>{});
  }
}

// A car list that names no bot, or is no list, is refused with no cars.
TEST_F(MatchReplies, ACarInfoBotNamingNoBotIsRefused) {
  using namespace OSNet;
  // The first is not JSON at all, the second is a valid list without entries; both must end in the
  // same refusal.
  for (const char* list : {"not a list", "[]"}) {
    SCOPED_TRACE(list);
    ASSERT_TRUE(Await("car_info_bot", [&] { CSCarInfoBot{"u-road-1", list}.Send(); }));
    const auto& reply = Reply<SCCarInfoBot>("car_info_bot");
    // A refusal is still an answer: status 0 differs from the -1 set by Await, so the wait ends
    // normally.
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(rec::TextString(reply.car), "");
    EXPECT_EQ(failures, std::vector<std::string>{});
  }
}

// Players asking one after another share a room until it is full.
TEST_F(MatchReplies, FreeForAllRoomsFillToFourThenANewOneOpens) {
  std::vector<int> rooms;
  // Players 0 to 3 fill the first room, and player 4 is the one who no longer fits.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Await("io_joinroom", [&] { OSNet::CSIoJoinRoom{"u-fill-" + std::to_string(i), 1, "fill"}.Send(); }));
    rooms.push_back(Reply<OSNet::SCIoJoinRoom>("io_joinroom").roomId);
  }
  EXPECT_EQ(rooms[1], rooms[0]);
  EXPECT_EQ(rooms[3], rooms[0]);
  EXPECT_NE(rooms[4], rooms[0]);

  // Two players in the room: the master's hand-over names the other one, and
  // the bots fill only the two empty places.
  ASSERT_TRUE(Await("switch_master", [] { OSNet::CSSwitchMaster{"u-fill-4"}.Send(); }));
  // Alone in the new room, the player has nobody to hand over to and is named again.
  EXPECT_EQ(rec::TextString(Reply<OSNet::SCSwitchMaster>("switch_master").masterUid), "u-fill-4");
  ASSERT_TRUE(Await("io_joinroom", [] { OSNet::CSIoJoinRoom{"u-fill-5", 1, "fill"}.Send(); }));
  ASSERT_TRUE(Await("switch_master", [] { OSNet::CSSwitchMaster{"u-fill-4"}.Send(); }));
  EXPECT_EQ(rec::TextString(Reply<OSNet::SCSwitchMaster>("switch_master").masterUid), "u-fill-5");
  // Both u-fill-4 and u-fill-5 are in rooms[4] by now, so 4 places less 2 players leaves 2 bots.
  ASSERT_TRUE(Await("io_updatebot", [&] { OSNet::CSIoStartBattle{"u-fill-5", rooms[4]}.Send(); }));
  EXPECT_EQ(Parsed(Reply<OSNet::SCIoUpdateBot>("io_updatebot").bot).size(), 2u);
  EXPECT_EQ(failures, std::vector<std::string>{});
}

}  // namespace

}  // namespace match_replies_test
