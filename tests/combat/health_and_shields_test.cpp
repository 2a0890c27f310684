// One car's health on its own client: shields taken first in the order they
// were added, expiry of what a shield still holds, heals capped by the
// maximum, the power-up, the defence of the hit entry and the kill streaks.
#include <gtest/gtest.h>

#include <vector>

#include "bots/bot_attacked_manager.hpp"
#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/car_sound_link.hpp"
#include "match/health_player.hpp"
#include "match/tutorial.hpp"

namespace health_and_shields_test {

namespace {

// Drives one car's health by hand and reads the numbers after each hit, heal, buff or kill. A
// fixture builds a car with 1000 hit points and a bullet whose damage and tag are rewritten for
// each hit, which then goes through the car's HealthPlayer. currentHealth includes what the
// shields hold, extraHealth is the shield part alone and HitPoints leaves it out. Time passes only
// through world steps of 0.05 s, which is how expiry, poison and kill streaks are reached. The
// streak and tutorial tests build their own worlds.
constexpr float kFrame = 0.05f;

struct OneCar : ::testing::Test {
  // The world is declared first because members are initialised in declaration order and the
  // objects below are created from it.
  eng::World w;
  eng::GameObject* car = w.CreateObject("Car");
  ProfilePlayer* profile = car->AddComponent<ProfilePlayer>();
  PlayerAttackedManager* health = nullptr;
  HealthPlayer* entry = nullptr;
  eng::GameObject* shot = w.CreateObject("Shot");
  Bullet* bullet = shot->AddComponent<Bullet>();

  OneCar() {
    RegisterCarCombatView();
    profile->listLevels = {ProfilePlayer::LevelItem{}};
    profile->listLevels[0].HP = 1000;
    profile->timeout = 0;
    health = car->AddComponent<PlayerAttackedManager>();
    entry = car->AddComponent<HealthPlayer>();
    // These four frames let the profile become ready and the health fill from it; hits before that
    // would not start from 1000.
    Run(0.2f);
  }
  void Run(float seconds) {
    // The small margin absorbs float error in the summed time, so Run(0.2) makes four steps and
    // not a fifth.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) w.Step(kFrame);
  }
  void Hit(int damage, const char* tag = "Untagged") {
    // The tag is written on every hit, so a special tag from an earlier one cannot carry over.
    shot->SetTag(tag);
    bullet->damageSkill = damage;
    entry->TakeDamage(bullet, {}, false, false, false, true);
  }
};

TEST_F(OneCar, StartsAtTheLevelsHitPointsOnceTheProfileIsIn) {
  EXPECT_TRUE(health->isReady);
  EXPECT_EQ(health->maxHealth, 1000);
  EXPECT_EQ(health->currentHealth, 1000);
}

TEST_F(OneCar, ShieldsAreTakenInOrderAndExpiryRemovesOnlyWhatRemains) {
  // The first argument is a share of the maximum: 0.1 of 1000 is a shield of 100, and 0.05 is one
  // of 50. Both are added on top, giving 1150.
  health->DefBuff(0.1f, 5);   // 100, ends at 5 s
  health->DefBuff(0.05f, 8);  // 50, ends at 8 s
  ASSERT_EQ(health->extraHealth, 150);
  ASSERT_EQ(health->currentHealth, 1150);
  // This is a reference to the live list, so the checks after the hit see the changed shields.
  const auto& items = health->shieldItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0].key, items[1].key);

  // The oldest shield pays first: 100 from it, then 20 from the second, which keeps 30. The hit
  // points stay at 1000.
  Hit(120);
  EXPECT_EQ(health->extraHealth, 30);
  EXPECT_EQ(health->HitPoints(), 1000);
  // isMinus tells whether a shield can still absorb damage, and turns false once it is used up.
  EXPECT_FALSE(items[0].isMinus);
  EXPECT_EQ(items[0].extraHealth, 0);
  EXPECT_TRUE(items[1].isMinus);
  EXPECT_EQ(items[1].extraHealth, 30);

  Run(5.5f);  // the used-up shield ends: nothing changes
  EXPECT_EQ(health->extraHealth, 30);
  EXPECT_EQ(health->currentHealth, 1030);
  // By 8.5 s the second shield has ended too. Only its remaining 30 are taken off, not its
  // original 50, so the car returns to exactly 1000.
  Run(3);  // the second ends with what it still held
  EXPECT_EQ(health->extraHealth, 0);
  EXPECT_EQ(health->currentHealth, 1000);
  EXPECT_TRUE(health->shieldItems().empty());
}

