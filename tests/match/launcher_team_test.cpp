// A matched team battle: the battle room joined and the team scene preloaded
// in either order before "Realdy" is set, the master client's ready report
// (everyone ready, or the ready ones at the deadline), the release of the
// preloaded scene, and a battle the client could not enter.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "match/launcher.hpp"
#include "match/matches.hpp"
#include "tests/match/launcher_fixture.hpp"

namespace launcher_team_test {

namespace {

using launchertest::Json;
using launchertest::Launchers;
using launchertest::RoomClient;

constexpr int kBattle = 77;

// Client i's connection manager, with the battle's rosters: team A and team B
// as parallel lists of display names and user ids.
void GiveRosters(Launchers& run, int i, const std::vector<std::string>& namesA, const std::vector<std::string>& idsA,
                 const std::vector<std::string>& namesB, const std::vector<std::string>& idsB) {
  run.room.On(i, [&](eng::World& w, RoomClient&) {
    eng::GameObject* object = w.CreateObject("NetwowkData");
    auto* net = object->AddComponent<NetwowkData>();
    net->SetEnabled(false);  // not started: it opens no connection
    w.DontDestroyOnLoad(object);
    NetwowkData::instance_ = net;
    const auto team = [](const std::vector<std::string>& names, const std::vector<std::string>& ids) {
      RovarkGenericInfor::RovarkTeam t;
      t.listPlayersNames = std::vector<rec::Text>(names.begin(), names.end());
      t.listPlayersIDs = std::vector<rec::Text>(ids.begin(), ids.end());
      return t;
    };
    net->teamA = team(namesA, idsA);
    net->teamB = team(namesB, idsB);
  });
}

// As the "team_joinbattle" reply does: the player count, a 25 s watchdog, the battle.
void EnterBattle(Launchers& run, int i, int players, int battle = kBattle) {
  run.With(i, [&](Launcher& l) {
    l.totalMatchPlayers = players;
    l.WaitStartingGame(25);
    l.FindRoomButton(battle, "eu");
  });
}

// Whether client `reader` sees "Realdy" true on the room player of that nickname.
bool SeesReady(Launchers& run, int reader, const std::string& nick) {
  return run.Read<bool>(reader, [&](RoomClient& c) {
    for (const auto* p : c.PlayerList()) {
      if (p->nickName != nick) continue;
      auto it = p->customProperties.find(Launcher::kReadyKey);
      const bool* ready = it == p->customProperties.end() ? nullptr : std::get_if<bool>(&it->second);
      return ready && *ready;
    }
    return false;
  });
}

template <class T>
T Field(Launchers& run, int i, T Launcher::*field) {
  T out{};
  run.With(i, [&](Launcher& l) { out = l.*field; });
  return out;
}

// Whichever of the room join and the preload completes second sets "Realdy".
TEST(LauncherTeam, TheReadyMarkFollowsBothTheJoinAndThePreloadInEitherOrder) {
  for (const bool preloadFirst : {false, true}) {
    SCOPED_TRACE(preloadFirst ? "preload first" : "join first");
    Launchers run(2);
    ASSERT_TRUE(run.room.ConnectAll());
    EnterBattle(run, 0, 2);
    ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(0); }));
    if (preloadFirst) {
      // The join's answer waits in the queue until the preload is done.
      run.room.On(1, [](eng::World&, RoomClient& c) { c.SetMessageQueueRunning(false); });
      EnterBattle(run, 1, 2);
      ASSERT_TRUE(run.room.StepUntil([&] { return Field(run, 1, &Launcher::isLoading); }, 20));
      EXPECT_FALSE(Field(run, 1, &Launcher::isJoinedRoom));
      run.room.On(1, [](eng::World&, RoomClient& c) { c.SetMessageQueueRunning(true); });
    } else {
      EnterBattle(run, 1, 2);
      ASSERT_TRUE(run.room.StepUntil([&] { return Field(run, 1, &Launcher::isJoinedRoom); }, 20));
      EXPECT_FALSE(Field(run, 1, &Launcher::isLoading));
    }
    ASSERT_TRUE(run.room.StepUntil([&] { return SeesReady(run, 0, "player1"); }, 20));
    EXPECT_TRUE(SeesReady(run, 1, "player1"));
    EXPECT_EQ(run.Read<int>(1, [](RoomClient& c) { return c.CurrentRoom()->maxPlayers; }), 6);
    EXPECT_FALSE(run.Read<bool>(1, [](RoomClient& c) { return c.CurrentRoom()->isVisible; }));
  }
}

