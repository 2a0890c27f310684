// The bot's IQ tiers, its car's strength from the server's and the local
// records, and its reach and speed from the level row.
#include <gtest/gtest.h>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "match/bot_profile.hpp"

namespace bot_profile_test {

namespace {

// These are plain value tests without a world or a frame: the bot's formulas are called directly
// and compared with fixed numbers. The expected tiers sit in a table with one row per IQ, while
// the strength test fills a server car, mostly in thousandths, and reads back the level row made
// from it.
struct TierRow {
  int iq;
  int percentHealth, rateFight, rateShoot;
  float delayAttack;
  bool combo, dodge, getHealth;
};

// The rows from 29 to 100 follow two sums: rateFight is 100 minus the IQ, and percentHealth is the
// IQ minus 30, not below 0. IQ 70 thus gives 30 and 40. The values 101 and -1 are still returned
// by GetIQ but select no tier.
TEST(BotProfile, IqTiers) {
  const TierRow rows[] = {
      {29, 0, 71, 50, 2.0f, false, false, false}, {30, 0, 70, 70, 1.7f, false, false, false},
      {50, 20, 50, 80, 1.5f, true, false, false}, {70, 40, 30, 90, 1.0f, true, true, false},
      {100, 70, 0, 100, 0.8f, true, true, true},  {101, 0, 0, 0, 0.0f, false, false, false},
      {-1, 0, 0, 0, 0.0f, false, false, false},
  };
  for (const TierRow& row : rows) {
    // A fresh object for each row, so the zeros expected for 101 and -1 are not compared with
    // values left by the row before.
    ProfileAI ai;
    ai.SetBot(row.iq);
    SCOPED_TRACE(row.iq);
    EXPECT_EQ(ai.GetIQ(), row.iq);
    EXPECT_EQ(ai.percentHealth, row.percentHealth);
    EXPECT_EQ(ai.rateFight, row.rateFight);
    EXPECT_EQ(ai.rateShoot, row.rateShoot);
    EXPECT_FLOAT_EQ(ai.delayAttack, row.delayAttack);
    EXPECT_EQ(ai.isShootCombo, row.combo);
    EXPECT_EQ(ai.isDodge, row.dodge);
    EXPECT_EQ(ai.isGetHealth, row.getHealth);
  }
}

TEST(BotProfile, ServerStatisticsWithDeathsAndUnscaledCritical) {
  GenericCar car;
  car.hp = 5'400'000;
  car.dame = 180'000;
  car.def = 150;
  car.speed = 380'000;
  car.size = 2'500;
  car.critical = 5;
  GenericCarSkills basic;
  basic.delay = 800;
  basic.range = 4'000;
  // Each death takes 15% of the full 5400, which is 810: two leave 3780, and the capped four leave
  // 2160.
  EXPECT_EQ(ProfileBot::FromServer(car, {basic}, 2).HP, 3780);
  // A death count past the match's cap of four is read as four.
  EXPECT_EQ(ProfileBot::FromServer(car, {basic}, 7).HP, 2160);
  // A negative count is read as no deaths, so it cannot raise the health above 5400.
  EXPECT_EQ(ProfileBot::FromServer(car, {basic}, -3).HP, 5400);
  const CarLevelItem row = ProfileBot::FromServer(car, {basic}, 0);
  EXPECT_EQ(row.damage, 180);
  EXPECT_FLOAT_EQ(row.def, 0.15f);
  EXPECT_FLOAT_EQ(row.speed, 380);
  // 2500 thousandths come out as 2, not 2.5: the size loses its fraction, while def keeps its
  // 0.15.
  EXPECT_FLOAT_EQ(row.size, 2);
  EXPECT_FLOAT_EQ(row.critical, 5);
  EXPECT_FLOAT_EQ(row.delaySkill1, 0.8f);
  EXPECT_FLOAT_EQ(row.rankSkill1, 4);
}

TEST(BotProfile, ReachSpeedAndRespawnWait) {
  EXPECT_FLOAT_EQ(BotController::SquaredReach(4), 100);
  // Speed scales in proportion: half the level speed, 190, gives half of 5.5.
  EXPECT_FLOAT_EQ(BotController::AgentSpeed(380), 5.5f);
  EXPECT_FLOAT_EQ(BotController::AgentSpeed(190), 2.75f);
  EXPECT_FLOAT_EQ(BotAttackedManager::RespawnWait(0), 7);
  EXPECT_FLOAT_EQ(BotAttackedManager::RespawnWait(3), 2);
}

}  // namespace

}  // namespace bot_profile_test
