// The match manager and the room: a new master announces itself and takes
// over the bots, the hand-over on pause and resume, the all-players-loaded
// check and leaving a free-for-all room.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "bots/sync_attribute_bot.hpp"
#include "match/player_data.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace game_manager_room_test {

namespace {

using namespace gmtest;

const std::vector<std::string> kHandOver = {"setroommaster", "switch_master", "reject_master", "accept_master",
                                            "io_leaveroom"};

bool InRoom(Room& room, int i) {
  return room.room.Get<bool>(i, [](eng::World&, RoomClient& c) { return c.InRoom(); });
}

// The master leaves: the next master reports itself and rebuilds its bot
// lists from the scene, keeping the ids of the bots whose profile is ready.
TEST(GameManagerRoom, ANewMasterReportsItselfAndReCollectsTheRoomsBots) {
  Room room(3);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("9"));
  for (int i = 0; i < 3; ++i)
    room.On(i, [i](eng::World& w, RoomClient&) {
      SignIn(w, i, 0, {3}, 9);
      BuildMatch(w, {ModeType::IO, {0, 10}});
    });
  room.On(0, [](eng::World&, RoomClient&) {
    Manager()->GenerateBots(0, Bot(4, -1, {2}), false);
    Manager()->GenerateBots(0, Bot(9, -1, {3}), false);
  });
  ASSERT_TRUE(room.room.StepUntil(
      [&] { return room.room.Get<std::size_t>(1, [](eng::World& w, RoomClient&) { return BotCars(w).size(); }) == 2; },
      20));
  // Client 1 has the first bot's record; the second one's has not arrived
  // (its attribute records are read no further).
  room.On(1, [](eng::World& w, RoomClient&) {
    auto* profile = BotCars(w)[0]->GetComponent<ProfileBotController>();
    profile->Bot = Bot(4, -1, {2});
    profile->isReady = true;
    eng::GameObject* second = BotCars(w)[1];
    if (auto* sync = second->GetComponent<SyncAttributeBot>())
      sync->onceReceiveProfile = sync->onceReceiveListCar = true;
    second->GetComponent<ProfileBotController>()->isReady = false;
  });
  room.On(0, [](eng::World&, RoomClient& c) { c.LeaveRoom(true); });
  ASSERT_TRUE(room.room.StepUntil(
      [&] { return room.room.Get<bool>(1, [](eng::World&, RoomClient& c) { return c.IsMasterClient(); }); }, 40));
  room.room.Step(2);
  EXPECT_EQ(room.Sent(1, "setroommaster"), (std::vector<Json>{{{"uid", "user-1"}}}));
  EXPECT_TRUE(room.Sent(2, "setroommaster").empty());
  room.On(1, [](eng::World&, RoomClient&) {
    EXPECT_EQ(Manager()->botsInGame.size(), 2u);
    EXPECT_EQ(Manager()->listIDBotsInGame, std::vector<int>{4});
  });
}

// A pause hands the role over through the game server; a return within 20 s
// takes it back, a later one leaves the room.
TEST(GameManagerRoom, APauseOffersTheMasterRoleAndALongOneLeavesTheRoom) {
  using namespace std::chrono;
  struct Case {
    const char* name;
    int client;
    int seconds;
    std::vector<std::string> events;
    bool staysInRoom;
  };
  for (const Case& c : {Case{"master, 15 s", 0, 15, {"switch_master", "accept_master"}, true},
                        Case{"other player, 15 s", 1, 15, {"reject_master", "accept_master"}, true},
                        Case{"master, 25 s", 0, 25, {"switch_master"}, false}}) {
    SCOPED_TRACE(c.name);
    Room room(2);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    // 10:00:50 on the wall clock; the pause runs across the minute.
    auto now = std::make_shared<system_clock::time_point>(sys_days{2026y / 3 / 1} + hours(10) + seconds(50));
    room.On(c.client, [&](eng::World& w, RoomClient&) {
      w.clock().wallClock = [now] { return *now; };
      SignIn(w, c.client, 0, {3}, 9);
      BuildMatch(w, {ModeType::IO});
    });
    room.room.Step(2);
    room.On(c.client, [&](eng::World& w, RoomClient&) {
      w.SetApplicationPause(true);
      EXPECT_TRUE(Manager()->isSleep);
      *now += seconds(c.seconds);
      w.SetApplicationPause(false);
      EXPECT_FALSE(Manager()->isSleep);
    });
    room.room.Step(4);
    EXPECT_EQ(room.Names(c.client, kHandOver), c.events);
    EXPECT_EQ(InRoom(room, c.client), c.staysInRoom);
  }
}

