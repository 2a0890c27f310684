// A bot's thinking on its owner: dodging a projectile flying at it, the
// readiness of its attacks, its aim by IQ tier, its timed bonuses, the
// position search of a walled-in bot, the team states the flag sets, a hurt
// bot's retreat or pickup and the pause between shooting turns.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_sensors.hpp"
#include "combat/bullet.hpp"
#include "engine/nav/nav_sources.hpp"
#include "match/flag.hpp"
#include "match/match_constants.hpp"
#include "tests/bots/bot_world.hpp"

namespace bot_brain_test {

namespace {

using eng::Vector3;
using S = DecisionBot::STATE;

struct BotBrain : cbtest::BotWorld {};

TEST_F(BotBrain, AProjectileTriggersADodgeOnlyFromFarEnoughAndHeadingAtTheBot) {
  BotController* bot = AddBot("Bot", -1, {0, 0, 0});
  eng::GameObject* probe = w.CreateObject("Detector", &bot->transform());
  auto* detector = probe->AddComponent<DetectedBullet>();
  Steps(1);
  struct Row {
    Vector3 from;
    bool dodges;
  };
  // Straight at the bot from 2.9 and 3.1 units; from 5 units, 1 unit aside
  // (11.3 degrees off, the limit there is atan(0.8 / 5) = 9.1 degrees).
  const Row rows[] = {{{0, 0, -2.9f}, false}, {{0, 0, -3.1f}, true}, {{-1, 0, -5}, false}, {{-0.5f, 0, -5}, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.from.x << "," << row.from.z);
    eng::GameObject* shot = w.CreateObject("Bullet_Fire1");
    shot->SetActive(false);
    shot->transform().SetPosition(row.from);
    shot->AddComponent<Bullet>();
    auto* body = shot->AddComponent<eng::SphereCollider>(0.2f);
    bot->hasBullet = false;
    bot->bullet = nullptr;
    detector->OnTriggerEnter(*body);
    EXPECT_EQ(bot->bullet.get() == shot, row.dodges);
  }
}

TEST_F(BotBrain, AttackReadinessByDeliveryType) {
  BotController* bot = AddBot("Bot", -1, {0, 0, 0});
  Steps(1);
  using T = BotController::TypeSkill;
  struct Row {
    T type;
    float d2, range;
    bool obstacle, stunned, usable;
  };
  const Row rows[] = {
      {T::FALL, 100, 81, false, false, false},  // 10 m away, 9 m reach
      {T::FALL, 81, 81, false, true, true},      {T::BUFF, 10, 81, true, true, true},
      {T::AUTO, 10, 81, false, true, true},      {T::AUTO, 10, 81, true, false, false},
      {T::AOE, 10, 81, true, false, true},       {T::AOE, 10, 81, false, true, false},
      {T::STRAIGHT, 10, 81, true, false, false}, {T::STRAIGHT, 10, 81, false, true, false},
      {T::STRAIGHT, 10, 81, false, false, true},
  };
  auto* health = bot->gameObject().AddComponent<BotAttackedManager>();
  bot->botHealth = health;
  for (const Row& row : rows) {
    health->isStun = row.stunned;
    EXPECT_EQ(bot->CanAttack(2, row.d2, row.range, row.obstacle, row.type), row.usable)
        << static_cast<int>(row.type) << " d2 " << row.d2 << " obstacle " << row.obstacle << " stun " << row.stunned;
  }
  bot->canAttack = {true, false, true, true};
  EXPECT_FALSE(bot->CanAttack(2, 1, 81, false, T::FALL)) << "on cooldown";
  EXPECT_FALSE(bot->CanAttack(5, 1, 81, false, T::FALL));
  int ones = 0, threes = 0;
  for (int i = 0; i < 400; ++i) {
    const int n = bot->GetRandomBullet(true, false, true, false);
    ASSERT_TRUE(n == 1 || n == 3) << n;
    (n == 1 ? ones : threes)++;
  }
  EXPECT_GT(ones, 150);
  EXPECT_GT(threes, 150);
  bot->canAttack = {false, false, false, false};
  EXPECT_EQ(bot->GetRandomBullet(true, true, true, true), -1);
}

// Records the aim points instead of sending them.
struct AimRecorder : BotController {
  std::vector<Vector3> points;
  void RotateTurret(Vector3 position, int /*index*/) override { points.push_back(position); }
};

TEST_F(BotBrain, TheAimMissesOnlyByTheTiersRateAndANoTargetAimClosesTheWindow) {
  struct Row {
    int iq, rateShoot;
    bool misses;
  };
  const Row rows[] = {{100, 100, false}, {10, 50, true}};
  for (const Row& row : rows) {
    auto* bot = AddBot<AimRecorder>("Aimer", -1, {0, 0, 0}, row.iq);
    eng::GameObject* target = AddTarget("Target", {0, 0, 6});
    Steps(1);
    ASSERT_EQ(bot->profile->profileAI.rateShoot, row.rateShoot);
    bot->player = target;
    bot->previousLocation = target->transform().position();  // standing still
    int missed = 0;
    for (int i = 0; i < 300; ++i) {
      bot->PredictPosition(2, false);
      const Vector3 p = bot->points.back();
      const float off = (p - target->transform().position()).magnitude();
      if (off > 1e-4f) {
        ++missed;
        // A miss at a standing target lands 2 to 3 beside it.
        EXPECT_GE(off, 2 - 1e-3f);
        EXPECT_LE(off, 3 + 1e-3f);
      }
    }
    EXPECT_EQ(missed > 0, row.misses) << "rateShoot " << row.rateShoot << " missed " << missed;
    bot->isSkill[1] = true;
    bot->player = nullptr;
    const auto sent = bot->points.size();
    bot->PredictPosition(2, false);
    EXPECT_EQ(bot->points.size(), sent) << "nothing is aimed without a target";
    EXPECT_FALSE(bot->isSkill[1]) << "the window closes, so the bot can shoot again";
    w.Destroy(&bot->gameObject());
    w.Destroy(target);
    Steps(1);
  }
}

TEST_F(BotBrain, BonusesStackAndEachRoutineTakesOffItsOwn) {
  BotController* bot = AddBot("Bot", -1, {0, 0, 0});
  Steps(1);
  bot->BuffDamage(1, 15, 0);
  EXPECT_FLOAT_EQ(bot->listPercentDameSkills[0], 1);
  Seconds(5);
  bot->BuffDamage(1, 15, 0);
  EXPECT_FLOAT_EQ(bot->listPercentDameSkills[0], 2);
  Seconds(10.1f);
  EXPECT_FLOAT_EQ(bot->listPercentDameSkills[0], 1);
  Seconds(5);
  EXPECT_FLOAT_EQ(bot->listPercentDameSkills[0], 0);

  bot->BuffDamage(0.1f, 20, 4);
  bot->BuffRange(2, 5, 7);
  EXPECT_EQ(bot->listPercentDameSkills, (std::array<float, 4>{}));
  EXPECT_EQ(bot->listAddRanges, (std::array<float, 4>{}));

  bot->rangeSKill[0] = 100;
  bot->BuffRange(2, 5, 0);
  EXPECT_FLOAT_EQ(bot->rangeSKill[0], 125);
  EXPECT_FLOAT_EQ(bot->listAddRanges[0], 25);
  Seconds(5.1f);
  EXPECT_FLOAT_EQ(bot->rangeSKill[0], 100);
  EXPECT_FLOAT_EQ(bot->listAddRanges[0], 0);

  bot->BuffPower(0.3f, 0, 6, 1, false);
  EXPECT_TRUE(bot->speedUpSkill);
  EXPECT_FLOAT_EQ(bot->percentAddSpeed, 0.3f);
  Seconds(6.1f);
  EXPECT_FALSE(bot->speedUpSkill);
}

TEST_F(BotBrain, AWalledInBotEndsItsStuckSearchAfterTheBound) {
  // Four walls 1.2 from the bot on every side: no point 2 to 3 units from
  // the bot, nor 3 units from its target, is free.
  const float in = 1.2f, thick = 0.5f, c = in + thick / 2;
  std::vector<eng::GameObject*> walls = {AddWall({c, 0.5f, 0}, {thick, 2, 4}), AddWall({-c, 0.5f, 0}, {thick, 2, 4}),
                                         AddWall({0, 0.5f, c}, {4, 2, thick}), AddWall({0, 0.5f, -c}, {4, 2, thick})};
  BotController* bot = AddBot("Bot", -1, {0, 0, 0});
  AddTarget("Target", {0, 0, 0.3f});
  Steps(2);
  bot->StartCoroutine(bot->MoveLoop(S::ATTACK));
  bool gaveUp = false;
  for (int i = 0; i < 300 && !gaveUp; ++i) {
    Steps(1);
    gaveUp = bot->StuckSearchGaveUp();
  }
  EXPECT_TRUE(gaveUp);
  EXPECT_TRUE(bot->isStuck);

  // With one side open the search finds a point and never gives up.
  w.Destroy(walls[2]);
  Steps(100);
  bool gaveUpAgain = false;
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    gaveUpAgain = gaveUpAgain || bot->StuckSearchGaveUp();
  }
  EXPECT_FALSE(gaveUpAgain);
}

TEST_F(BotBrain, FlagEventsSetTheTeamStates) {
  Flag* flag = w.CreateObject("Flag")->AddComponent<Flag>();
  std::vector<BotController*> teamA = {AddBot("A1", 0, {-10, 0, 0}), AddBot("A2", 0, {-12, 0, 0})};
  std::vector<BotController*> teamB = {AddBot("B1", 1, {10, 0, 0}), AddBot("B2", 1, {12, 0, 0})};
  Steps(3);
  for (auto* bot : teamA) EXPECT_EQ(bot->decisionBot->teamMates.size(), 2u);
  struct Row {
    int team, status;
    S a, b;
  };
  const Row rows[] = {
      {0, 1, S::PROTECT, S::RAID},        // a car of team A starts its claim
      {0, 2, S::DEFENSE, S::HARASSMENT},  // and completes it
      {0, -1, S::ATTACK, S::ATTACK},      // a claim broken off
      {1, 1, S::RAID, S::PROTECT},        // team B claims
      {1, 2, S::HARASSMENT, S::DEFENSE},
  };
  for (const Row& row : rows) {
    flag->PushEventActiveFlag(row.team, row.status);
    for (auto* bot : teamA) EXPECT_EQ(bot->GetCurrrentState(), row.a) << row.team << " " << row.status;
    for (auto* bot : teamB) EXPECT_EQ(bot->GetCurrrentState(), row.b) << row.team << " " << row.status;
    Steps(1);
  }
  // A dead bot ignores the flag.
  teamA[0]->isDie = true;
  const S before = teamA[0]->GetCurrrentState();
  flag->PushEventActiveFlag(1, -1);
  EXPECT_EQ(teamA[0]->GetCurrrentState(), before);
}

}  // namespace

