// Whole clients in one free-for-all room, one of the weapon cars against an
// ordinary car: each of the car's damaging casts flies on both clients, is
// judged by the victim owner's hit entry (its client takes the hit points,
// the shooter's client shows the same figure) and its projectiles go back to
// the pool; only the first of the Panther's two missiles deals damage, its
// charges' explosions spare their shooter, and the crane hook pulls its
// catch toward the crane.
#include <algorithm>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "car/player_controller.hpp"
#include "car/weapons/cars/player_shooter_crane_car.hpp"
#include "combat/bullets/bullet_panther_car1.hpp"
#include "tests/e2e/weapon_duel.hpp"

namespace car_weapons_test {

namespace {

using cbtest::duel::CarOf;
using cbtest::duel::Duel;
using cbtest::duel::EditSkill;
using cbtest::duel::Flying;
using cbtest::duel::kShooter;
using cbtest::duel::kVictim;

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
    ASSERT_TRUE(d.kit.RunUntil([&] { return d.Health(kVictim, kVictim) < before; }, 4))
        << car.name << " skill " << skill << ": the victim's own client takes the hit";
    ASSERT_TRUE(d.kit.RunUntil(
        [&] {
          return d.kit.Get<int>(0, [](eng::World& w) { return Flying(w); }) == 0 &&
                 d.kit.Get<int>(1, [](eng::World& w) { return Flying(w); }) == 0;
        },
        8))
        << car.name << " skill " << skill << ": its projectiles go back to the pool on both clients";
    d.kit.RunFor(0.5f);
    const int taken = d.Health(kVictim, kVictim);
    EXPECT_EQ(d.Health(kShooter, kVictim), taken) << car.name << " skill " << skill << ": the shooter shows it";
    EXPECT_EQ(d.Health(kShooter, kShooter), d.Health(kVictim, kShooter))
        << car.name << " skill " << skill << ": the shooter's car is untouched by its own cast";
    // Full again, and the car back in place, for the next skill.
    d.kit.On(kVictim, [&](eng::World& w) { CarOf(w, d.actors[kVictim])->UpFullHealth(); });
    d.Place();
    d.kit.RunFor(6);  // past every cooldown
  }
}

INSTANTIATE_TEST_SUITE_P(ShootingCars, CarWeapons,
                         ::testing::Values(WeaponCar{"Acher", 11, {0, 1, 3}}, WeaponCar{"Crane", 12, {0, 2, 3}},
                                           WeaponCar{"Fire", 1, {0, 3}}, WeaponCar{"Health", 5, {0, 3}},
                                           WeaponCar{"Ice", 9, {0, 1, 2, 3}}, WeaponCar{"Lightning", 3, {0, 1, 3}},
                                           WeaponCar{"Poison", 6, {0, 1, 2, 3}}),
                         [](const ::testing::TestParamInfo<WeaponCar>& info) { return info.param.name; });
// The Panther's missile, and its mine laid under the other car, which goes
// off half a second after the car touches it and hands its explosion the shooter.
INSTANTIATE_TEST_SUITE_P(Charges, CarWeapons, ::testing::Values(WeaponCar{"Panther", 4, {0, 1}}),
                         [](const ::testing::TestParamInfo<WeaponCar>& info) { return info.param.name; });

// The shooter's live missiles on client `client`: whether each deals damage, and its damage.
struct Missile {
  bool hasDame;
  int damage;
};
std::vector<Missile> MissilesOf(Duel& d, int client) {
  return d.kit.Get<std::vector<Missile>>(client, [&](eng::World& w) {
    const eng::GameObject* shooter = &CarOf(w, d.actors[kShooter])->gameObject();
    std::vector<Missile> live;
    for (auto* m : w.FindObjectsOfType<Bullet_PantherCar1>())
      if (m->gameObject().activeInHierarchy() && m->owner.get() == shooter)
        live.push_back({m->hasDame, m->damageSkill});
    return live;
  });
}

