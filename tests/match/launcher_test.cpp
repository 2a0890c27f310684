// The room launcher's roads into a room: free-for-all, demo and tutorial,
// team rooms by typed id, invitations in another region, the failed join, and
// the start watchdog that returns to the menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/input_field.hpp"
#include "match/choose_play_mode.hpp"
#include "match/launcher.hpp"
#include "menu/launcher_menu_link.hpp"
#include "menu/ui_control.hpp"
#include "tests/match/launcher_fixture.hpp"
#include "tests/support/screens.hpp"

namespace launcher_test {

namespace {

using launchertest::Json;
using launchertest::Launchers;
using launchertest::RoomClient;

std::vector<std::string> Names(const std::vector<launchertest::SceneLoad>& loads) {
  std::vector<std::string> names;
  for (const auto& l : loads) names.push_back(l.name);
  return names;
}

const std::vector<std::string> kNoLoad;
const std::vector<std::string> kToMenu{Launcher::kSceneMenu};
const std::vector<std::string> kToIO{Launcher::kSceneIO};

TEST(LauncherIO, TheFreeForAllRoadFromConnectToTheHeldSceneLoad) {
  Launchers run(1);
  run.With(0, [](Launcher& l) {
    Launcher::carID = 7;
    l.ChooseModeIO();
    l.Connect();
  });
  ASSERT_TRUE(run.room.StepUntil([&] { return run.ReadyOnMaster(0); }));
  run.room.Step(2);
  EXPECT_EQ(run.Read<std::string>(0, [](RoomClient& c) { return c.CloudRegion(); }), "asia");
  EXPECT_EQ(run.SentOf(0, "io_joinroom"), (std::vector<Json>{{{"uid", "u0"}, {"carId", 7}, {"region", "asia"}}}));
  EXPECT_EQ(launchertest::Logged(run, 0, "connect_photon"),
            (std::vector<std::vector<plat::kits::AnalyticsParameter>>{{{"uid", "u0"}, {"mode", "io"}}}));

  // The game server's room id.
  run.With(0, [](Launcher& l) { l.JoinOrCreateRoomIo(31); });
  ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(0); }));
  run.room.Step();
  EXPECT_EQ(run.Read<std::string>(0, [](RoomClient& c) { return c.CurrentRoom()->name; }), "31");
  EXPECT_EQ(run.Read<int>(0, [](RoomClient& c) { return c.CurrentRoom()->maxPlayers; }), 4);
  EXPECT_EQ(run.SentOf(0, "io_joinroom_confirm"), (std::vector<Json>{{{"uid", "u0"}, {"roomId", 31}, {"success", 1}}}));
  run.room.Step(10);
  EXPECT_EQ(Names(run.Loads(0)), kNoLoad) << "the scene waits for the game server's confirmation";

  // The confirmation: the load climbs to its hold, then activates.
  run.With(0, [](Launcher& l) { l.LoadIOInGame(); });
  ASSERT_TRUE(run.room.StepUntil([&] { return run.Scene(0) == Launcher::kSceneIO; }, 10));
  run.room.Step(static_cast<int>(25 / run.room.frameSeconds()));
  EXPECT_EQ(Names(run.Loads(0)), kToIO) << "the watchdog ended with the menu";
}

// Demo and tutorial create a one-player room named by the user id and load
// at once, without the game server.
TEST(LauncherIO, DemoAndTutorialLoadFromTheirOwnOnePlayerRoom) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "demo");
    Launchers run(1);
    run.With(0, [&](Launcher& l) { tutorial ? l.StartTutGame() : l.StartDemoGame(); });
    ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(0); }));
    EXPECT_EQ(run.Read<std::string>(0, [](RoomClient& c) { return c.CurrentRoom()->name; }), "u0");
    EXPECT_EQ(run.Read<int>(0, [](RoomClient& c) { return c.CurrentRoom()->maxPlayers; }), 1);
    ASSERT_TRUE(run.room.StepUntil([&] { return run.Scene(0) == Launcher::kSceneIO; }, 10));
    EXPECT_TRUE(run.Sent(0).empty());
  }
}