namespace {

TEST_F(BotBrain, TheIdleWaitIsShortenedByTheTimeThePreviousOwnerSpent) {
  struct Row {
    float offset, stillWaitingAt, doneBy;
  };
  // 9 s less 4 already spent; with 9 or more spent the wait ends in its
  // first step, inside the switch that started it.
  const Row rows[] = {{4, 4.9f, 5.1f}, {0, 8.9f, 9.1f}, {9, -1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.offset);
    BotController* bot = AddBot("Waiter", 0, {0, 0, 0});
    Steps(3);
    bot->timeOffset = row.offset;
    bot->StartAState(S::DONTMOVE);
    if (row.stillWaitingAt >= 0) {
      Seconds(row.stillWaitingAt);
      EXPECT_EQ(bot->GetCurrrentState(), S::DONTMOVE);
      Seconds(row.doneBy - row.stillWaitingAt);
    }
    EXPECT_NE(bot->GetCurrrentState(), S::DONTMOVE);
    EXPECT_FLOAT_EQ(bot->timeOffset, 0);
    w.Destroy(&bot->gameObject());
    Steps(1);
  }
}

}  // namespace

namespace {

TEST_F(BotBrain, TheFollowPointLiesNearTheMateEvenWithNoHidePointThere) {
  BotController* follower = AddBot("Follower", 0, {0, 0, 0});
  AddBot("Mate", 0, {30, 0, 10});
  Steps(3);
  ASSERT_EQ(follower->decisionBot->teamMates.size(), 2u);
  for (int i = 0; i < 50; ++i) {
    const Vector3 p = follower->decisionBot->GetFollow();
    EXPECT_LE((p - Vector3{30, 0, 10}).magnitude(), 5 + 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 0);
  }
}

}  // namespace

