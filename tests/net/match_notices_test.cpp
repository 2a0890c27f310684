// The connection manager's notices in a match: a server notice by scene and
// type (the HUD's notice, leaving the room of a free-for-all match on
// maintenance), and the logout notice, which leaves a running match through
// the match manager or by loading the menu.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/prefs_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/match_scene_link.hpp"
#include "match/ui_play_game_manager.hpp"
#include "net/match_scene.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/in_process.hpp"
#include "platform/room/room_client.hpp"
#include "tests/support/screens.hpp"

namespace match_notices_test {

namespace {

constexpr const char* kOtherScene = "Garage";

void RegisterScenes() {
  for (const char* name : {PrefsKeys::SceneMenuName, PrefsKeys::SceneModeIOName, PrefsKeys::SceneModeTeamName,
                           PrefsKeys::SceneDownloadAssetsName, kOtherScene})
    eng::RegisterScene(name, [](eng::World&) {});
}

class MatchNotices : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEnabled(false);
    RegisterScenes();
  }
  void TearDown() override { eng::Log::SetEnabled(true); }

  // The scene loaded, then the connection manager, held back from starting
  // (it would open a link, and a second one would give way to the first).
  void Enter(const std::string& scene) {
    world.LoadScene(scene);
    world.Step(0.02f);
    ASSERT_EQ(world.activeSceneName(), scene);
    net = world.CreateObject("NetwowkData")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
  }

  // The match HUD with its notice panel (hidden) and text.
  void AddHud() {
    eng::GameObject* hud = world.CreateObject("CanvasPlay");
    eng::GameObject* panel = world.CreateObject("PanelNotify", &hud->transform());
    eng::GameObject* text = world.CreateObject("TxtNotify", &panel->transform());
    auto* ui = hud->AddComponent<UIPlayGameManager>();
    ui->panelNotify = panel;
    ui->txtNotify = text->AddComponent<eng::ui::Text>();
    panel->SetActive(false);
    world.Step(0.02f);
  }

  plat::room::RoomClient& Room() { return world.service<plat::room::RoomClient>(); }

  bool StepUntil(const std::function<bool()>& done, int frames = 200) {
    for (int i = 0; i < frames; ++i) {
      world.Step(0.02f);
      if (done()) return true;
    }
    return false;
  }

  // The room service connected (and in a room when asked).
  void ConnectRoom(bool joinRoom) {
    Room().settings().transport = hub.Factory();
    Room().settings().appIdRealtime = "test-app";
    Room().ConnectUsingSettings();
    ASSERT_TRUE(StepUntil([&] { return Room().state() == plat::room::ClientState::ConnectedToMaster; }));
    if (!joinRoom) return;
    Room().CreateRoom("7");
    ASSERT_TRUE(StepUntil([&] { return Room().InRoom(); }));
  }

  plat::room::InProcessHub hub;
  eng::World world;
  NetwowkData* net = nullptr;
};

TEST_F(MatchNotices, ANoticeReachesTheHudOrLeavesTheRoomBySceneAndType) {
  struct Case {
    std::string scene;
    int type;
    bool hud;
    bool hudShows;
    bool roomLeft;
  };
  const Case cases[] = {
      // Maintenance: a free-for-all match leaves its room, a team match shows it.
      {PrefsKeys::SceneModeIOName, 1, true, false, true},
      {PrefsKeys::SceneModeTeamName, 1, true, true, false},
      {kOtherScene, 1, true, false, false},
      // Other notices: the HUD in every match scene, the menu's own in "Menu".
      {PrefsKeys::SceneModeIOName, 3, true, true, false},
      {PrefsKeys::SceneModeTeamName, 0, true, true, false},
      {kOtherScene, 2, true, true, false},
      {PrefsKeys::SceneMenuName, 2, true, false, false},
      // No HUD up: nothing to show, and nothing breaks.
      {PrefsKeys::SceneModeTeamName, 1, false, false, false},
      {PrefsKeys::SceneModeIOName, 2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + " type " + std::to_string(c.type));
    Enter(c.scene);
    if (c.hud) AddHud();
    ConnectRoom(true);

    net->OnNotification(c.type, "Servers restart in 5 minutes");
    world.Step(0.02f);
    world.Step(0.02f);

    EXPECT_EQ(net->iServerMaintaince, c.type == 1 ? 1 : 0);
    if (c.hud) {
      EXPECT_EQ(cbtest::ActiveAt(world, "CanvasPlay/PanelNotify"), c.hudShows);
    }
    if (c.hudShows) {
      EXPECT_EQ(cbtest::TextAt(world, "CanvasPlay/PanelNotify/TxtNotify"), "Servers restart in 5 minutes");
    }
    EXPECT_EQ(Room().InRoom(), !c.roomLeft);
    EXPECT_TRUE(Room().IsConnected()) << "a notice never drops the room service";

    Room().Disconnect();
    StepUntil([&] { return !Room().IsConnected(); });
  }
}

// Stands in for the match scene: records what the connection manager asks.
struct MatchProbe final : MatchScene {
  static inline bool gameManager = false;
  static inline std::vector<bool> leaves;
  bool HasGameManager() override { return gameManager; }
  void LeaveRoom(bool isSetting) override { leaves.push_back(isSetting); }
};

TEST_F(MatchNotices, LoggedOutElsewhereLeavesARunningMatch) {
  struct Case {
    std::string scene;
    bool gameManager;
    bool roomConnected;
    bool loggedOut;
    std::vector<bool> leaves;  // the game manager's LeaveRoom calls
    std::string sceneAfter;
  };
  const Case cases[] = {
      {PrefsKeys::SceneModeIOName, true, true, true, {true}, PrefsKeys::SceneModeIOName},
      {PrefsKeys::SceneModeTeamName, true, false, true, {}, PrefsKeys::SceneMenuName},
      {PrefsKeys::SceneModeIOName, false, true, true, {}, PrefsKeys::SceneModeIOName},
      {PrefsKeys::SceneDownloadAssetsName, true, true, false, {}, PrefsKeys::SceneDownloadAssetsName},
  };
  MatchScene::Provide<MatchProbe>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene + (c.gameManager ? " with" : " without") + " the match manager" +
                 (c.roomConnected ? ", room connected" : ""));
    MatchProbe::gameManager = c.gameManager;
    MatchProbe::leaves.clear();
    Enter(c.scene);
    world.DontDestroyOnLoad(&net->gameObject());
    if (c.roomConnected) ConnectRoom(false);

    net->LoggedOut();
    world.Step(0.02f);
    world.Step(0.02f);

    EXPECT_EQ(net->isLoggedOut, c.loggedOut);
    EXPECT_EQ(MatchProbe::leaves, c.leaves);
    EXPECT_EQ(world.activeSceneName(), c.sceneAfter);

    if (Room().IsConnected()) Room().Disconnect();
    StepUntil([&] { return !Room().IsConnected(); });
    world.Destroy(&net->gameObject());
  }
  RegisterMatchSceneLink();
}

}  // namespace

}  // namespace match_notices_test
