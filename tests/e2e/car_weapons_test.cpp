// Whole clients in one free-for-all room, one of the weapon cars against an
// ordinary car: each of the car's damaging casts flies on both clients, is
// judged by the victim owner's hit entry (its client takes the hit points,
// the shooter's client shows the same figure) and its projectiles go back to
// the pool; the crane hook pulls its catch toward the crane.
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "car/player_controller.hpp"
#include "car/weapons/cars/player_shooter_crane_car.hpp"
#include "tests/e2e/weapon_duel.hpp"

namespace {

using cbtest::duel::CarOf;
using cbtest::duel::Duel;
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
                                           WeaponCar{"Ice", 9, {0, 1, 2, 3}}, WeaponCar{"Lightning", 3, {0, 1, 3}}),
                         [](const ::testing::TestParamInfo<WeaponCar>& info) { return info.param.name; });
// The Panther's missile, and its mine laid under the other car, which goes
// off half a second after the car touches it and hands its explosion the shooter.
INSTANTIATE_TEST_SUITE_P(Charges, CarWeapons, ::testing::Values(WeaponCar{"Panther", 4, {0, 1}}),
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
  // Once the hook is done the chain hides and the crane drives at its full speed.
  d.kit.On(kShooter, [&](eng::World& w) { CarOf(w, d.actors[kShooter])->GetComponent<PlayerController>()->speed = 1; });
  EXPECT_TRUE(d.kit.StepUntil(
      [&] {
        return d.kit.Get<bool>(kShooter, [&](eng::World& w) {
          auto* crane = CarOf(w, d.actors[kShooter])->GetComponent<PlayerShooter_Crane_car>();
          const auto* drive = crane->GetComponent<PlayerController>();
          return !crane->chain->gameObject().activeSelf() && drive->speed == drive->maxSpeed;
        });
      },
      d.Frames(3)));
}

}  // namespace
