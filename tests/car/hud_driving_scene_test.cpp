// The shipped free-for-all scene's HUD: once the match binds the own car,
// dragging the HUD's driving stick drives it.
#include <gtest/gtest.h>

#include "car/driving/fixed_joystick.hpp"
#include "car/own_car_controls_link.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/event_system.hpp"
#include "match/game_manager.hpp"
#include "match/launcher.hpp"
#include "match/own_car_controls.hpp"
#include "match/ui_play_game_manager.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace hud_driving_scene_test {

namespace {

// The spawned car; its owner names it after the player.
eng::GameObject* OwnCar(eng::World&) {
  auto* hud = UIPlayGameManager::Instance.get();
  return hud ? hud->PlayerCar.get() : nullptr;
}

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

// One client with the match's room types, its content and the car's controls.
RoomClientsOptions MatchClient() {
  RegisterOwnCarControls();
  RoomClientsOptions options;
  options.setup = [](int, eng::World&, RoomClient& c) {
    gmtest::RegisterContent();
    SetUpRoomService(c);
  };
  return options;
}

TEST(HudDrivingScene, TheHudsStickDrivesTheBoundOwnCar) {
  RoomClients room(1, MatchClient());
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("arena"));
  room.On(0, [](eng::World& w, RoomClient& c) {
    Launcher::modeGame = ModeType::IO;
    w.LoadScene("GamePlayIO");
    w.Step(0.02f);
    // The car is spawned here, not by the match manager.
    for (GameManager* manager : w.FindObjectsOfType<GameManager>(true)) manager->SetEnabled(false);
    eng::GameObject* point = w.Find("SpawnMap1/Point1");
    ASSERT_NE(point, nullptr);
    eng::GameObject* car = c.Instantiate("Car_Panther", point->transform().position(), eng::Quaternion::identity());
    ASSERT_NE(car, nullptr);
    auto* profile = car->GetComponent<ProfilePlayer>();
    profile->carID = 4;
    profile->isReady = !profile->listLevels.empty() && profile->listLevels.front().speed > 0;
    UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    ASSERT_NE(hud, nullptr);
    hud->SetActivePlayer(car, 4);
    EXPECT_EQ(hud->PlayerCar.get(), car);
    EXPECT_EQ(hud->playerControl.get(), car->GetComponent<PlayerController>());
  });
  room.Step(5);
  room.On(0, [](eng::World& w, RoomClient&) {
    eng::GameObject* car = OwnCar(w);
    ASSERT_NE(car, nullptr);
    auto* stick = w.Find("CanvasPlay/HudControls/MoveStick")->GetComponent<FixedJoystick>();
    EXPECT_EQ(stick->gPlayer.get(), car);
    // The skill panel waits, hidden, for the match to bind the car's weapons.
    SkillPlayerInGame* panel = SkillPlayerInGame::_instance.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isSetActived);
    EXPECT_EQ(panel->skills.size(), 4u);
    EXPECT_NE(panel->exitControl.get(), nullptr);
    auto& events = w.service<eng::ui::EventSystem>();
    const eng::Vector2 at = stick->BackgroundScreenPosition();
    events.PointerDown(at);
    events.PointerMove(at + eng::Vector2{0, 30});
    EXPECT_GT(stick->Vertical(), 0.9f) << "the touch reaches the stick";
  });
  const eng::Vector3 before =
      room.Get<eng::Vector3>(0, [](eng::World& w, RoomClient&) { return OwnCar(w)->transform().position(); });
  room.Step(150);
  const eng::Vector3 after =
      room.Get<eng::Vector3>(0, [](eng::World& w, RoomClient&) { return OwnCar(w)->transform().position(); });
  EXPECT_GT(after.z - before.z, 1) << "the car drove up the screen";
  EXPECT_NEAR(after.x, before.x, 0.1f);
  room.On(0, [](eng::World& w, RoomClient&) {
    auto& events = w.service<eng::ui::EventSystem>();
    events.PointerUp(
        w.Find("CanvasPlay/HudControls/MoveStick")->GetComponent<FixedJoystick>()->BackgroundScreenPosition());
  });
}

// In the shipped team scene the match binds the skill panel to the own car
// it spawns, and binds it again to the car a respawn brings.
TEST(HudDrivingScene, TheMatchBindsTheSkillPanelToEachNewOwnCar) {
  RoomClients room(1, MatchClient());
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("77"));
  room.On(0, [](eng::World& w, RoomClient&) {
    Launcher::modeGame = ModeType::TEAM;
    w.LoadScene("GamePlayTeamMatch");
    w.Step(0.02f);
    gmtest::SignIn(w, 0, 0, {2, 5}, 2);  // after the load, which clears the old scene's objects
    ASSERT_NE(GameManager::Instance.get(), nullptr);
    GameManager::Instance->GeneratePlayerTeamMode(2, 0);
  });
  // Each spawn binds after the car's first second.
  const auto boundTo = [&room](int carID) {
    return room.Get<bool>(0, [carID](eng::World&, RoomClient&) {
      SkillPlayerInGame* panel = SkillPlayerInGame::_instance.get();
      GameManager* gm = GameManager::Instance.get();
      if (!panel || !gm || !gm->pPlayer) return false;
      if (const auto* profile = gm->pPlayer->GetComponent<ProfilePlayer>(); !profile || profile->carID != carID)
        return false;
      auto* weapons = gm->pPlayer->GetComponent<PlayerShooterManager>();
      if (!weapons || weapons->skills.size() != panel->skills.size()) return false;
      for (std::size_t i = 0; i < panel->skills.size(); ++i)
        if (weapons->skills[i] != panel->skills[i]) return false;
      return panel->isSetActived;
    });
  };
  room.Step(90);
  EXPECT_TRUE(boundTo(2)) << "the Rhino";
  room.On(0, [](eng::World&, RoomClient&) { GameManager::Instance->GeneratePlayerTeamMode(5, 1); });
  room.Step(90);
  EXPECT_TRUE(boundTo(5)) << "the Health car";
}

}  // namespace

}  // namespace hud_driving_scene_test
