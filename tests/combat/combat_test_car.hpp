// The player car the combat tests spawn over several clients.
#pragma once

#include "car/profile_player.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/health_player.hpp"
#include "match/sync/sync_transform.hpp"
#include "platform/room/network_view.hpp"

// The car, still inactive for the test to add its own parts and switch on:
// its room view, a profile of one level with 1000 hit points that waits for
// nothing, its pose sync, its health and its attacked manager.
inline eng::GameObject* CreateCombatTestCar(eng::World& world, const char* name) {
  eng::GameObject* car = world.CreateObject(name);
  car->SetActive(false);
  car->AddComponent<plat::room::NetworkView>();
  auto* profile = car->AddComponent<ProfilePlayer>();
  profile->timeout = 0;
  profile->listLevels = {ProfilePlayer::LevelItem{}};
  profile->listLevels[0].HP = 1000;
  car->AddComponent<SyncTransform>();
  car->AddComponent<HealthPlayer>();
  car->AddComponent<PlayerAttackedManager>();
  return car;
}