namespace {

// A hurt bot (health at or below its profile's percentage) drives to a pickup
// within reach, else runs from its target; a healthy one closes in.
TEST_F(BotBrain, AHurtBotTakesANearbyPickupElseRetreatsAndAHealthyOneAttacks) {
  w.CreateObject("Ground")->AddComponent<eng::NavMeshGround>(eng::Vector2{80, 80});
  struct Row {
    int healthPercent;
    bool pickup;
    const char* expect;  // "pickup", "retreat" or "attack"
  };
  const Row rows[] = {{20, true, "pickup"}, {20, false, "retreat"}, {90, true, "attack"}, {90, false, "attack"}};
  const Vector3 targetAt{0, 0, 6}, pickupAt{-4, 0, -3};
  eng::GameObject* target = AddTarget("Target", targetAt);
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.healthPercent << "% pickup " << row.pickup);
    eng::GameObject* item = nullptr;
    if (row.pickup) {
      item = w.CreateObject("Item");
      item->SetTag(std::string(TagName::ItemHealth));
      item->transform().SetPosition(pickupAt);
      item->AddComponent<eng::SphereCollider>(0.5f)->SetTrigger(true);
    }
    BotController* bot = AddBot("Bot", -1, {0, 0, 0});
    auto* health = bot->gameObject().AddComponent<BotAttackedManager>();
    bot->botHealth = health;
    Steps(2);
    health->maxHealth = 1000;
    health->currentHealth = row.healthPercent * 10;
    bot->profile->profileAI.percentHealth = 30;
    bot->profile->profileAI.rateFight = 0;  // a hurt bot never stays to fight
    bot->profile->profileAI.isGetHealth = false;
    bot->StartCoroutine(bot->MoveLoop(S::ATTACK));
    Seconds(0.5f);
    ASSERT_EQ(bot->player.get(), target);
    const Vector3 goal = bot->nav->destination(), here = bot->transform().position();
    const std::string expect = row.expect;
    if (expect == "pickup") {
      EXPECT_LT((goal - pickupAt).magnitude(), 0.5f) << goal.x << "," << goal.z;
    } else if (expect == "retreat") {
      // 10 to 15 units from the target; an attack stays 2 to 3 from the bot.
      EXPECT_GE((goal - targetAt).magnitude(), 9.5f) << goal.x << "," << goal.z;
    } else {
      EXPECT_LE((goal - here).magnitude(), 3.5f) << goal.x << "," << goal.z;
    }
    w.Destroy(&bot->gameObject());
    if (item) w.Destroy(item);
    Steps(1);
  }
}