TEST_F(OneCar, DamageOfExactlyTheShieldLeavesTheHitPoints) {
  health->DefBuff(0.1f, 20);
  Hit(100);
  EXPECT_EQ(health->extraHealth, 0);
  EXPECT_EQ(health->currentHealth, 1000);
  // A used-up shield stays in the list until its time runs out, which is why the shields added
  // next are found at positions 1 and 2.
  EXPECT_FALSE(health->shieldItems()[0].isMinus);

  // Of two shields, a hit of exactly the first uses it up; the second takes the next hit.
  health->DefBuff(0.1f, 20);
  health->DefBuff(0.05f, 20);
  Hit(100);
  const auto& items = health->shieldItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[1].isMinus) << "used up, it absorbs nothing more";
  EXPECT_EQ(items[1].extraHealth, 0);
  EXPECT_TRUE(items[2].isMinus);
  EXPECT_EQ(items[2].extraHealth, 50);
  EXPECT_EQ(health->extraHealth, 50);
  EXPECT_EQ(health->currentHealth, 1050);
}

TEST_F(OneCar, HealsStopAtTheMaximumAndAFullCarIsNotHealed) {
  health->AddHealth(50);
  EXPECT_EQ(health->currentHealth, 1000);
  Hit(300);
  // 700 + 500 would be 1200; the heal stops at 1000.
  health->AddHealth(500);
  EXPECT_EQ(health->currentHealth, 1000);
  health->DefBuff(0.1f, 20);
  Hit(150);  // the shield, then 50 hit points
  // The hit left 950, so the heal gives 970. It restores hit points and puts nothing back into the
  // shield.
  health->AddHealth(20);
  EXPECT_EQ(health->HitPoints(), 970);
  EXPECT_EQ(health->extraHealth, 0);
}

TEST_F(OneCar, ThePowerUpRaisesTheMaximumAndReturnsToIt) {
  health->PowerUpBuff();
  EXPECT_EQ(health->maxHealth, 1100);
  EXPECT_EQ(health->currentHealth, 1100);
  // The power-up adds a tenth of the maximum, 100 here, to both numbers; just after 20 s both are
  // back at 1000.
  Run(20.5f);
  EXPECT_EQ(health->maxHealth, 1000);
  EXPECT_EQ(health->currentHealth, 1000);
}

TEST_F(OneCar, DefenceIsClampedToZeroToOne) {
  struct Row {
    float def;
    int damage, lost;
  };
  // The loss is damage times (1 - def), cut to a whole number: 0.25 of 200 is stopped, so 150 are
  // lost, and 100 at 0.001 gives 99.9, so 99. A def of 1.5 acts as 1 and -0.5 as 0. Negative
  // damage takes nothing and does not heal.
  for (const Row& row : {Row{0.25f, 200, 150}, Row{0.25f, 100, 75}, Row{0.001f, 100, 99}, Row{1, 100, 0},
                         Row{1.5f, 100, 0}, Row{-0.5f, 100, 100}, Row{0, -40, 0}}) {
    profile->listLevels[0].def = row.def;
    health->currentHealth = 1000;
    Hit(row.damage);
    EXPECT_EQ(1000 - health->currentHealth, row.lost) << "def " << row.def << " damage " << row.damage;
  }
}

// The car sounds of the match, counting the car-hit sounds.
int hitSounds = 0;
// Provide is given the type and not an object, so the count is kept outside the class, where the
// test can read and reset it.
class CountingSounds : public CarSoundLink {
 public:
  void PlayHit(eng::Transform&) override { ++hitSounds; }
};

TEST_F(OneCar, AHeavyHitThatTheCarSurvivesPlaysTheHitSound) {
  CarSoundLink::Provide<CountingSounds>();
  struct Row {
    float def;
    int damage;
    int sounds;
  };
  // After the defence: 149 is too light, 150 is heavy, a kill plays no hit sound.
  for (const Row& row : {Row{0, 149, 0}, Row{0, 150, 1}, Row{0.25f, 200, 1}, Row{0, 5000, 0}}) {
    profile->listLevels[0].def = row.def;
    health->currentHealth = 1000;
    hitSounds = 0;
    // The threshold applies to the damage after defence: 200 at 0.25 arrives as 150 and is heavy.
    // The killing row comes last, so no later row runs on a car that has died.
    Hit(row.damage);
    EXPECT_EQ(hitSounds, row.sounds) << "def " << row.def << " damage " << row.damage;
  }
}

TEST_F(OneCar, ADeadCarTakesNoFurtherHit) {
  health->DefBuff(0.1f, 20);
  // The car holds 1100 with its shield, so 1200 kills it; the next hit must not count a second
  // death.
  Hit(1200);
  ASSERT_LE(health->currentHealth, 0);
  const int deaths = health->deathNm;
  EXPECT_EQ(deaths, 1);
  Hit(100);
  EXPECT_EQ(health->deathNm, deaths);
  EXPECT_LE(health->currentHealth, 0);
}

