// The frame of a bot's controller: nothing before the profile is ready, then
// speed and reaches from the level row (the sword car's attack 3 fixed);
// steering toward a direction; the received state; the end of the battle.
#include <gtest/gtest.h>

#include "bots/bot_controller.hpp"
#include "bots/bot_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "match/bot_parts.hpp"

namespace bot_frame_test {

namespace {

constexpr float kFrame = 0.05f;

struct BotFrame : ::testing::Test {
  eng::World w;
  eng::GameObject* object = w.CreateObject("Bot");
  ProfileBotController* profile = object->AddComponent<ProfileBotController>();
  BotController* bot = object->AddComponent<BotController>();

  void MakeReady(float levelSpeed, float rank1, float rank3) {
    profile->profileBot.leveItem.speed = levelSpeed;
    profile->profileBot.leveItem.rankSkill1 = rank1;
    profile->profileBot.leveItem.rankSkill3 = rank3;
    profile->profileBot.leveItem.delaySkill2 = 6;
    profile->profileAI.SetBot(95);
    profile->Bot.teamID = -1;
    profile->isReady = true;
  }
};

TEST_F(BotFrame, NothingBeforeTheProfileThenSpeedReachesAndCooldownsFromTheLevelRow) {
  w.Step(kFrame);
  w.Step(kFrame);
  EXPECT_FLOAT_EQ(bot->speed, 0);
  EXPECT_FALSE(bot->isRangeReady);
  EXPECT_FALSE(bot->isRun) << "a bot without a profile does not start its loops";
  MakeReady(380, 4, 4);
  w.Step(kFrame);
  w.Step(kFrame);
  EXPECT_TRUE(bot->isRangeReady);
  EXPECT_FLOAT_EQ(bot->speed, 5.5f);
  EXPECT_FLOAT_EQ(bot->percentSpeed, 5.5f);
  EXPECT_FLOAT_EQ(bot->rangeSKill[0], 100);
  EXPECT_FLOAT_EQ(bot->rangeSKill[2], 100);
  EXPECT_FLOAT_EQ(bot->coolDown[1], 6);
  EXPECT_FLOAT_EQ(bot->delayAttack, 0.8f);
  EXPECT_TRUE(bot->isRun);
}

TEST_F(BotFrame, TheSwordCarsThirdReachIsFixed) {
  bot->isSwordBot = true;
  MakeReady(190, 4, 9);
  w.Step(kFrame);
  w.Step(kFrame);
  EXPECT_FLOAT_EQ(bot->speed, 2.75f);
  EXPECT_FLOAT_EQ(bot->rangeSKill[2], 56);
}

TEST_F(BotFrame, SteeringTowardADirection) {
  // A zero direction ends the steering at once and leaves the car where it is.
  bot->isAdjust = true;
  bot->targetPos = {};
  bot->AdjustDirection();
  EXPECT_FALSE(bot->isAdjust);
  EXPECT_EQ(object->transform().position(), eng::Vector3{});

  // Facing +z, a direction to the right: the right-turn flag, a turn toward
  // it and a creep of 0.04 units along the heading turned a third of the way.
  bot->isAdjust = true;
  bot->targetPos = {1, 0, 0};
  bot->AdjustDirection();
  EXPECT_TRUE(bot->isAdjust);
  EXPECT_TRUE(bot->isRight);
  EXPECT_FALSE(bot->isLeft);
  EXPECT_FALSE(bot->isIdle);
  const eng::Vector3 p = object->transform().position();
  EXPECT_NEAR(p.magnitude(), 0.04f, 1e-4f);
  EXPECT_NEAR(p.x, 0.04f * 0.5f, 1e-4f) << "30 degrees off the heading";
  EXPECT_GT(object->transform().rotation().eulerAngles().y, 1);

  bot->targetPos = {-1, 0, 0.1f};
  bot->AdjustDirection();
  EXPECT_TRUE(bot->isLeft);
  EXPECT_FALSE(bot->isRight);
}

TEST_F(BotFrame, StateRecordAndEndOfBattle) {
  EXPECT_EQ(bot->syncState, -1) << "no state before a record arrives";
  bot->DecodeState(1, 4);
  EXPECT_EQ(bot->syncState, 1);
  EXPECT_FLOAT_EQ(bot->timeOffset, 4);
  MakeReady(380, 4, 4);
  w.Step(kFrame);
  w.Step(kFrame);
  ASSERT_TRUE(bot->isRun);
  bot->EndTeamBattle();
  EXPECT_TRUE(bot->isDie);
  w.Step(kFrame);
  EXPECT_TRUE(bot->isDie) << "the bot stays stopped";
}

TEST(BotManagerList, DeleteByOneBasedPositionAndRefuseOutOfRange) {
  eng::World w;
  auto* manager = w.CreateObject("Bots")->AddComponent<BotManager>();
  eng::GameObject* first = w.CreateObject("First");
  eng::GameObject* second = w.CreateObject("Second");
  manager->botInGames = {first, second};
  for (const int index : {0, 3, -1}) {
    manager->DeleteBotAt(index);
    EXPECT_EQ(manager->botInGames.size(), 2u) << index;
  }
  manager->DeleteBotAt(1);
  ASSERT_EQ(manager->botInGames.size(), 1u);
  EXPECT_EQ(manager->botInGames[0].get(), second);
}

}  // namespace

}  // namespace bot_frame_test