// Between two shooting turns a bot waits its tier's delay, however short its
// cooldowns (a basic attack also keeps its turn busy for 1.1 s): a clever bot
// shoots more often, and no tier at the cooldown's pace.
TEST_F(BotBrain, ShootingTurnsArePacedByTheTiersDelayNotByTheCooldown) {
  constexpr float kWindow = 10;
  const struct {
    int iq;
    float delay;
  } rows[] = {{10, 2.0f}, {95, 0.8f}};
  eng::GameObject* target = AddTarget("Target", {0, 0, 5});
  std::vector<std::size_t> counts;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.iq);
    BotController* bot = AddBot("Shooter", -1, {0, 0, 0}, row.iq);
    Steps(2);
    ASSERT_FLOAT_EQ(bot->delayAttack, row.delay);
    bot->rangeSKill = {1e4f, 0, 0, 0};  // only the basic attack reaches
    bot->coolDown = {0.1f, 100, 100, 100};
    bot->player = target;
    std::vector<float> shots;
    for (int i = 0; i < static_cast<int>(kWindow / kStep); ++i) {
      const bool ready = bot->canAttack[0];
      Steps(1);
      if (ready && !bot->canAttack[0]) shots.push_back(static_cast<float>(i) * kStep);
    }
    ASSERT_GE(shots.size(), 3u);
    for (std::size_t k = 1; k < shots.size(); ++k) {
      EXPECT_GE(shots[k] - shots[k - 1], row.delay) << "turn " << k;
      EXPECT_LE(shots[k] - shots[k - 1], std::max(row.delay, 1.1f) + 0.8f + 0.1f) << "turn " << k;
    }
    counts.push_back(shots.size());
    w.Destroy(&bot->gameObject());
    Steps(1);
  }
  EXPECT_GT(counts[1], counts[0]);
}

}  // namespace