TEST(PantherWeapon, BothMissilesFlyOnEveryClientButOnlyTheFirstDealsDamage) {
  Duel d(4);
  ASSERT_TRUE(d.Ready());
  const int before = d.Health(kVictim, kVictim);
  d.Tap(0);
  int strongest = 0;
  bool seenBoth[2] = {false, false};
  ASSERT_TRUE(d.kit.RunUntil(
      [&] {
        for (int client : {0, 1}) {
          const std::vector<Missile> live = MissilesOf(d, client);
          if (live.size() == 2) {
            seenBoth[client] = true;
            EXPECT_NE(live[0].hasDame, live[1].hasDame) << "one damaging missile of two, client " << client;
          }
          for (const Missile& m : live)
            if (client == kVictim && m.hasDame) strongest = std::max(strongest, m.damage);
        }
        return seenBoth[0] && seenBoth[1] && MissilesOf(d, 0).empty() && MissilesOf(d, 1).empty();
      },
      6))
      << "both missiles fly on both clients and end";
  d.kit.RunFor(0.5f);
  const int taken = before - d.Health(kVictim, kVictim);
  const int oneHit =
      d.kit.Get<int>(kVictim, [&](eng::World& w) { return CarOf(w, d.actors[kVictim])->CalculateDamage(strongest); });
  EXPECT_GT(taken, 0);
  EXPECT_EQ(taken, oneHit) << "the victim takes the first missile's hit only";
}

TEST(PantherWeapon, AChargesExplosionHurtsTheCarsAroundButNeverItsShooter) {
  Duel d(4);
  ASSERT_TRUE(d.Ready());
  // A blast wide enough to take in the shooter standing 6 units away.
  EditSkill(d, 1, [](GenericCarSkills& skill) { skill.active_area = 8000; });
  const int shooterFull = d.Health(kShooter, kShooter);
  const int before = d.Health(kVictim, kVictim);
  d.Tap(1);  // the mine under the other car, which sets it off
  ASSERT_TRUE(d.kit.RunUntil([&] { return d.Health(kVictim, kVictim) < before; }, 4));
  d.kit.RunFor(1);
  EXPECT_EQ(d.Health(kShooter, kShooter), shooterFull) << "the blast spares its shooter";
  EXPECT_EQ(d.Health(kVictim, kShooter), shooterFull);
}

TEST(CraneHook, PullsItsCatchTowardTheFiringPointOnTheVictimsClient) {
  Duel d(12);
  ASSERT_TRUE(d.Ready());
  const float startGap = (d.PositionOf(kVictim, kVictim) - d.PositionOf(kVictim, kShooter)).magnitude();
  const int before = d.Health(kVictim, kVictim);
  d.Tap(3);
  ASSERT_TRUE(d.kit.RunUntil([&] { return d.Health(kVictim, kVictim) < before; }, 4));
  ASSERT_TRUE(d.kit.RunUntil(
      [&] {
        const eng::Vector3 at = d.PositionOf(kVictim, kVictim), from = d.PositionOf(kVictim, kShooter);
        return (at - from).magnitude() < startGap - 2;
      },
      3))
      << "the caught car is dragged toward the crane";
  const eng::Vector3 at = d.PositionOf(kVictim, kVictim);
  EXPECT_NEAR(at.y, d.spot.y + d.gap.y, 0.05f) << "horizontally, at its own height";
  // Once the hook is done the chain hides and the crane drives at its full speed.
  d.kit.On(kShooter, [&](eng::World& w) { CarOf(w, d.actors[kShooter])->GetComponent<PlayerController>()->speed = 1; });
  EXPECT_TRUE(d.kit.RunUntil(
      [&] {
        return d.kit.Get<bool>(kShooter, [&](eng::World& w) {
          auto* crane = CarOf(w, d.actors[kShooter])->GetComponent<PlayerShooter_Crane_car>();
          const auto* drive = crane->GetComponent<PlayerController>();
          return !crane->chain->gameObject().activeSelf() && drive->speed == drive->maxSpeed;
        });
      },
      3));
}

}  // namespace

}  // namespace car_weapons_test
