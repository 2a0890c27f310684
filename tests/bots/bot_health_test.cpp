// A bot's combat state on its own: defence clamped to 0..1, the healing zone
// in steps of a fifth of the maximum, a poison without a tick interval that
// deals nothing, assists inside 20 s, status effects on its controller, and
// the score and kills a respawn keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/bot_parts.hpp"

namespace bot_health_test {

namespace {

// Each test puts one bot in a bare world, calls its BotAttackedManager directly and reads the
// result from the manager or the controller. SetUp makes the profile ready and steps two frames,
// so a test starts with 1000 hit points and speed 5.5. Two clocks are at work: Frames moves game
// time in steps of 0.05 s, 20 to the second, while the wall clock stands still until a test moves
// now.
constexpr float kFrame = 0.05f;

struct BotHealth : ::testing::Test {
  eng::World w;
  std::chrono::system_clock::time_point now{std::chrono::hours(1000)};
  eng::GameObject* object = w.CreateObject("Bot");
  ProfileBotController* profile = object->AddComponent<ProfileBotController>();
  BotController* ctrl = object->AddComponent<BotController>();
  HealthBot* entry = object->AddComponent<HealthBot>();
  BotAttackedManager* health = object->AddComponent<BotAttackedManager>();

  void SetUp() override {
    // The lambda reads now at every call, so adding to now is enough to age a saved hit.
    w.clock().wallClock = [this] { return now; };
    profile->profileBot.leveItem.HP = 1000;
    profile->profileBot.leveItem.speed = 380;
    profile->Bot.teamID = -1;
    // The level row is filled before the flag goes up, because the two frames that follow take
    // health and speed from it.
    profile->isReady = true;
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kFrame);
  }
};

TEST_F(BotHealth, DefenceIsClampedToZeroAndOne) {
  const struct {
    float def;
    int lost;
  } rows[] = {{0.3f, 70}, {0, 100}, {1, 0}, {1.5f, 0}, {-0.5f, 100}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.def);
    profile->profileBot.leveItem.def = row.def;
    // Each row starts from full health again, or the losses would add up. With defence 0.3 a hit
    // of 100 costs 70; -0.5 is read as 0 and costs 100, not 150.
    health->currentHealth = health->maxHealth = 1000;
    EXPECT_EQ(health->CalculateDamage(100), row.lost);
    EXPECT_EQ(health->currentHealth, 1000 - row.lost);
  }
}

TEST_F(BotHealth, TheHealingZoneAddsAFifthEachSecondUpToFullAndStopsOnLeaving) {
  ASSERT_EQ(health->maxHealth, 1000);
  health->Repair();
  Frames(30);
  EXPECT_EQ(health->currentHealth, 1000) << "full health: nothing to heal";

  health->currentHealth = 450;
  // A fifth of 1000 is 200: 450, 650, 850, and then 1050 is cut to 1000. Only changes are
  // recorded, so the exact frame of a heal does not matter.
  health->Repair();
  std::vector<int> seen;
  for (int i = 0; i < 80; ++i) {
    Frames(1);
    if (seen.empty() || seen.back() != health->currentHealth) seen.push_back(health->currentHealth);
  }
  EXPECT_EQ(seen, (std::vector<int>{450, 650, 850, 1000}));

  health->currentHealth = 100;
  health->Repair();
  // 25 frames are 1.25 s, room for one heal from 100 to 300; the 3 s after leaving would show a
  // further one.
  Frames(25);
  health->ExitRepair();
  Frames(60);
  EXPECT_EQ(health->currentHealth, 300) << "one heal, then the bot left the zone";
}

TEST_F(BotHealth, APoisonWithoutATickIntervalDealsNothing) {
  eng::GameObject* shot = w.CreateObject("Poison");
  auto* bullet = shot->AddComponent<Bullet>();
  bullet->damageSkill = 50;
  // The zero and the negative interval run side by side for 6 s; a single tick of 50 from either
  // would show.
  health->StartCoroutine(health->PoisonMinus(bullet, 0, 5));
  health->StartCoroutine(health->PoisonMinus(bullet, -1, 5));
  Frames(120);
  EXPECT_EQ(health->currentHealth, 1000);
}

TEST_F(BotHealth, AnAssistCountsForAHitAtMostTwentySecondsBeforeTheKill) {
  const std::vector<std::uint8_t> victim{'v', '1'};
  for (const int seconds : {19, 21}) {
    SCOPED_TRACE(seconds);
    health->supPortNm = 0;
    health->RPC_SaveTimeSpan(victim);
    // No frame is stepped here: the age of the hit comes from the wall clock alone.
    now += std::chrono::seconds(seconds);
    health->RPC_CheckSupport(victim);
    EXPECT_EQ(health->supPortNm, seconds <= 20 ? 1 : 0);
  }
  health->RPC_CheckSupport({'n', 'o'});
  EXPECT_EQ(health->supPortNm, 0) << "a victim never hit";
}

TEST_F(BotHealth, SlowStunAndSilenceActOnTheControllerAndEnd) {
  ASSERT_FLOAT_EQ(ctrl->speed, 5.5f);
  health->MissSpeed(AttackedManager::kSlow, 0.5f, 1, 0, {});
  EXPECT_FLOAT_EQ(ctrl->percentSpeed, 2.75f);
  health->MissSpeed(AttackedManager::kStun, 0, 1, AttackedManager::kPlainStop, {});
  EXPECT_TRUE(health->isStun);
  EXPECT_TRUE(ctrl->isIdle);
  EXPECT_FLOAT_EQ(ctrl->timerFreeze, 1);
  health->Silent(1);
  EXPECT_EQ(ctrl->canAttack, (std::array<bool, 4>{true, false, false, false}));
  // 1.25 s outlasts all three effects of one second. Slot 0 was not silenced, so only slots 1 to 3
  // are checked again.
  Frames(25);
  EXPECT_FLOAT_EQ(ctrl->percentSpeed, 5.5f);
  EXPECT_FALSE(health->isStun);
  EXPECT_FALSE(health->isSlient);
  EXPECT_TRUE(ctrl->canAttack[1] && ctrl->canAttack[2] && ctrl->canAttack[3]);
}

// A free-for-all respawn draws 0 to 4: only a 0 (one in five) starts the bot's
// score and kills again; deaths are kept either way.
TEST_F(BotHealth, ARespawnResetsScoreAndKillsOnlyOnTheOneDrawInFive) {
  for (std::int16_t ran = 0; ran < 5; ++ran) {
    SCOPED_TRACE(ran);
    // The counters are set on each pass, because draw 0 clears two of them.
    health->score = 40;
    health->kill = 4;
    health->deathNm = 2;
    health->RpcReSpawnBot(ran, {});
    EXPECT_EQ(health->score, ran == 0 ? 0 : 40);
    EXPECT_EQ(health->kill, ran == 0 ? 0 : 4);
    EXPECT_EQ(health->deathNm, 2);
    Frames(40);
  }
}

}  // namespace

}  // namespace bot_health_test