// The menu around the tutorial start: the tutorial panel, the car showcase
// and the launcher's own panel go, the match-loading panel shows.
TEST(LauncherIO, TheTutorialStartSwapsTheMenuPanelsForTheLoadingPanel) {
  RegisterLauncherMenuLink();
  Launchers run(1);
  run.room.On(0, [](eng::World& w, RoomClient&) {
    eng::GameObject* canvas = w.CreateObject("CanvasMenu");
    const auto child = [&](const char* name, bool active) {
      eng::GameObject* o = w.CreateObject(name, &canvas->transform());
      o->SetActive(active);
      return o;
    };
    auto* ui = canvas->AddComponent<UIcontrol>();
    ui->panelLoadingGamePlay = child("PanelLoading", false);
    ui->panelTutorial = child("PanelTutorial", true);
    ui->listPlayersObjects = child("CarModels", true);
    Launcher::_launcher->controlPanel = child("ControlPanel", true);
  });
  run.With(0, [](Launcher& l) { l.StartTutGame(); });
  run.room.On(0, [](eng::World& w, RoomClient&) {
    EXPECT_TRUE(cbtest::ActiveAt(w, "CanvasMenu/PanelLoading"));
    for (const char* hidden : {"CanvasMenu/PanelTutorial", "CanvasMenu/CarModels", "CanvasMenu/ControlPanel"})
      EXPECT_FALSE(cbtest::ActiveAt(w, hidden)) << hidden;
  });
}

// The second player of a free-for-all room loads nothing of its own: the room
// brings it into the master's scene, once.
TEST(LauncherIO, AClientThatJoinsARoomWithAPlayerFollowsTheMastersScene) {
  Launchers run(2);
  for (int i = 0; i < 2; ++i) {
    run.With(i, [](Launcher& l) {
      l.ChooseModeIO();
      l.Connect();
    });
    ASSERT_TRUE(run.room.StepUntil([&] { return run.ReadyOnMaster(i); }));
    run.With(i, [](Launcher& l) { l.JoinOrCreateRoomIo(5); });
    ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(i); }));
    run.room.Step();
    if (i == 0) run.With(i, [](Launcher& l) { l.LoadIOInGame(); });
    run.room.Step(10);
  }
  EXPECT_EQ(run.Read<int>(1, [](RoomClient& c) { return static_cast<int>(c.PlayerList().size()); }), 2);
  EXPECT_EQ(Names(run.Loads(0)), kToIO);
  EXPECT_EQ(Names(run.Loads(1)), kToIO);
  EXPECT_EQ(run.Scene(1), Launcher::kSceneIO);
}

// Connecting while the room client is on its way to the master server asks
// for the room once: the arrival on the master server sends it.
TEST(LauncherIO, ConnectWhileConnectedButNotReadySendsOneRequest) {
  Launchers run(1);
  run.room.On(0, [](eng::World&, RoomClient& c) { c.ConnectUsingSettings(); });
  run.With(0, [](Launcher& l) {
    l.ChooseModeIO();
    l.Connect();
  });
  ASSERT_TRUE(run.room.StepUntil([&] { return run.ReadyOnMaster(0); }));
  run.room.Step(5);
  EXPECT_EQ(run.SentOf(0, "io_joinroom"), (std::vector<Json>{{{"uid", "u0"}, {"carId", 0}, {"region", "eu"}}}));
}

TEST(LauncherIO, AFailedJoinIsReportedAndReturnsToTheMenu) {
  Launchers run(2);
  ASSERT_TRUE(run.room.ConnectAll());
  // Client 1 fills room "9".
  run.room.On(1, [](eng::World&, RoomClient& c) { c.CreateRoom("9", {.maxPlayers = 1}); });
  ASSERT_TRUE(run.room.StepUntil([&] { return run.InRoom(1); }));
  run.With(0, [](Launcher& l) {
    l.ChooseModeIO();
    l.JoinOrCreateRoomIo(9);
  });
  run.room.Step(6);
  EXPECT_FALSE(run.InRoom(0));
  EXPECT_EQ(run.SentOf(0, "io_joinroom_confirm"), (std::vector<Json>{{{"uid", "u0"}, {"roomId", 9}, {"success", 0}}}));
  EXPECT_EQ(Names(run.Loads(0)), kToMenu);
}

// The watchdog counts whole seconds from its latest start and returns to the
// menu at its limit; a restart replaces the limit and counts from zero.
TEST(LauncherWatchdog, ReturnsToTheMenuAtTheLimitOfItsLatestStart) {
  struct Case {
    const char* name;
    float first;
    double restartAt;  // < 0: none
    float second;
    double expected;
  };
  for (const Case& c : {Case{"10 s", 10, -1, 0, 10}, Case{"10 s, then 20 s at 8 s", 10, 8, 20, 28}}) {
    SCOPED_TRACE(c.name);
    Launchers run(1);
    const double start = run.Now(0);
    run.With(0, [&](Launcher& l) { l.WaitStartingGame(c.first); });
    if (c.restartAt >= 0) {
      ASSERT_TRUE(run.room.StepUntil([&] { return run.Now(0) - start >= c.restartAt; }, 1000));
      ASSERT_EQ(Names(run.Loads(0)), kNoLoad);
      run.With(0, [&](Launcher& l) { l.WaitStartingGame(c.second); });
    }
    ASSERT_TRUE(run.room.StepUntil([&] { return !run.Loads(0).empty(); }, 1000));
    const auto loads = run.Loads(0);
    EXPECT_EQ(Names(loads), kToMenu);
    EXPECT_NEAR(loads[0].at - start, c.expected, 0.11);
  }
}