TEST_F(OneCar, PoisonTicksWithinItsDurationAndABadIntervalDealsNothing) {
  struct Row {
    float interval, duration;
    std::vector<float> tickTimes;
  };
  for (const Row& row : {Row{1, 3, {1, 2}}, Row{1, 1, {}}, Row{0, 3, {}}, Row{-1, 3, {}}}) {
    // The tag is what turns the hit into poison; active_dameSkill is then the interval between
    // ticks and active_timeSkill the duration.
    shot->SetTag("Bullet_Poison_car1");
    bullet->damageSkill = 10;
    bullet->active_dameSkill = row.interval;
    bullet->active_timeSkill = row.duration;
    health->currentHealth = 1000;
    entry->TakeDamage(bullet, {}, false, false, false, true);
    // The hit itself costs 10 at once. With interval 1 and duration 3, ticks follow at 1 s and 2 s
    // and end at 970. A tick due exactly at the end is not dealt, so interval 1 with duration 1
    // gives none.
    ASSERT_EQ(health->currentHealth, 990);
    std::vector<float> ticks;
    int last = health->currentHealth;
    // Five seconds outlast the longest duration of 3, so no poison runs on into the next row.
    for (float t = kFrame; t < 5; t += kFrame) {
      w.Step(kFrame);
      if (health->currentHealth != last) {
        ticks.push_back(t);
        last = health->currentHealth;
      }
    }
    ASSERT_EQ(ticks.size(), row.tickTimes.size()) << "interval " << row.interval << " duration " << row.duration;
    // The tolerance is about two frames, as a tick shows only on the step that deals it.
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], row.tickTimes[i], 0.11f);
    EXPECT_EQ(health->currentHealth, 990 - 10 * static_cast<int>(row.tickTimes.size()));
  }
}

// Records the streak notices the base check hands out.
class NoticeLog : public PlayerAttackedManager {
 public:
  // Both overrides only record their argument, so the base class's own streak counting runs
  // unchanged and its calls can be compared in order.
  std::vector<int> notices, carKills;
  void CallShowNotice(int type) override { notices.push_back(type); }
  void CheckCarKill(int type) override { carKills.push_back(type); }
};

TEST(KillStreaks, KillsWithinThirtySecondsBuildTheStreakAndALongGapEndsIt) {
  eng::World w;
  eng::GameObject* car = w.CreateObject("Killer");
  auto* log = car->AddComponent<NoticeLog>();
  auto run = [&](float seconds) {
    for (float t = 0; t < seconds; t += kFrame) w.Step(kFrame);
  };
  run(0.1f);
  // Kills come 10 s apart, well inside the 30 s window, so each raises the streak by one until it
  // stays at 6.
  for (int i = 0; i < 7; ++i) {
    log->ChangeScore({'v'});
    run(10);
  }
  EXPECT_EQ(log->notices, (std::vector<int>{1, 2, 3, 4, 5, 6, 6}));
  EXPECT_EQ(log->carKills, (std::vector<int>{2, 3, 4, 5, 6, 6}));
  // Each level counts once as it is reached, except the highest, which the sixth and seventh kills
  // both reach. Each kill also adds 10 to the score.
  EXPECT_EQ((std::vector<int>{log->doubleKill, log->tripleKill, log->quadraKill, log->pentaKill, log->megaKill}),
            (std::vector<int>{1, 1, 1, 1, 2}));
  EXPECT_EQ(log->score, 70);
  EXPECT_EQ(log->kill, 7);
  // Together with the 10 s already run since the last kill this makes about 41 s, so the next kill
  // starts again at 1.
  run(31);
  log->ChangeScore({'v'});
  run(0.2f);
  EXPECT_EQ(log->notices.back(), 1);
}

TEST(KillStreaks, KillsInOneFrameAreAnnouncedOnePerFrame) {
  eng::World w;
  auto* log = w.CreateObject("Killer")->AddComponent<NoticeLog>();
  w.Step(kFrame);
  log->ChangeScore({'a'});
  log->ChangeScore({'b'});
  // Both kills are in before this step, yet it announces only the first; the second waits for the
  // following frame.
  w.Step(kFrame);
  EXPECT_EQ(log->notices, (std::vector<int>{1}));
  w.Step(kFrame);
  EXPECT_EQ(log->notices, (std::vector<int>{1, 2}));
}

}  // namespace

namespace {

// The tutorial's enemy takes its hits on the tutorial's own path: once it is
// dead, a further hit neither lowers its health nor adds to the damage dealt.
TEST(TutorialEnemy, ADeadEnemyTakesNoFurtherHitAndCountsNoDamage) {
  eng::World w;
  eng::GameObject* guide = w.CreateObject("Tutorial");
  guide->SetActive(false);  // only its damage count is read
  // The damage total is read through this static pointer, so it has to be set before the first
  // hit.
  Tutorial::instance = guide->AddComponent<Tutorial>();
  auto* enemy = w.CreateObject("Enemy")->AddComponent<BotAttackedManager>();
  auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
  w.Step(kFrame);
  enemy->maxHealth = enemy->currentHealth = 100;
  bullet->damageSkill = 150;
  enemy->CalculateDameTut(bullet, {});
  EXPECT_EQ(enemy->currentHealth, 0) << "health never below 0";
  // The full 150 are counted even though the enemy had only 100 left.
  EXPECT_EQ(Tutorial::instance->TotalDame, 150);
  enemy->CalculateDameTut(bullet, {});
  EXPECT_EQ(enemy->currentHealth, 0);
  EXPECT_EQ(Tutorial::instance->TotalDame, 150);
}

}  // namespace

}  // namespace health_and_shields_test
