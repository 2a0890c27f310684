// Range loading once the car's statistics are known, and the timed damage,
// range, power and defence buffs, each taken off by its own timer.
#include <gtest/gtest.h>

#include <vector>

#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "weapon_world.hpp"

namespace weapon_buffs_test {

namespace {

using weapontest::WeaponWorld;

ProfilePlayer::LevelItem Level() {
  ProfilePlayer::LevelItem e;
  e.delaySkill1 = 0.8f;
  e.rankSkill1 = 4;
  e.delaySkill2 = 6;
  e.rankSkill2 = 5;
  e.active_areaSkill2 = 2;
  e.active_duration2 = 3;
  e.delaySkill3 = 9;
  e.rankSkill3 = 6;
  e.active_areaSkill3 = 2.5f;
  e.active_duration3 = 4;
  e.delaySkill4 = 14;
  e.rankSkill4 = 7;
  e.active_areaSkill4 = 3;
  e.active_duration4 = 5;
  return e;
}

TEST_F(WeaponWorld, RangesLoadOnlyOnceTheProfileHasItsStatistics) {
  PlayerShooterManager* own = Shooter(0, Level());
  own->profile->timeout = 1.5f;  // no match records arrive: the profile waits its full time
  RunFor(1.2f);
  EXPECT_FALSE(own->isAllReadyRange);
  EXPECT_FALSE(own->listPercentDameSkills.has_value());
  EXPECT_FLOAT_EQ(own->rangeSkill0, 0);
  own->BuffDamage(0.5f, 10, 0, false);  // before loading: no bonus to change

  RunFor(0.5f);
  ASSERT_TRUE(own->isAllReadyRange);
  EXPECT_EQ(*own->listPercentDameSkills, std::vector<float>(4, 0));
  EXPECT_EQ(*own->listAddRanges, std::vector<float>(4, 0));
  EXPECT_EQ((std::vector<float>{own->rangeSkill0, own->rangeSkill1, own->rangeSkill2, own->rangeSkill3}),
            (std::vector<float>{4, 5, 6, 7}));
  EXPECT_EQ((std::vector<float>{own->activeAreaSkill1, own->activeAreaSkill2, own->activeAreaSkill3}),
            (std::vector<float>{2, 2.5f, 3}));
  EXPECT_FLOAT_EQ(own->radiusShoot, 10);
  EXPECT_FLOAT_EQ(own->scaleRegionSkill3.x, 7 * 1.133f);
  EXPECT_FLOAT_EQ(own->scaleRegionSkill3.z, 1);
  // The profile hands its cooldowns straight to the weapon component.
  EXPECT_EQ(own->lstcooldown, (std::vector<float>{0.8f, 6, 9, 14}));
  EXPECT_EQ(own->lstCoolDownTwice, (std::vector<float>{0, 3, 4, 5}));
}

TEST_F(WeaponWorld, DamageBonusesAddUpAndRunOutOneByOne) {
  PlayerShooterManager* own = Shooter(0, Level());
  Steps(2);
  ASSERT_TRUE(own->isAllReadyRange);
  const auto bonus = [&](int i) { return own->listPercentDameSkills->at(static_cast<std::size_t>(i)); };

  own->BuffDamage(0.1f, 20, -1, false);  // the power-up
  own->BuffDamage(1.0f, 15, 0, false);   // the damage pickup
  own->BuffDamage(0.7f, 5, 4, false);    // no such skill: nothing
  own->BuffDamage(0, 5, 1, false);       // no bonus: ignored
  struct Check {
    float at;
    float skill0, skill2;
  };
  float now = 0;
  for (const Check& c : {Check{1, 1.1f, 0.1f}, Check{14.5f, 1.1f, 0.1f}, Check{15.5f, 0.1f, 0.1f},
                         Check{19.5f, 0.1f, 0.1f}, Check{20.5f, 0, 0}}) {
    RunFor(c.at - now);
    now = c.at;
    EXPECT_NEAR(bonus(0), c.skill0, 1e-5f) << "at " << c.at << " s";
    EXPECT_NEAR(bonus(2), c.skill2, 1e-5f) << "at " << c.at << " s";
    EXPECT_NEAR(bonus(3), c.skill2, 1e-5f) << "at " << c.at << " s";
  }
  EXPECT_NEAR(bonus(1), 0, 1e-6f);
  EXPECT_FLOAT_EQ(own->PercentDameOf(7), 0) << "an index outside the list carries no bonus";
}

TEST_F(WeaponWorld, ARangeBuffForAllSkillsKeepsTheRingAndOneSkillsShowsIt) {
  PlayerShooterManager* own = Shooter(0, Level());
  eng::GameObject* ring = w.CreateObject("Ring", &own->transform());
  ring->SetActive(false);
  own->regionSellect = ring;
  Steps(2);
  ASSERT_TRUE(own->isAllReadyRange);
  own->isMine = true;  // the owner shows the ring

  own->BuffRange(2, 3, -1);
  EXPECT_FLOAT_EQ(own->rangeSkill0, 6);
  EXPECT_FLOAT_EQ(own->rangeSkill3, 9);
  EXPECT_FLOAT_EQ(own->radiusShoot, 15);
  EXPECT_EQ(*own->listAddRanges, std::vector<float>(4, 2));
  EXPECT_FALSE(ring->activeSelf());
  RunFor(3.1f);
  EXPECT_FLOAT_EQ(own->rangeSkill0, 4);
  EXPECT_FLOAT_EQ(own->radiusShoot, 10);
  EXPECT_EQ(*own->listAddRanges, std::vector<float>(4, 0));

  own->BuffRange(2, 3, 2);
  EXPECT_FLOAT_EQ(own->rangeSkill2, 8);
  EXPECT_FLOAT_EQ(own->rangeSkill0, 4);
  EXPECT_TRUE(ring->activeSelf());
  EXPECT_FLOAT_EQ(ring->transform().localScale().x, 8 * 1.133f) << "the ring shows skill 2's enlarged range";
  RunFor(2.8f);
  EXPECT_TRUE(ring->activeSelf());
  RunFor(0.3f);
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_FLOAT_EQ(own->rangeSkill2, 6);
  EXPECT_FLOAT_EQ(own->scaleRegionSkill2.x, 6 * 1.133f);
  EXPECT_FLOAT_EQ(own->listAddRanges->at(2), 0);
}

TEST_F(WeaponWorld, PowerAndDefenceBuffsReachTheDamageComponent) {
  RegisterCarCombatView();
  PlayerShooterManager* own = Shooter(0, Level());
  own->profile->isReady = true;
  own->profile->isCarInfoplayer = true;
  own->profile->listLevels.front().HP = 1000;
  auto* damage = own->gameObject().AddComponent<PlayerAttackedManager>();
  Steps(5);  // the manager takes its identity and health from the profile
  ASSERT_EQ(damage->maxHealth, 1000);
  damage->MinusHealth(500);

  // Repeated heals: at 0, 1, 2 and 3 s, never past the maximum.
  own->BuffPower(0, 100, 3, 1, false);
  RunFor(0.5f);
  EXPECT_EQ(damage->currentHealth, 600);
  RunFor(3);
  EXPECT_EQ(damage->currentHealth, 900);
  own->BuffPower(0, 300, 0, 0, true);
  EXPECT_EQ(damage->currentHealth, 1000) << "a direct heal is clamped to the maximum";
  own->BuffPower(0, 50, 5, 0, false);  // an interval of 0 heals once and ends
  RunFor(0.2f);

  // Two shields, each removed by its own timer.
  own->BuffDef(0.2f, 2);
  own->BuffDef(0.1f, 4);
  own->BuffDef(0, 4);
  EXPECT_EQ(damage->extraHealth, 300);
  RunFor(2.1f);
  EXPECT_EQ(damage->extraHealth, 100);
  RunFor(2);
  EXPECT_EQ(damage->extraHealth, 0);
}

}  // namespace

}  // namespace weapon_buffs_test
