#pragma once
// A small arena for one bot's thinking: a registry of cars, bots with a ready
// profile, plain cars to aim at, walls, and a stepped clock.
#include <gtest/gtest.h>

#include "bots/bot_controller.hpp"
#include "bots/decision_bot.hpp"
#include "combat/attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "match/manager/restore_player.hpp"

namespace cbtest {

struct BotWorld : ::testing::Test {
  static constexpr float kStep = 0.02f;
  eng::World w;
  RestorePlayer* arena = nullptr;

  void SetUp() override { arena = w.CreateObject("RestorePlayer")->AddComponent<RestorePlayer>(); }

  template <class Controller = BotController>
  Controller* AddBot(const char* name, int team, eng::Vector3 at, int iq = 100) {
    eng::GameObject* car = w.CreateObject(name);
    car->SetTag("Player");
    car->transform().SetPosition(at);
    auto* profile = car->AddComponent<ProfileBotController>();
    profile->Bot.teamID = team;
    profile->profileAI.SetBot(iq);
    profile->isReady = true;
    car->AddComponent<AttackedManager>()->currentHealth = 1000;
    car->AddComponent<DecisionBot>();
    return car->AddComponent<Controller>();
  }

  // A car to aim at, registered with the arena for free-for-all bots.
  eng::GameObject* AddTarget(const char* name, eng::Vector3 at) {
    eng::GameObject* car = w.CreateObject(name);
    car->SetTag("Player");
    car->transform().SetPosition(at);
    auto* health = car->AddComponent<AttackedManager>();
    health->currentHealth = health->maxHealth = 1000;
    arena->AddPlayer(car);
    return car;
  }

  eng::GameObject* AddWall(eng::Vector3 at, eng::Vector3 size) {
    eng::GameObject* wall = w.CreateObject("Wall");
    wall->transform().SetPosition(at);
    wall->AddComponent<eng::BoxCollider>(size);
    return wall;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kStep);
  }
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }
};

}  // namespace cbtest
