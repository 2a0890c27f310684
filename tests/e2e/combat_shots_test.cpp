// Whole clients in one free-for-all room: a shot of one car flies on every
// client, reaches the other car's hit entry there and goes back to the pool
// to be reused; a pickup that a car drives through vanishes on every client
// while its buff reaches only the car's owner.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/health_player.hpp"
#include "match/hit_entry.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/object_pooler.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace combat_shots_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;

// Stands in for the car's hit entry: writes down the hits that reach it.
class CarProbe : public eng::Component, public HitEntry {
 public:
  int hits = 0;
  void TakeDamage(Bullet&, const std::string&, bool, bool, bool, bool) override { ++hits; }
  int GetTeamID() const override { return 0; }
};

int ActorOf(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World& w) {
    const auto* me = MatchKit::Room(w).LocalPlayer();
    return me ? me->actorNumber : -1;
  });
}

eng::GameObject* CarOf(eng::World& world, int actor) {
  for (auto* profile : world.FindObjectsOfType<ProfilePlayer>()) {
    const auto* view = profile->gameObject().GetComponent<plat::room::NetworkView>();
    if (view && view->ownerActor() == actor) return &profile->gameObject();
  }
  return nullptr;
}

eng::GameObject* OwnCar(eng::World&) { return GameManager::Instance ? GameManager::Instance->pPlayer.get() : nullptr; }

// The probe takes the place of the car's damage manager, so that a shot's
// search for the car's hit entry finds it.
CarProbe* Probe(eng::World& w, int actor) {
  eng::GameObject* car = CarOf(w, actor);
  if (!car) return nullptr;
  if (auto* probe = car->GetComponent<CarProbe>()) return probe;
  if (auto* damage = car->GetComponent<HealthManager>()) w.Destroy(damage);
  return car->AddComponent<CarProbe>();
}

::testing::AssertionResult FetchGarage(MatchKit& kit, int i) {
  kit.On(i, [](eng::World&) { OSNet::CSGarage{*NetwowkData::uid}.Send(); });
  if (kit.RunUntil(
          [&] {
            return kit.Get<bool>(i, [](eng::World&) { return !MenuData::_menuData->listUserCarsDetails.empty(); });
          },
          20))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "client " << i << " has no garage list";
}

// Two clients in one room, each holding both cars with their statistics,
// both cars held still by the test at `spot` and `spot` + `gap`.
struct TwoCars {
  MatchKit kit{{{"shots-device-a", 1}, {"shots-device-b", 2}}};
  std::vector<int> actors;

  ::testing::AssertionResult Ready(eng::Vector3 spot, eng::Vector3 gap) {
    if (!kit.SignInAll()) return ::testing::AssertionFailure() << "sign-in";
    for (int i = 0; i < 2; ++i)
      if (auto r = FetchGarage(kit, i); !r) return r;
    if (auto r = cbtest::AllIntoOneArena(kit); !r) return r;
    actors = {ActorOf(kit, 0), ActorOf(kit, 1)};
    const bool known = kit.RunUntil(
        [&] {
          for (int i = 0; i < 2; ++i)
            if (!kit.Get<bool>(i, [&](eng::World& w) {
                  for (int actor : actors) {
                    eng::GameObject* car = CarOf(w, actor);
                    if (!car || !car->GetComponent<ProfilePlayer>()->isCarInfoplayer) return false;
                  }
                  return true;
                }))
              return false;
          return true;
        },
        kRoadSeconds);
    if (!known) return ::testing::AssertionFailure() << "the cars' statistics never arrive";
    for (int i = 0; i < 2; ++i)
      kit.On(i, [&](eng::World& w) {
        eng::GameObject* car = OwnCar(w);
        car->GetComponent<PlayerController>()->isStop = true;
        if (auto* body = car->GetComponent<eng::Rigidbody>()) body->SetVelocity({});
        car->transform().SetPositionAndRotation(spot + gap * static_cast<float>(i), eng::Quaternion::identity());
        for (int actor : actors) Probe(w, actor);
      });
    const bool inPlace = kit.RunUntil(
        [&] {
          for (int i = 0; i < 2; ++i)
            for (int c = 0; c < 2; ++c)
              if (!kit.Get<bool>(i, [&](eng::World& w) {
                    const eng::Vector3 at = CarOf(w, actors[static_cast<std::size_t>(c)])->transform().position();
                    const eng::Vector3 want = spot + gap * static_cast<float>(c);
                    // A copy keeps the owner's height: its body does not fall or settle on its own.
                    return std::abs(at.x - want.x) <= 0.3f && std::abs(at.y - want.y) <= 0.01f &&
                           std::abs(at.z - want.z) <= 0.3f;
                  }))
                return false;
          return true;
        },
        10);
    if (!inPlace) return ::testing::AssertionFailure() << "the cars never stand in place on both clients";
    return ::testing::AssertionSuccess();
  }
};