TEST(GameManagerRoom, AllPlayersOnGameOnlyWhenEveryOtherPlayerLoadedTheMatch) {
  Room room(3);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("9"));
  room.On(2, [](eng::World& w, RoomClient&) {
    SignIn(w, 2);
    *NetwowkData::uid = "c";
    BuildMatch(w, {ModeType::TUTORIAL});
  });
  const auto check = [&] {
    return room.room.Get<std::pair<bool, std::string>>(2, [](eng::World&, RoomClient& c) {
      // The own player's flag is never looked at.
      c.SetCustomProperties({{"OnGame", false}});
      std::string ids;
      const bool ready = Manager()->CheckPlayersOnGameAll(ids);
      return std::make_pair(ready, ids);
    });
  };
  struct Step {
    int client;
    plat::room::Properties props;
    std::pair<bool, std::string> want;
  };
  for (const Step& s : {Step{0, {{"uid", std::string("a")}, {"OnGame", true}}, {false, "[a,"}},
                        Step{1, {{"uid", std::string("b")}, {"OnGame", false}}, {false, "[a,"}},
                        Step{1, {{"OnGame", true}}, {true, "[a,b,c]"}}}) {
    room.On(s.client, [&](eng::World&, RoomClient& c) { c.SetCustomProperties(s.props); });
    room.room.Step(3);
    EXPECT_EQ(check(), s.want);
  }
  // Alone in the room: only the own id.
  for (int i = 0; i < 2; ++i) room.On(i, [](eng::World&, RoomClient& c) { c.LeaveRoom(); });
  room.room.Step(6);
  EXPECT_EQ(check(), (std::pair<bool, std::string>{true, "[c]"}));
}

TEST(GameManagerRoom, LeavingAFreeForAllRoomReportsOnlyTheLastPlayer) {
  struct Case {
    const char* name;
    int players;
    float timeOut;
    bool lastOut;
    std::vector<Json> reports;
  };
  for (const Case& c :
       {Case{"two players", 2, 40, false, {}},
        Case{"alone as master", 1, 0, true, {{{"uid", "user-0"}, {"leaveUid", "user-0"}, {"roomId", 9}}}}}) {
    SCOPED_TRACE(c.name);
    Room room(c.players);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    room.On(0, [](eng::World& w, RoomClient&) {
      SignIn(w, 0, 0, {3}, 9);
      BuildMatch(w, {ModeType::IO});
    });
    room.room.Step(2);
    room.On(0, [](eng::World&, RoomClient&) { Manager()->LeaveRoom(true); });
    room.room.Step(4);
    EXPECT_EQ(room.Sent(0, "io_leaveroom"), c.reports);
    EXPECT_FALSE(InRoom(room, 0));
    room.On(0, [&](eng::World&, RoomClient&) {
      EXPECT_FLOAT_EQ(Manager()->timeOut, c.timeOut);
      EXPECT_EQ(Manager()->isLastOut, c.lastOut);
    });
  }
}

// The master reports a departed player by mode; the others only refresh.
TEST(GameManagerRoom, TheMasterReportsAPlayerWhoLeft) {
  struct Case {
    ModeType mode;
    const char* event;
    Json report;
    int teamOut;
  };
  for (const Case& c :
       {Case{ModeType::IO, "io_leaveroom", {{"uid", "user-0"}, {"leaveUid", "gone"}, {"roomId", 9}}, -1},
        Case{ModeType::TEAM,
             "team_leavebattle",
             {{"uid", "user-0"}, {"leaveUid", "gone"}, {"battleId", 77}, {"carList", ""}},
             1}}) {
    SCOPED_TRACE(c.event);
    Room room(3);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    for (int i = 0; i < 2; ++i)
      room.On(i, [&, i](eng::World& w, RoomClient&) {
        SignIn(w, i, 0, {3}, 9);
        w.CreateObject("PlayerData")->AddComponent<PlayerData>();
        BuildMatch(w, {c.mode});
      });
    room.On(2, [](eng::World&, RoomClient& c) {
      c.SetCustomProperties({{"uid", std::string("gone")}, {"teamID", std::int32_t{1}}});
    });
    room.room.Step(3);
    room.On(2, [](eng::World&, RoomClient& c) { c.LeaveRoom(); });
    room.room.Step(4);
    EXPECT_EQ(room.Sent(0, c.event), std::vector<Json>{c.report});
    EXPECT_TRUE(room.Sent(1, c.event).empty());
    room.On(0, [&](eng::World&, RoomClient&) {
      EXPECT_EQ(Manager()->teamIDPlayerOut, c.teamOut);
      const auto& left = PlayerData::instance->lstUidLeaveRoom;
      EXPECT_EQ(left, c.mode == ModeType::TEAM ? std::vector<std::string>{"gone"} : std::vector<std::string>{});
    });
  }
}