// The master client (client 0) reports the ready players' ids, its own last:
// at once when the room is full and ready, else when the watchdog's counter
// passes 20 seconds. Rosters map display names to ids; a name listed twice
// maps to its first id.
TEST(LauncherTeam, TheMasterReportsTheReadyPlayersOnceWithItsOwnIdLast) {
  struct Case {
    const char* name;
    int players;  // of the battle; the room holds three
    std::vector<std::string> nicks;
    std::vector<std::string> namesA, idsA, namesB, idsB;
    double reportAt;  // seconds after the battle was matched, at most
    const char* playerList;
  };
  const std::vector<Case> cases = {
      {"all ready",
       3,
       {"player0", "player1", "player2"},
       {"player0", "player1"},
       {"u0", "u1"},
       {"player2"},
       {"u2"},
       3,
       "[u1,u2,u0]"},
      {"one never arrives",
       4,
       {"player0", "player1", "player2"},
       {"player0", "player1"},
       {"u0", "u1"},
       {"player2"},
       {"u2"},
       20.2,
       "[u1,u2,u0]"},
      {"a name listed twice",
       3,
       {"player0", "twin", "twin"},
       {"player0", "twin", "twin"},
       {"u0", "u1", "u2"},
       {},
       {},
       3,
       "[u1,u0]"},
      {"a name in no roster",
       3,
       {"player0", "player1", "stranger"},
       {"player0"},
       {"u0"},
       {"player1"},
       {"u1"},
       3,
       "[u1,u0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launchers run(3);
    for (int i = 0; i < 3; ++i) {
      run.room.On(i,
                  [&](eng::World&, RoomClient& client) { client.SetNickName(c.nicks[static_cast<std::size_t>(i)]); });
      GiveRosters(run, i, c.namesA, c.idsA, c.namesB, c.idsB);
    }
    ASSERT_TRUE(run.room.ConnectAll());
    const double matched = run.Now(0);
    for (int i = 0; i < 3; ++i) {
      EnterBattle(run, i, c.players);
      ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(i); }));
    }
    if (c.reportAt > 10) {
      ASSERT_TRUE(run.room.StepUntil([&] { return run.Now(0) - matched >= c.reportAt - 1; }, 1000));
      EXPECT_TRUE(run.SentOf(0, "team_battleisready").empty()) << "before the deadline";
    }
    ASSERT_TRUE(run.room.StepUntil([&] { return run.Now(0) - matched >= c.reportAt; }, 1000));
    EXPECT_EQ(run.SentOf(0, "team_battleisready"),
              (std::vector<Json>{{{"uid", "u0"}, {"battleId", kBattle}, {"playerList", c.playerList}}}));
    // The report stopped the master's watchdog and goes once.
    run.room.Step(static_cast<int>(6 / run.room.frameSeconds()));
    EXPECT_EQ(run.SentOf(0, "team_battleisready").size(), 1u);
    EXPECT_TRUE(run.Loads(0).empty());
    for (int i = 1; i < 3; ++i) EXPECT_TRUE(run.SentOf(i, "team_battleisready").empty()) << "client " << i;
  }
}

// A battle is entered once per menu visit; the go-ahead releases the preload.
TEST(LauncherTeam, ASecondBattleIsIgnoredAndTheGoAheadReleasesThePreloadedScene) {
  Launchers run(1);
  ASSERT_TRUE(run.room.ConnectAll());
  EnterBattle(run, 0, 1);
  ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(0) && Field(run, 0, &Launcher::isLoading); }, 20));
  EnterBattle(run, 0, 1, kBattle + 1);
  run.room.Step(5);
  EXPECT_EQ(run.Read<std::string>(0, [](RoomClient& c) { return c.CurrentRoom()->name; }), std::to_string(kBattle));
  EXPECT_EQ(run.room.Get<int>(0, [](eng::World&, RoomClient&) { return *Launcher::roomName; }), kBattle);
  EXPECT_TRUE(run.Loads(0).empty()) << "held back until the go-ahead";
  run.With(0, [](Launcher& l) { l.GoToTeamInGame(); });
  ASSERT_TRUE(run.room.StepUntil([&] { return run.Scene(0) == Launcher::kSceneTeam; }, 5));
}

// Matched while not connected: no join and no preload. The watchdog gives up
// the battle through the lobby and returns to the menu, unless the go-ahead
// stopped it first (which then releases nothing).
TEST(LauncherTeam, ABattleEnteredWithoutAConnection) {
  for (const bool goAhead : {false, true}) {
    SCOPED_TRACE(goAhead ? "go-ahead" : "watchdog");
    Launchers run(1);
    run.room.On(0, [](eng::World& w, RoomClient&) { w.CreateObject("Lobby")->AddComponent<Matches>()->roomID = 9; });
    EnterBattle(run, 0, 6);
    run.room.Step(20);
    EXPECT_FALSE(run.InRoom(0));
    if (goAhead) run.With(0, [](Launcher& l) { l.GoToTeamInGame(); });
    run.room.Step(static_cast<int>(26 / run.room.frameSeconds()));
    const std::vector<Json> gaveUp = goAhead ? std::vector<Json>{} : std::vector<Json>{{{"uid", "u0"}}};
    EXPECT_EQ(run.SentOf(0, "team_disbattle"), gaveUp);
    std::vector<std::string> loads, wanted;
    for (const auto& l : run.Loads(0)) loads.push_back(l.name);
    if (!goAhead) wanted.push_back(Launcher::kSceneMenu);
    EXPECT_EQ(loads, wanted);
  }
}

// A connection lost during a battle gives the battle up; the client's own
// disconnect does not.
TEST(LauncherTeam, ALostConnectionGivesTheBattleUp) {
  for (const bool lost : {true, false}) {
    SCOPED_TRACE(lost ? "lost" : "own disconnect");
    Launchers run(1);
    ASSERT_TRUE(run.room.ConnectAll());
    EnterBattle(run, 0, 6);
    ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(0); }));
    if (lost)
      run.room.Vanish(0);
    else
      run.room.On(0, [](eng::World&, RoomClient& c) { c.Disconnect(); });
    ASSERT_TRUE(run.room.StepUntil([&] { return !run.Read<bool>(0, [](RoomClient& c) { return c.IsConnected(); }); },
                                   static_cast<int>(15 / run.room.frameSeconds())));
    run.room.Step();
    const std::vector<Json> gaveUp = lost ? std::vector<Json>{{{"uid", "u0"}}} : std::vector<Json>{};
    EXPECT_EQ(run.SentOf(0, "team_disbattle"), gaveUp);
  }
}

}  // namespace

}  // namespace launcher_team_test