// Every projectile object of the arena that flies now, fired by a player's
// car (the room's bots fight as well).
int Flying(eng::World& w) {
  int n = 0;
  for (auto* bullet : w.FindObjectsOfType<Bullet>()) n += bullet->gameObject().activeSelf() && !bullet->isBot ? 1 : 0;
  return n;
}

TEST(CombatShots, AShotHitsTheOtherCarOnEveryClientAndItsProjectileIsReused) {
  TwoCars two;
  const eng::Vector3 spot{400, 0, 400};
  // Far from the room's bots, the other car stands ahead on the same level:
  // the shot leaves the turret at 1 m and meets its body.
  ASSERT_TRUE(two.Ready(spot, {0, 0, 8}));
  const int shooter = two.actors[0], victim = two.actors[1];
  auto hitsOn = [&](int i) { return two.kit.Get<int>(i, [&](eng::World& w) { return Probe(w, victim)->hits; }); };

  eng::GameObject* firstShot[2] = {nullptr, nullptr};
  for (int round = 0; round < 2; ++round) {
    two.kit.On(0, [&](eng::World& w) { OwnCar(w)->GetComponent<PlayerShooterManager>()->AttackSkill(0, false); });
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(two.kit.RunUntil([&] { return hitsOn(i) == round + 1; }, 5))
          << "client " << i << ", shot " << round << ": the other car's hit entry is reached";
      two.kit.On(i, [&](eng::World& w) {
        EXPECT_EQ(Flying(w), 0) << "client " << i << ": the projectile is back in the pool";
        EXPECT_EQ(Probe(w, shooter)->hits, 0) << "the shooter's own car is never hit";
        ProfilePlayer* p = CarOf(w, shooter)->GetComponent<ProfilePlayer>();
        eng::GameObject* holder =
            ObjectPooler::sharedInstance->BulletHolder(p->userID + "_" + std::to_string(p->carID));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->transform().childCount(), 1) << "client " << i << ": one object serves both shots";
        eng::GameObject* shot = &holder->transform().GetChild(0)->gameObject();
        if (round == 0) firstShot[i] = shot;
        EXPECT_EQ(shot, firstShot[i]);
      });
    }
    two.kit.RunFor(1);  // past the cooldown
  }
}

TEST(CombatShots, APickupVanishesOnEveryClientAndBuffsOnlyTheOwner) {
  TwoCars two;
  const eng::Vector3 spot{400, 0, 400};
  ASSERT_TRUE(two.Ready(spot, {0, 0, 20}));
  const eng::Vector3 at = spot + eng::Vector3{10, 0, 0};
  // The map's spawner shows the same pickup at one item point on every client.
  for (int i = 0; i < 2; ++i)
    two.kit.On(i, [&](eng::World& w) { ASSERT_NE(w.Instantiate(eng::Template{"Item_Arm"}, at, {}), nullptr); });
  auto pickupShown = [&](int i) {
    return two.kit.Get<bool>(i, [](eng::World& w) { return w.FindWithTag("ArmItem") != nullptr; });
  };
  two.kit.RunFor(0.25);
  ASSERT_TRUE(pickupShown(0) && pickupShown(1));

  two.kit.On(0, [&](eng::World& w) { OwnCar(w)->transform().SetPosition(at + eng::Vector3{0, 0.5f, 0}); });
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(two.kit.RunUntil([&] { return !pickupShown(i); }, 5)) << "client " << i << " still shows it";
  // The shield reaches the car's damage manager on its owner's client, and
  // the other client learns it from the car's state.
  const auto shield = [&](int client, int owner) {
    return two.kit.Get<std::pair<int, int>>(client, [&](eng::World& w) {
      const auto* m = CarOf(w, two.actors[owner])->GetComponent<PlayerAttackedManager>();
      return std::pair{m->extraHealth, m->maxHealth};
    });
  };
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(two.kit.RunUntil([&] { return shield(i, 0).first > 0; }, 5)) << "client " << i;
  two.kit.RunFor(0.5);
  for (int i = 0; i < 2; ++i) {
    const auto [extra, max] = shield(i, 0);
    EXPECT_EQ(extra, static_cast<int>(static_cast<float>(max) * 0.2f)) << "client " << i;
    EXPECT_EQ(shield(i, 1).first, 0) << "client " << i << ": the other car took nothing";
  }
}

}  // namespace

}  // namespace combat_shots_test