// A departing master is reported by the next one, whichever of the room's
// two notices ("player left", "master changed") comes first: the room names
// the new master only after the departure, or the master handed its role
// over before it left. Only the new master reports, once.
TEST(GameManagerRoom, TheNextMasterReportsTheMasterWhoLeftInEitherOrderOfTheNotices) {
  struct Case {
    ModeType mode;
    bool handedOverFirst;
    const char* event;
    Json report;
  };
  const Json ioReport = {{"uid", "user-1"}, {"leaveUid", "user-0"}, {"roomId", 9}};
  const Json teamReport = {{"uid", "user-1"}, {"leaveUid", "user-0"}, {"battleId", 77}, {"carList", ""}};
  for (const Case& c :
       {Case{ModeType::IO, false, "io_leaveroom", ioReport}, Case{ModeType::IO, true, "io_leaveroom", ioReport},
        Case{ModeType::TEAM, false, "team_leavebattle", teamReport},
        Case{ModeType::TEAM, true, "team_leavebattle", teamReport}}) {
    SCOPED_TRACE(std::string(c.event) + (c.handedOverFirst ? ", handed over first" : ", left first"));
    Room room(4);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    for (int i = 0; i < 4; ++i)
      room.On(i, [&, i](eng::World& w, RoomClient&) {
        SignIn(w, i, 0, {3}, 9);
        w.CreateObject("PlayerData")->AddComponent<PlayerData>();
        BuildMatch(w, {c.mode});
      });
    room.room.Step(3);
    const auto isMaster = [&](int i) {
      return room.room.Get<bool>(i, [](eng::World&, RoomClient& rc) { return rc.IsMasterClient(); });
    };
    ASSERT_TRUE(isMaster(0));
    if (c.handedOverFirst) {
      room.On(0, [](eng::World&, RoomClient& rc) { rc.SetMasterClient(*rc.PlayerList()[1]); });
      ASSERT_TRUE(room.room.StepUntil([&] { return isMaster(1); }, 20));
    }
    room.On(0, [](eng::World&, RoomClient& rc) { rc.LeaveRoom(true); });
    ASSERT_TRUE(room.room.StepUntil([&] { return isMaster(1) && !InRoom(room, 0); }, 20));
    room.room.Step(3);
    EXPECT_EQ(room.Sent(1, c.event), std::vector<Json>{c.report});
    for (const int i : {0, 2, 3}) EXPECT_TRUE(room.Sent(i, c.event).empty()) << "client " << i;
    room.On(1, [&](eng::World&, RoomClient&) {
      EXPECT_EQ(Manager()->teamIDPlayerOut, c.mode == ModeType::TEAM ? 0 : -1);
      const auto& left = PlayerData::instance->lstUidLeaveRoom;
      EXPECT_EQ(left, c.mode == ModeType::TEAM ? std::vector<std::string>{"user-0"} : std::vector<std::string>{});
    });
  }
}

// The server's bots for a departed player are acted on, unless this client
// already left the free-for-all room as its last player.
TEST(GameManagerRoom, BotsForARoomLeftAsItsLastPlayerAreIgnored) {
  for (const bool leftLast : {false, true}) {
    SCOPED_TRACE(leftLast);
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    room.On(0, [](eng::World& w, RoomClient&) {
      SignIn(w, 0, 0, {3}, 9);
      BuildMatch(w, {ModeType::IO});
    });
    room.room.Step(2);
    room.On(0, [&](eng::World&, RoomClient&) {
      if (leftLast) Manager()->LeaveRoom(false);
      Manager()->PhotonCheckLastPlayerLeft(R"([{"action":"createbot","botId":3}])", false);
    });
    room.room.Step(2);
    EXPECT_EQ(room.Sent(0, "car_info_bot").size(), leftLast ? 0u : 1u);
  }
}

}  // namespace

}  // namespace game_manager_room_test