TEST(LauncherWatchdog, StoppedItReturnsNothing) {
  Launchers run(1);
  run.With(0, [](Launcher& l) {
    l.WaitStartingGame(2);
    l.DestroyWaitRoutine();
  });
  run.room.Step(static_cast<int>(5 / run.room.frameSeconds()));
  EXPECT_EQ(Names(run.Loads(0)), kNoLoad);
}

// The team-room request once connected: a create, or a join by the typed id
// when it is a whole number of 0 or more; anything else sends nothing.
TEST(LauncherTeamRoom, ChooseModeTeamSendsTheRequestThePanelNames) {
  struct Case {
    bool create;
    const char* typed;
    std::vector<std::pair<std::string, Json>> sent;
  };
  const std::vector<Case> cases = {
      {false, "12", {{"team_joinroom", {{"uid", "u0"}, {"roomId", 12}, {"region", "eu"}}}}},
      {false, " 0 ", {{"team_joinroom", {{"uid", "u0"}, {"roomId", 0}, {"region", "eu"}}}}},
      {false, "x", {}},
      {false, "", {}},
      {false, "-3", {}},
      {false, "12a", {}},
      {true, "12", {{"team_createroom", {{"uid", "u0"}, {"region", "eu"}}}}},
  };
  Launchers run(1);
  ASSERT_TRUE(run.room.ConnectAll());
  run.room.On(0, [](eng::World& w, RoomClient&) {
    eng::GameObject* panel = w.CreateObject("ChoosePlayMode");
    auto* mode = panel->AddComponent<ChoosePlayMode>();
    mode->fieldRoomIDInput = panel->AddComponent<eng::ui::InputField>();
  });
  std::size_t before = run.Sent(0).size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    run.room.On(0, [&](eng::World&, RoomClient&) {
      ChoosePlayMode* mode = ChoosePlayMode::instance.get();
      mode->isCreateRoom = c.create;
      mode->fieldRoomIDInput->SetText(c.typed);
    });
    run.With(0, [](Launcher& l) { l.ChooseModeTeam(""); });
    run.room.Step(3);
    const auto all = run.Sent(0);
    std::vector<std::pair<std::string, Json>> fresh;
    for (std::size_t k = before; k < all.size(); ++k) fresh.emplace_back(all[k].event, all[k].data);
    before = all.size();
    EXPECT_EQ(fresh, c.sent);
  }
}

// Not yet connected, a region with blanks around it becomes the fixed region
// as it stands; a blank one leaves the setting alone.
TEST(LauncherTeamRoom, ARegionGivenBeforeConnectingBecomesTheFixedRegion) {
  for (const char* region : {" asia2 ", "  "}) {
    SCOPED_TRACE(std::string("'") + region + "'");
    Launchers run(1);
    run.room.On(0, [](eng::World&, RoomClient& c) { c.settings().fixedRegion = "kept"; });
    run.With(0, [&](Launcher& l) { l.ChooseModeTeam(region); });
    const std::string want = std::string(region) == "  " ? "kept" : region;
    EXPECT_EQ(run.Read<std::string>(0, [](RoomClient& c) { return c.settings().fixedRegion; }), want);
    ASSERT_TRUE(run.room.StepUntil([&] { return run.ReadyOnMaster(0); }));
    EXPECT_EQ(run.Read<std::string>(0, [](RoomClient& c) { return c.CloudRegion(); }), want);
  }
}

// An invitation to a room in another region: the client leaves its region,
// connects in the invitation's and then asks to join; its own disconnect
// gives up no battle.
TEST(LauncherInvitation, AnotherRegionReconnectsThereAndJoinsWithoutGivingUpABattle) {
  Launchers run(1);
  ASSERT_TRUE(run.room.ConnectAll());
  ASSERT_EQ(run.Read<std::string>(0, [](RoomClient& c) { return c.CloudRegion(); }), "eu");
  run.With(0, [](Launcher& l) {
    Launcher::modeGame = ModeType::TEAM;
    Launcher::roomName = 4;  // a battle entered earlier
    l.InviteAccepted(88, "asia");
  });
  ASSERT_TRUE(run.room.StepUntil([&] {
    return run.ReadyOnMaster(0) && run.Read<std::string>(0, [](RoomClient& c) { return c.CloudRegion(); }) == "asia";
  }));
  run.room.Step(3);
  const auto sent = run.Sent(0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].event, "team_joinroom");
  EXPECT_EQ(sent[0].data, (Json{{"uid", "u0"}, {"roomId", 88}, {"region", "asia"}}));
  run.With(0, [](Launcher& l) { EXPECT_EQ(l.roomIDTeamMode, -1); });
}

}  // namespace

}  // namespace launcher_test
