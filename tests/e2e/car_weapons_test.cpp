// Whole clients in one free-for-all room, one of the weapon cars against an
// ordinary car: each of the car's damaging casts flies on both clients, is
// judged by the victim owner's hit entry (its client takes the hit points,
// the shooter's client shows the same figure) and its projectiles go back to
// the pool; the crane hook pulls its catch toward the crane.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "car/player_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/game_manager.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace {

using cbtest::kRoadFrames;
using cbtest::MatchKit;

constexpr int kShooter = 0, kVictim = 1;

int ActorOf(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World& w) {
    const auto* me = MatchKit::Room(w).LocalPlayer();
    return me ? me->actorNumber : -1;
  });
}

PlayerAttackedManager* CarOf(eng::World& world, int actor) {
  for (auto* manager : world.FindObjectsOfType<PlayerAttackedManager>()) {
    const auto* view = manager->GetComponent<plat::room::NetworkView>();
    if (view && view->ownerActor() == actor) return manager;
  }
  return nullptr;
}

int Flying(eng::World& w) {
  int n = 0;
  // The room's bots fight on elsewhere: only the cars' own projectiles count.
  for (auto* bullet : w.FindObjectsOfType<Bullet>()) n += bullet->gameObject().activeSelf() && !bullet->isBot ? 1 : 0;
  return n;
}

// Client 0 drives the weapon car, client 1 an ordinary car standing `gap`
// in front of it, higher so shots at roof height meet its body.
struct Duel {
  MatchKit kit;
  int actors[2] = {-1, -1};
  eng::Vector3 spot{400, 0, 400};
  eng::Vector3 gap{0, 0.5f, 6};

  explicit Duel(int carId) : kit({{"weapons-device-a", carId}, {"weapons-device-b", 2}}) {}

  ::testing::AssertionResult Ready() {
    if (!kit.SignInAll()) return ::testing::AssertionFailure() << "sign-in";
    if (auto r = cbtest::AllIntoOneArena(kit); !r) return r;
    actors[0] = ActorOf(kit, 0);
    actors[1] = ActorOf(kit, 1);
    const bool full = kit.StepUntil(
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
        kRoadFrames);
    if (!full) return ::testing::AssertionFailure() << "the cars never reach their full health on both clients";
    Place();
    const bool inPlace = kit.StepUntil(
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
        200);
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
  int Frames(float seconds) const { return static_cast<int>(seconds / 0.05f); }
};

struct WeaponCar {
  friend void PrintTo(const WeaponCar& car, std::ostream* os) { *os << car.name; }
  const char* name;
  int carId;
  std::vector<int> damaging;  // the skills whose tap hits a car in front
};

class CarWeapons : public ::testing::TestWithParam<WeaponCar> {};

// Each damaging tap takes hit points on the victim's own client, the same on
// the shooter's, and leaves no projectile flying on either client.
TEST_P(CarWeapons, EachDamagingCastHitsTheOtherCarThroughItsOwnersHitEntry) {
  const WeaponCar& car = GetParam();
  Duel d(car.carId);
  ASSERT_TRUE(d.Ready());
  for (int skill : car.damaging) {
    const int before = d.Health(kVictim, kVictim);
    d.Tap(skill);
    ASSERT_TRUE(d.kit.StepUntil([&] { return d.Health(kVictim, kVictim) < before; }, d.Frames(4)))
        << car.name << " skill " << skill << ": the victim's own client takes the hit";
    ASSERT_TRUE(d.kit.StepUntil(
        [&] {
          return d.kit.Get<int>(0, [](eng::World& w) { return Flying(w); }) == 0 &&
                 d.kit.Get<int>(1, [](eng::World& w) { return Flying(w); }) == 0;
        },
        d.Frames(8)))
        << car.name << " skill " << skill << ": its projectiles go back to the pool on both clients";
    d.kit.Step(d.Frames(0.5f));
    const int taken = d.Health(kVictim, kVictim);
    EXPECT_EQ(d.Health(kShooter, kVictim), taken) << car.name << " skill " << skill << ": the shooter shows it";
    EXPECT_EQ(d.Health(kShooter, kShooter), d.Health(kVictim, kShooter))
        << car.name << " skill " << skill << ": the shooter's car is untouched by its own cast";
    // Full again, and the car back in place, for the next skill.
    d.kit.On(kVictim, [&](eng::World& w) { CarOf(w, d.actors[kVictim])->UpFullHealth(); });
    d.Place();
    d.kit.Step(d.Frames(6));  // past every cooldown
  }
}

INSTANTIATE_TEST_SUITE_P(SixCars, CarWeapons,
                         ::testing::Values(WeaponCar{"Acher", 11, {0, 1, 3}}, WeaponCar{"Crane", 12, {0, 2, 3}},
                                           WeaponCar{"Fire", 1, {0, 3}}, WeaponCar{"Health", 5, {0, 3}},
                                           WeaponCar{"Ice", 9, {0, 1, 2, 3}}, WeaponCar{"Lightning", 3, {0, 3}}),
                         [](const ::testing::TestParamInfo<WeaponCar>& info) { return info.param.name; });

TEST(CraneHook, PullsItsCatchTowardTheFiringPointOnTheVictimsClient) {
  Duel d(12);
  ASSERT_TRUE(d.Ready());
  const float startGap = (d.PositionOf(kVictim, kVictim) - d.PositionOf(kVictim, kShooter)).magnitude();
  const int before = d.Health(kVictim, kVictim);
  d.Tap(3);
  ASSERT_TRUE(d.kit.StepUntil([&] { return d.Health(kVictim, kVictim) < before; }, d.Frames(4)));
  ASSERT_TRUE(d.kit.StepUntil(
      [&] {
        const eng::Vector3 at = d.PositionOf(kVictim, kVictim), from = d.PositionOf(kVictim, kShooter);
        return (at - from).magnitude() < startGap - 2;
      },
      d.Frames(3)))
      << "the caught car is dragged toward the crane";
  const eng::Vector3 at = d.PositionOf(kVictim, kVictim);
  EXPECT_NEAR(at.y, d.spot.y + d.gap.y, 0.05f) << "horizontally, at its own height";
}

}  // namespace
