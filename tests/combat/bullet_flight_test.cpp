// The projectile base: its flight distance, damage roll and loaded numbers,
// its flight to the end of its range, its hits through the car's hit entry
// and its return to the pool.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "data/menu/menu_data.hpp"
#include "shot_world.hpp"

namespace bullet_flight_test {

namespace {

using shottest::RecordingCar;
using shottest::ShotWorld;

// Checks the projectile base from its arithmetic up to whole flights. The first tests call the
// distance and damage methods on a bare Bullet. The later ones take a projectile from the pool of
// a small match, where switching it on loads its numbers from the shooter's record, and then step
// the world. Records hold numbers multiplied by 1000, and a skill rank is worth 2.5 m of range, so
// a recorded 4000 means rank 4 and 10 m. A finished projectile shows up as an inactive object,
// which the pool may hand out again.
struct DistanceCase {
  const char* what;
  float rank;
  int turret;
  float offset, alpha, expected;
};

// The plain range is rank times 2.5, so rank 6 gives 15. The turret type then corrects it, and a
// result above 4 loses 0.1: Rote with offset 1.6 gives 15 - 1.6 - 0.1 = 13.3. A correction that
// comes out negative or undefined falls back to the plain range, as with rank 1 and offset 3,
// where 2.5 - 3 is below zero and 2.5 is used.
TEST(BulletDistance, FollowsTheTurretCorrectionAndFallsBackToThePlainRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const DistanceCase cases[] = {
      {"rote: less the muzzle offset, less 0.1 past 4", 6, Bullet::Rote, 1.6f, 0, 15 - 1.6f - 0.1f},
      {"region: unchanged", 6, Bullet::Region, 1.6f, 0, 15 - 0.1f},
      {"4 or less is used as is", 1.6f, Bullet::Region, 0, 0, 4},
      {"4.5 becomes 4.4", 1.8f, Bullet::Region, 0, 0, 4.4f},
      {"none with alpha 0: the sine of 180 gives 0", 6, Bullet::None, 1, 0, 0},
      {"none with a small angle", 6, Bullet::None, 1, 178, (15 - 1) * (1 + std::sin(2 * 0.017453292f)) - 0.1f},
      {"the muzzle beyond the range: the plain range", 1, Bullet::Rote, 3, 0, 2.5f},
      {"asin out of range: the plain range", 1, Bullet::None, 10, 90, 2.5f},
      {"no range with an angle: 0, not NaN", 0, Bullet::None, 1, 90, 0},
      {"a NaN range: 0", nan, Bullet::Region, 0, 0, 0},
  };
  eng::World w;
  auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
  for (const DistanceCase& c : cases) {
    // One bullet serves all rows, and GetDistanceFly writes to alpha, so every input is set again
    // for each row.
    bullet->rankSkill = c.rank;
    bullet->typeTurret = c.turret;
    bullet->offset = c.offset;
    bullet->alpha = c.alpha;
    const float d = bullet->GetDistanceFly();
    EXPECT_FALSE(std::isnan(d)) << c.what;
    EXPECT_NEAR(d, c.expected, 1e-3f) << c.what;
  }
  // The law of sines over car centre, muzzle and end point at 90 degrees.
  bullet->rankSkill = 4;
  bullet->typeTurret = Bullet::None;
  bullet->offset = 2;
  bullet->alpha = 90;
  // Worked through: the range is 10 and the offset 2, so e is asin(0.2), about 0.201 rad. The
  // remaining angle's sine is about 0.980, which gives 9.80 and, less 0.1, about 9.70.
  const float e = std::asin(2.0f / 10);
  EXPECT_NEAR(bullet->GetDistanceFly(), 10 * std::sin(3.14159265f / 2 - e) - 0.1f, 1e-3f);
  EXPECT_FLOAT_EQ(bullet->alpha, 90) << "the angle used is written back";
}

TEST(BulletDamage, RollsCriticalsOnlyInsideOneToAHundredPercent) {
  eng::World w;
  auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
  for (float never : {0.0f, -5.0f, 101.0f}) {
    bullet->critical = never;
    // The roll is random, so one quiet call would prove little; fifty are made. The damage is
    // reset each time because CriticalDame changes it in place.
    for (int i = 0; i < 50; ++i) {
      bullet->damageSkill = 7;
      bullet->CriticalDame();
      EXPECT_EQ(bullet->damageSkill, 7) << "critical " << never;
    }
  }
  // At 100 percent the critical is certain, so a single roll is enough. It adds half the damage,
  // cut to a whole number.
  bullet->critical = 100;
  bullet->damageSkill = 7;
  bullet->CriticalDame();
  EXPECT_EQ(bullet->damageSkill, 10) << "7 + trunc(3.5)";
}

TEST(BulletLoading, ReadsTheMatchRecordElseTheCatalogueOnce) {
  ShotWorld s;
  s.Record("Shooter", 1999, 6000);
  eng::GameObject* shot = s.Fire("Shooter", nullptr, {0, 1, 0});
  auto* b = shot->GetComponent<Bullet>();
  EXPECT_TRUE(b->isGetData);
  EXPECT_EQ(b->damageSkill, 1) << "1999 / 1000 truncated";
  EXPECT_EQ(b->maxHealth, 2) << "2500 / 1000 truncated";
  EXPECT_FLOAT_EQ(b->rankSkill, 6);

  // A shooter not in the records takes the catalogue's plain numbers,
  // 10 % more damage per star above 1, compounding.
  RovarkGenericInfor::GenericCarSkillsDetail skill;
  // Catalogue numbers are taken as they stand, without the division by 1000 that match records
  // get.
  skill.dame = 100;
  skill.range = 5;
  RovarkGenericInfor::GenericCarInforDetail car;
  car.car_id = 4;
  car.skills = {skill};
  car.profile = std::make_shared<RovarkGenericInfor::GenericCarProfile>();
  car.profile->hp = 900;
  MenuData::_menuData->listGenericCarsDetails = {car};
  // The part after the underscore is the car id, which has to match the catalogue entry's 4 for
  // its numbers to be found.
  eng::GameObject* other = s.pool->GetBullet("Stranger_4", shottest::kShotTag);
  auto* ob = other->GetComponent<Bullet>();
  ob->userID = "Stranger";
  ob->star = 3;
  // Switching the object on triggers the loading, so the user id and star must be set before this
  // line. Star 3 means two raises, and compounding shows in the result: adding 10 twice would give
  // 120, not 121.
  other->SetActive(true);
  EXPECT_EQ(ob->damageSkill, 121) << "100 -> 110 -> 121";
  EXPECT_EQ(ob->maxHealth, 900);
  EXPECT_FLOAT_EQ(ob->rankSkill, 5);

  // Loaded once: a new record is not read again, the bonus is per shot.
  s.gm->listGenericUsers.clear();
  // If this record were read, the damage would become 50, so a result of 1 proves the first load
  // was kept.
  s.Record("Shooter", 50000, 6000);
  b->gameObject().SetActive(false);
  b->percentBuffDame = 0.5f;
  b->addRange = 2;
  // The second activation applies the per-shot bonuses to the loaded numbers: the rank goes from 6
  // to 6 + 2 = 8, while half of damage 1 truncates to nothing.
  b->gameObject().SetActive(true);
  EXPECT_EQ(b->damageSkill, 1) << "1 + trunc(0.5)";
  EXPECT_FLOAT_EQ(b->rankSkill, 8);
}

TEST(BulletFlight, EndsAtItsRangeShowsItsEffectAndIsReused) {
  ShotWorld s;
  s.Record("Shooter", 100000, 4000);  // 10 m, 0.5 s at 20 m/s less 0.1 m
  eng::GameObject* shot = s.Fire("Shooter", nullptr, {0, 1, 0});
  // At 20 m/s the projectile has covered about 8 m by now; its 9.9 m end after about 0.495 s,
  // inside the next 0.2 s.
  s.RunFor(0.4f);
  EXPECT_TRUE(shot->activeSelf());
  EXPECT_GT(shot->transform().position().z, 7.0f) << "it flies along its forward direction";
  s.RunFor(0.2f);
  EXPECT_FALSE(shot->activeSelf()) << "back in the pool at the end of its range";
  const auto effects = s.w.FindGameObjectsWithTag(shottest::kImpactTag);
  ASSERT_EQ(effects.size(), 1u) << "the impact effect shows where the flight ended";
  EXPECT_GT(effects[0]->transform().position().z, 9.0f);
  s.RunFor(1.1f);
  EXPECT_TRUE(s.w.FindGameObjectsWithTag(shottest::kImpactTag).empty()) << "the effect's timer ended it";

  EXPECT_EQ(s.Fire("Shooter", nullptr, {0, 1, 0}), shot) << "the free projectile is handed out again";
  EXPECT_EQ(s.Made("Shooter"), 1);
}

TEST(BulletFlight, AFastProjectileEndsByTheDistanceItCovered) {
  ShotWorld s(40);
  s.Record("Shooter", 100000, 4000);
  eng::GameObject* shot = s.Fire("Shooter", nullptr, {0, 1, 0});
  // At 40 m/s the 9.9 m take about 0.25 s, between the two checks at 0.2 s and 0.3 s. One step
  // covers 0.8 m, so the end has to come from the distance covered.
  s.RunFor(0.2f);
  EXPECT_TRUE(shot->activeSelf());
  s.RunFor(0.1f);
  EXPECT_FALSE(shot->activeSelf());
}

TEST(BulletHits, ACarHitGoesToItsHitEntryAndReturnsTheProjectileToThePool) {
  ShotWorld s;
  s.Record("Shooter", 120000, 8000);
  RecordingCar* own = s.Car("Own", {0, 0, 0});
  RecordingCar* victim = s.Car("Victim", {0, 1, 8});
  eng::GameObject* shot = s.Fire("Shooter", &own->gameObject(), {0, 1, 2});
  // From z = 2, 0.4 s at 20 m/s would reach z = 10, past the victim at 8. The recorded 120000
  // arrives there as 120 damage.
  s.RunFor(0.4f);
  ASSERT_EQ(victim->hits.size(), 1u);
  EXPECT_EQ(victim->hits[0].damage, 120);
  EXPECT_EQ(victim->hits[0].tagEffect, shottest::kImpactTag);
  EXPECT_FALSE(victim->hits[0].isCrane || victim->hits[0].isPoison || victim->hits[0].isCrane3);
  EXPECT_TRUE(victim->hits[0].isFirst);
  EXPECT_TRUE(own->hits.empty());
  EXPECT_FALSE(shot->activeSelf()) << "a car hit ends the projectile";
  EXPECT_EQ(s.Fire("Shooter", &own->gameObject(), {0, 1, 2}), shot) << "and it is reused";
}

TEST(BulletHits, SparesItsOwnCarTeamMatesInTeamMatchesAndBotSensors) {
  struct Case {
    const char* what;
    ModeType mode;
    int victimTeam;
    bool sensor, hit;
  };
  for (const Case& c : {Case{"an enemy in a team match", ModeType::TEAM, 1, false, true},
                        Case{"a team mate in a team match", ModeType::TEAM, 0, false, false},
                        Case{"the same team outside team matches", ModeType::IO, 0, false, true},
                        Case{"a bot's sensor volume", ModeType::IO, 1, true, false}}) {
    ShotWorld s;
    s.gm->modeGame = c.mode;
    s.Record("Shooter", 120000, 8000);
    RecordingCar* own = s.Car("Own", {0, 0, 0});
    RecordingCar* victim = s.Car("Victim", {0, 1, 8}, c.victimTeam);
    if (c.sensor) {
      // With the solid body off, the trigger tagged "Bot" is the only volume the projectile can
      // meet, so a hit could come from nothing else.
      victim->gameObject().GetComponent<eng::BoxCollider>()->SetEnabled(false);
      eng::GameObject* sensor = s.w.CreateObject("Sensor", &victim->transform());
      sensor->SetTag("Bot");
      sensor->AddComponent<eng::SphereCollider>(1.5f)->SetTrigger(true);
    }
    // Fired from inside its own car: the own car is not touched.
    eng::GameObject* shot = s.Fire("Shooter", &own->gameObject(), {0, 0.5f, 0});
    s.RunFor(0.6f);
    EXPECT_TRUE(own->hits.empty()) << c.what;
    EXPECT_EQ(victim->hits.size(), c.hit ? 1u : 0u) << c.what;
    if (!c.hit) {
      // The victim stands at z = 8 and the range is 20 m, so a position beyond 10 after 0.6 s
      // shows the projectile passed through and was not ended there.
      EXPECT_GT(shot->transform().position().z, 10.0f) << c.what << ": it flew on";
    }
  }
}

TEST(BulletHits, TheMapEndsAProjectileThatStopsThere) {
  ShotWorld s;
  s.Record("Shooter", 120000, 8000);
  eng::GameObject* wall = s.w.CreateObject("Wall");
  wall->SetTag("Map");
  wall->transform().SetPosition({0, 1, 6});
  wall->AddComponent<eng::BoxCollider>(eng::Vector3{10, 4, 1});
  eng::GameObject* shot = s.Fire("Shooter", nullptr, {0, 1, 0});
  s.RunFor(0.4f);
  EXPECT_FALSE(shot->activeSelf());
  // Without the wall the projectile would be near z = 8 by now, with most of its 20 m range left,
  // so stopping before 6.5 is the wall's doing.
  EXPECT_LT(shot->transform().position().z, 6.5f);
  EXPECT_EQ(s.w.FindGameObjectsWithTag(shottest::kImpactTag).size(), 1u);
}

TEST(BulletArea, TicksOnFirstContactTheNextStepThenEveryThirdOfASecond) {
  ShotWorld s;
  s.Record("Shooter", 50000, 40000);
  RecordingCar* victim = s.Car("Victim", {0, 1, 0});
  // The area is taken from the pool by hand because its flags, speed and turret type must be in
  // place before it is switched on.
  eng::GameObject* area = s.pool->GetBullet("Shooter_4", shottest::kShotTag);
  auto* b = area->GetComponent<Bullet>();
  b->catchTriggerStay = true;
  // The contact itself counts as a hit, which would otherwise end the projectile before it could
  // tick.
  b->dontDisable = true;
  b->speed = 0.01f;  // stays where it is put for the whole test
  b->typeTurret = Bullet::Region;
  b->userID = "Shooter";
  area->transform().SetPosition({0, 1, 0});
  area->SetActive(true);
  // The step on which the contact is reported is not fixed, so up to five are allowed, stopping at
  // the first hit so the tick count starts from a known point.
  for (int step = 0; step < 5 && victim->hits.empty(); ++step) s.Steps(1);
  ASSERT_EQ(victim->hits.size(), 1u) << "the contact itself is a hit, as for any projectile";
  EXPECT_EQ(victim->hits[0].tagEffect, shottest::kImpactTag);
  s.Steps(2);
  ASSERT_EQ(victim->hits.size(), 3u) << "the first tick on the first step inside, the second on the next";
  // Ticks differ from the contact hit: they carry no effect tag, and only the first tick is
  // flagged as first.
  EXPECT_TRUE(victim->hits[1].isFirst);
  EXPECT_FALSE(victim->hits[2].isFirst);
  EXPECT_TRUE(victim->hits[1].tagEffect.empty() && victim->hits[2].tagEffect.empty());
  const std::size_t early = victim->hits.size();
  s.RunFor(0.9f);
  // 0.9 s at 0.3 s per tick gives 3 ticks; one more or less is accepted because ticks fall on
  // whole steps.
  EXPECT_NEAR(static_cast<int>(victim->hits.size() - early), 3, 1) << "one tick every 0.3 s";
  EXPECT_TRUE(area->activeSelf()) << "ticks never end an area";
}

}  // namespace

}  // namespace bullet_flight_test
