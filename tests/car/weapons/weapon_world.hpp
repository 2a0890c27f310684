#pragma once
// One client's match in small for the weapon base: the scoreboard that lists
// the cars, the pool, an optional match manager, and cars with a profile
// whose statistics are known (or bots with a bot profile).
#include <gtest/gtest.h>

#include <string>

#include "car/driving/car_layers.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/hud/score_controller.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/pool/object_pooler.hpp"

namespace weapontest {

struct WeaponScene {
  static constexpr float kStep = 0.02f;
  eng::World w;
  ScoreController* board = nullptr;

  WeaponScene() {
    DefineCarLayers(w.layers());
    board = w.CreateObject("Scoreboard")->AddComponent<ScoreController>();
  }

  void SetMode(ModeType mode) {
    auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->modeGame = mode;
  }

  int Layer(const char* name) { return w.layers().NameToLayer(name); }

  // A car with a visible body as its first child, on the "Player" layer.
  eng::GameObject* Car(const std::string& name, eng::Vector3 at) {
    eng::GameObject* car = w.CreateObject(name);
    car->SetLayer(Layer("Player"));
    car->transform().SetPosition(at);
    w.CreateObject("Body", &car->transform());
    return car;
  }

  // A player car of `team` whose profile's statistics arrive on its first frame.
  ProfilePlayer* PlayerCar(const std::string& name, eng::Vector3 at, int team, bool listed = true) {
    eng::GameObject* car = Car(name, at);
    auto* profile = car->AddComponent<ProfilePlayer>();
    profile->teamID = team;
    profile->userID = name;
    profile->carID = 4;
    profile->timeout = 0;
    if (listed) board->AddPlayer(car, name);
    return profile;
  }

  eng::GameObject* BotCar(const std::string& name, eng::Vector3 at, int team) {
    eng::GameObject* car = Car(name, at);
    car->AddComponent<ProfileBotController>()->Bot.teamID = team;
    board->AddPlayer(car, name);
    return car;
  }

  // The car under test: a player car of `team` with the weapon base.
  PlayerShooterManager* Shooter(int team = 0, ProfilePlayer::LevelItem level = {}) {
    ProfilePlayer* profile = PlayerCar("Own", {0, 0, 0}, team);
    profile->listLevels = {level};
    return profile->gameObject().AddComponent<PlayerShooterManager>();
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kStep);
  }
  // Steps until `seconds` of match time have passed.
  void RunFor(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
};

struct WeaponWorld : ::testing::Test, WeaponScene {};

}  // namespace weapontest
