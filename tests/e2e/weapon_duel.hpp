#pragma once
// Two whole clients in one free-for-all room for the weapon tests: client 0
// drives the weapon car, client 1 an ordinary car standing in front of it.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/manager/game_manager.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace cbtest::duel {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;

inline constexpr int kShooter = 0, kVictim = 1;

inline int ActorOf(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World& w) {
    const auto* me = MatchKit::Room(w).LocalPlayer();
    return me ? me->actorNumber : -1;
  });
}

inline PlayerAttackedManager* CarOf(eng::World& world, int actor) {
  for (auto* manager : world.FindObjectsOfType<PlayerAttackedManager>()) {
    const auto* view = manager->GetComponent<plat::room::NetworkView>();
    if (view && view->ownerActor() == actor) return manager;
  }
  return nullptr;
}

inline int Flying(eng::World& w) {
  int n = 0;
  // The room's bots fight on elsewhere: only the cars' own projectiles count.
  for (auto* bullet : w.FindObjectsOfType<Bullet>())
    n += bullet->gameObject().activeInHierarchy() && !bullet->isBot ? 1 : 0;
  return n;
}

// Client 0 drives the weapon car, client 1 an ordinary car standing `gap`
// in front of it on the same level.
struct Duel {
  MatchKit kit;
  int actors[2] = {-1, -1};
  eng::Vector3 spot{400, 0, 400};
  eng::Vector3 gap{0, 0, 6};

  explicit Duel(int carId) : kit({{"weapons-device-a", carId}, {"weapons-device-b", 2}}) {}

  ::testing::AssertionResult Ready() {
    if (!kit.SignInAll()) return ::testing::AssertionFailure() << "sign-in";
    if (auto r = cbtest::AllIntoOneArena(kit); !r) return r;
    actors[0] = ActorOf(kit, 0);
    actors[1] = ActorOf(kit, 1);
    const bool full = kit.RunUntil(
        [&] {
          for (int client : {0, 1})
            for (int owner : {0, 1})
              if (!kit.Get<bool>(client, [&](eng::World& w) {
                    const PlayerAttackedManager* m = CarOf(w, actors[owner]);
                    return m && m->maxHealth > 0 && m->currentHealth == m->maxHealth;
                  }))
                return false;
          return true;
        },
        kRoadSeconds);
    if (!full) return ::testing::AssertionFailure() << "the cars never reach their full health on both clients";
    Place();
    const bool inPlace = kit.RunUntil(
        [&] {
          for (int client : {0, 1})
            for (int owner : {0, 1})
              if (!kit.Get<bool>(client, [&](eng::World& w) {
                    const eng::Vector3 at = CarOf(w, actors[owner])->transform().position();
                    const eng::Vector3 want = spot + gap * static_cast<float>(owner);
                    return std::abs(at.x - want.x) <= 0.3f && std::abs(at.z - want.z) <= 0.3f;
                  }))
                return false;
          return true;
        },
        10);
    if (!inPlace) return ::testing::AssertionFailure() << "the cars never stand in place on both clients";
    return ::testing::AssertionSuccess();
  }

  // Each car held still by its owner, the shooter facing the victim.
  void Place() {
    for (int i = 0; i < 2; ++i)
      kit.On(i, [&, i](eng::World&) {
        eng::GameObject* car = GameManager::Instance->pPlayer.get();
        car->GetComponent<PlayerController>()->isStop = true;
        if (auto* body = car->GetComponent<eng::Rigidbody>()) body->SetVelocity({});
        car->transform().SetPositionAndRotation(spot + gap * static_cast<float>(i), eng::Quaternion::identity());
      });
  }

  // On client `client`, the hit points of client `owner`'s car.
  int Health(int client, int owner) {
    return kit.Get<int>(client, [&](eng::World& w) {
      const PlayerAttackedManager* m = CarOf(w, actors[owner]);
      return m ? m->currentHealth : -1;
    });
  }
  eng::Vector3 PositionOf(int client, int owner) {
    return kit.Get<eng::Vector3>(client,
                                 [&](eng::World& w) { return CarOf(w, actors[owner])->transform().position(); });
  }
  // A tap of `skill` on the shooter's skill panel: aimed at the nearest enemy.
  void Tap(int skill) {
    kit.On(kShooter, [&](eng::World& w) {
      CarOf(w, actors[kShooter])->GetComponent<PlayerShooterManager>()->AttackSk(skill, true);
    });
  }
  int Frames(float seconds) const { return kit.Frames(seconds); }
};

// Changes skill `skill` of the shooter's car in the match data of both
// clients, before any of that skill's effects first loaded its numbers.
inline void EditSkill(Duel& d, int skill, const std::function<void(GenericCarSkills&)>& edit) {
  for (int client : {0, 1})
    d.kit.On(client, [&](eng::World& w) {
      const auto* profile = CarOf(w, d.actors[kShooter])->GetComponent<ProfilePlayer>();
      for (GenericUserInfor& user : GameManager::Instance->listGenericUsers)
        if (user.userID == profile->userID && user.listCar)
          for (GenericCarInfor& car : *user.listCar)
            if (car.car_id == profile->carID && car.skills && skill < static_cast<int>(car.skills->size()))
              edit((*car.skills)[static_cast<std::size_t>(skill)]);
    });
}

}  // namespace cbtest::duel