namespace {

// A state the arena gives nothing to do (no hide or event points, a flag
// outside a team match) hands the bot on through the planner to the fight,
// instead of parking it there for the rest of the battle.
TEST_F(BotBrain, AStateWithNothingToDoOnTheMapHandsOnToTheFight) {
  BotController* bot = AddBot("Bot", 1, {0, 0, 0});
  AddBot("Enemy", 0, {0, 0, 8});
  Steps(3);
  for (const S state :
       {S::GETITEM, S::GETITEMANDDEFENSE, S::HIDEOWN, S::HIDESIDE, S::TOWARDFLAG, S::STEALFLAG, S::GETFLAG}) {
    SCOPED_TRACE(static_cast<int>(state));
    bot->StartAState(state);
    EXPECT_EQ(bot->GetCurrrentState(), S::ATTACK);
    Steps(2);
    EXPECT_EQ(bot->GetCurrrentState(), S::ATTACK);
  }
}

}  // namespace

namespace {

// A drive to a point the bot cannot reach (here off the mesh) ends once the
// bot comes no nearer, and the state goes on to the next.
TEST_F(BotBrain, ADriveToAPointOffTheMeshEndsAndTheStateGoesOn) {
  w.CreateObject("Ground")->AddComponent<eng::NavMeshGround>(eng::Vector2{30, 30});
  eng::GameObject* far = w.CreateObject("Event");
  far->transform().SetPosition({200, 0, 0});
  arena->events = {far, far};
  BotController* bot = AddBot("Bot", 1, {0, 0, 0});
  AddBot("Enemy", 0, {0, 0, 8});  // so the fight that follows stays a fight
  Steps(3);
  bot->StartAState(S::GETITEM);
  EXPECT_EQ(bot->GetCurrrentState(), S::GETITEM);
  Seconds(2);
  EXPECT_EQ(bot->GetCurrrentState(), S::GETITEM) << "still on its way";
  Seconds(20);
  EXPECT_EQ(bot->GetCurrrentState(), S::ATTACK);
}

}  // namespace

}  // namespace bot_brain_test
