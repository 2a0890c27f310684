// The bot car types on two clients: the sword's melee reach, the reach
// corrections, the attached-object skills, the panther's dash and missiles,
// the crane's chain, the lightning's bolt, the rhino's horn effects, and the
// bots that a target lost in the middle of an attack must not leave frozen.
#include <gtest/gtest.h>

#include <cmath>

#include "bots/bot_attacked_manager.hpp"
#include "bots/cars/ancher_bot_controller.hpp"
#include "bots/cars/crane_bot_controller.hpp"
#include "bots/cars/health_bot_controller.hpp"
#include "bots/cars/lightning_bot_controller.hpp"
#include "bots/cars/panther_bot_controller.hpp"
#include "bots/cars/rhinor_bot_controller.hpp"
#include "bots/cars/sword_bot_controller.hpp"
#include "combat/bullet.hpp"
#include "combat/bullets/bullet_crane_car4.hpp"
#include "combat/bullets/bullet_panther_car1.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "tests/bots/bot_car_room.hpp"

namespace bot_cars_test {

namespace {

using namespace bctest;

constexpr int kRhino = 2, kLightning = 3, kPanther = 4, kHealth = 5, kArcher = 11, kCrane = 12, kRocket = 13,
              kSword = 16;

// An attached object's numbers as its record would give them (not loaded again).
Bullet* Numbers(eng::GameObject* object) {
  Bullet* b = object ? object->GetComponent<Bullet>() : nullptr;
  if (b) b->isGetData = true;
  return b;
}

TEST(BotCars, TheSwordSlashesATargetAtItsReachAndNotAHairBeyond) {
  BotCarRoom r;
  ASSERT_TRUE(r.Start({kSword}));
  struct Case {
    float distance, degrees;
    bool slash;
  };
  // Cases that must not fire run first: the slash's cooldown never interferes.
  for (const Case& c : {Case{2.52f, 30, false}, Case{2.5f, 30.6f, false}, Case{2.5f, 30, true}}) {
    SCOPED_TRACE(testing::Message() << c.distance << " at " << c.degrees);
    r.On(kMaster, [&](eng::World& w) {
      const eng::Transform& car = BotOf(w, 1)->transform();
      const float a = c.degrees * 3.14159265f / 180;
      BotCarRoom::Target(w)->transform().SetPosition(car.position() +
                                                     eng::Vector3{std::sin(a), 0, std::cos(a)} * c.distance);
    });
    bool seen[2] = {false, false};
    for (int frame = 0; frame < 20; ++frame) {
      r.Step(kFrame);
      for (int i : {kMaster, kOther})
        r.On(i, [&](eng::World& w) {
          const auto* sword = As<SwordBotController>(w, 1);
          seen[i] = seen[i] || (sword->Bullet_Sword1 && sword->Bullet_Sword1->activeSelf());
        });
    }
    EXPECT_EQ(seen[kMaster], c.slash);
    EXPECT_EQ(seen[kOther], c.slash);
  }
  // While a star runs the same target draws no slash.
  r.Step(2);
  r.On(kMaster, [](eng::World& w) { As<SwordBotController>(w, 1)->swordSkill4 = true; });
  r.Step(0.5f);
  EXPECT_FALSE(
      r.Get<bool>(kMaster, [](eng::World& w) { return As<SwordBotController>(w, 1)->Bullet_Sword1->activeSelf(); }));
}

TEST(BotCars, ReachCorrectionsFollowEachCarType) {
  BotCarRoom r;
  ASSERT_TRUE(r.Start({kCrane, kHealth, kArcher, kLightning, kRhino, kSword}));
  r.On(kMaster, [](eng::World& w) {
    auto reach = [&](int id, int n) {
      const CarLevelItem& level = BotOf(w, id)->profile->profileBot.leveItem;
      const float ranks[] = {level.rankSkill1, level.rankSkill2, level.rankSkill3, level.rankSkill4};
      return BotController::SquaredReach(ranks[n - 1]);
    };
    auto now = [&](int id, int n) { return BotOf(w, id)->rangeSKill[static_cast<std::size_t>(n - 1)]; };
    // The crane's third skill only within half its reach, its second at the basic reach.
    EXPECT_FLOAT_EQ(now(1, 3), reach(1, 3) * 0.25f);
    EXPECT_FLOAT_EQ(now(1, 2), reach(1, 1));
    EXPECT_FLOAT_EQ(now(1, 4), reach(1, 4));
    EXPECT_FLOAT_EQ(now(2, 2), reach(2, 1));
    EXPECT_FLOAT_EQ(now(2, 3), reach(2, 1));
    EXPECT_FLOAT_EQ(now(3, 4), reach(3, 2));
    EXPECT_FLOAT_EQ(now(3, 3), reach(3, 1));
    EXPECT_FLOAT_EQ(now(4, 3), reach(4, 1));
    EXPECT_FLOAT_EQ(now(5, 3), reach(5, 1));
    EXPECT_FLOAT_EQ(now(6, 3), 56);
  });
}

TEST(BotCars, AttachedSkillsHealShieldAndArmForTheirTimes) {
  BotCarRoom r;
  ASSERT_TRUE(r.Start({kHealth, kArcher}));
  r.On(kMaster, [](eng::World& w) {
    auto* healer = As<HealthBotController>(w, 1);
    BotAttackedManager* health = healer->botHealth.get();
    health->maxHealth = 7000;
    health->currentHealth = 1000;
    health->extraHealth = 0;
    Numbers(healer->Bullet_Health3.get())->health_increase = 0.15f;
    healer->StartCoroutine(healer->IEAttack3());
  });
  r.Step(kFrame);
  EXPECT_EQ(r.Get<int>(kMaster, [](eng::World& w) { return BotOf(w, 1)->botHealth->HitPoints(); }), 2050);

  // A shield and a killing gun of duration 0: the shield lasts 4 s, the gun shows 3 s.
  r.On(kMaster, [](eng::World& w) {
    auto* healer = As<HealthBotController>(w, 1);
    Bullet* shield = Numbers(healer->Bullet_Health2.get());
    shield->active_timeSkill = 0;
    shield->def_increase = 0.1f;
    healer->StartCoroutine(healer->IEAttack2());
    auto* archer = As<AncherBotController>(w, 2);
    Numbers(archer->KillingGun.get())->active_timeSkill = 0;
    archer->StartCoroutine(archer->IEAttack3());
  });
  auto shown = [&] {
    return r.Get<std::pair<bool, bool>>(kMaster, [](eng::World& w) {
      return std::pair{As<HealthBotController>(w, 1)->Bullet_Health2->activeSelf(),
                       As<AncherBotController>(w, 2)->KillingGun->activeSelf()};
    });
  };
  r.Step(2.9f);
  EXPECT_EQ(shown(), std::pair(true, true));
  EXPECT_EQ(r.Get<int>(kMaster, [](eng::World& w) { return BotOf(w, 1)->botHealth->extraHealth; }), 700);
  r.Step(0.3f);
  EXPECT_EQ(shown(), std::pair(true, false));
  r.Step(0.9f);
  EXPECT_EQ(shown(), std::pair(false, false));
}

// A target lost in the middle of an attack that stopped the car: on the next
// pass the bot may move and start a turn again.
TEST(BotCars, AnAttackEndedEarlyLeavesNoBotFrozen) {
  struct Case {
    int car, attack;
    float removeAfter;  // seconds after the stop
  };
  const Case cases[] = {{kSword, 2, 0.2f},    {kSword, 4, 0.2f},  {kSword, 4, 0.05f},  {kRhino, 2, 0.2f},
                        {kRhino, 4, 0.2f},    {kRocket, 3, 0.2f}, {kRocket, 3, 0.05f}, {kPanther, 3, 0.2f},
                        {kPanther, 3, 0.05f}, {kCrane, 4, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "car " << c.car << " attack " << c.attack << " lost after " << c.removeAfter);
    BotCarRoom r;
    ASSERT_TRUE(r.Start({c.car}));
    r.On(kMaster, [&](eng::World& w) {
      BotCarFrame* bot = BotOf(w, 1);
      BotCarRoom::Target(w)->transform().SetPosition(bot->transform().position() + eng::Vector3{0, 0, 4});
      bot->player = BotCarRoom::Target(w);
      bot->StartCoroutine(bot->PerformanceAttack(c.attack));
      EXPECT_TRUE(bot->isRocketBotRotate);
    });
    r.Step(c.removeAfter);
    eng::Ref<eng::GameObject> target;
    r.On(kMaster, [&](eng::World& w) {
      target = BotCarRoom::Target(w);
      target->SetActive(false);
    });
    r.Step(2.5f);
    r.On(kMaster, [&](eng::World& w) {
      BotCarFrame* bot = BotOf(w, 1);
      EXPECT_FALSE(bot->isRocketBotRotate);
      EXPECT_FALSE(bot->swordSkill4);
      for (bool busy : bot->isSkill) EXPECT_FALSE(busy);
      // The target is back and the bot's choosing runs again: it fires.
      target->SetActive(true);
      bot->timerFreeze = 0;
      bot->canAttack = {true, true, true, true};
    });
    bool fired = false;
    for (int frame = 0; frame < 250 && !fired; ++frame) {
      r.Step(kFrame);
      fired = r.Get<bool>(kMaster, [](eng::World& w) {
        const BotCarFrame* bot = BotOf(w, 1);
        return !bot->canAttack[0] || !bot->canAttack[1] || !bot->canAttack[2] || !bot->canAttack[3];
      });
    }
    EXPECT_TRUE(fired);
  }
}

TEST(BotCars, ThePantherChargePushesForItsReachAndFreeMissilesFlyAhead) {
  BotCarRoom r;
  ASSERT_TRUE(r.Start({kPanther}));
  // The charge the pool will hand out has a reach of 8.
  r.On(kMaster, [](eng::World& w) {
    BotCarFrame* bot = BotOf(w, 1);
    eng::GameObject* charge = ObjectPooler::sharedInstance->GetBullet(bot->PoolKey(), BulletName::Bullet_Panther3);
    Bullet* b = Numbers(charge);
    // The delayed charge takes its reach from its record when switched on.
    b->originalRange = b->rankSkill = 8;
    bot->StartCoroutine(bot->IEAttack3());
  });
  float pushed = 0;
  for (int frame = 0; frame < 100; ++frame) {
    r.Step(kFrame);
    if (r.Get<bool>(kMaster, [](eng::World& w) { return BotOf(w, 1)->isPush; })) pushed += kFrame;
  }
  EXPECT_NEAR(pushed, 0.8f, kFrame * 1.5f);

  // With no target both missiles fly to 7 units ahead of the spawn points' middle; only the first damages.
  r.On(kMaster, [](eng::World& w) {
    BotCarFrame* bot = BotOf(w, 1);
    BotCarRoom::Target(w)->SetActive(false);  // the movement loop finds no target either
    bot->player = nullptr;
    bot->StartCoroutine(bot->IEAttack1());
    const eng::Vector3 a = bot->bullet_Spawn1->transform().position();
    const eng::Transform& b = bot->bullet_Spawn2->transform();
    const eng::Vector3 expected =
        eng::Vector3{(a.x + b.position().x) / 2, b.position().y, (a.z + b.position().z) / 2} + b.forward() * 7.0f;
    std::vector<Bullet_PantherCar1*> missiles;
    for (auto* m : w.FindObjectsOfType<Bullet_PantherCar1>())
      if (m->gameObject().activeSelf() && m->owner.get() == &bot->gameObject()) missiles.push_back(m);
    ASSERT_EQ(missiles.size(), 2u);
    int damaging = 0;
    for (auto* m : missiles) {
      EXPECT_FALSE(m->targetObj);
      EXPECT_NEAR((m->targetPos - expected).magnitude(), 0, 1e-4f);
      damaging += m->hasDame ? 1 : 0;
    }
    EXPECT_EQ(damaging, 1);
  });
}

// The next shot the pool hands out for `tag` flies `range` range units.
Bullet* NextShot(eng::GameObject* shot, float range) {
  Bullet* b = Numbers(shot);
  b->originalRange = range;
  return b;
}

TEST(BotCars, TheCraneChainStartsAtTheLaunchAndASecondHookTakesItsEnd) {
  BotCarRoom r;
  ASSERT_TRUE(r.Start({kCrane}));
  // Between two physics steps of the other client, while both hooks fly.
  r.On(kOther, [&](eng::World& w) {
    auto* crane = As<CraneBotController>(w, 1);
    crane->StartCoroutine(crane->IEAttack4());
    ASSERT_TRUE(crane->checkshootChain);
    const eng::Vector3 launch = crane->chain->GetPosition(0);
    EXPECT_EQ(launch, crane->transStart);
    eng::Ref<eng::GameObject> first = crane->transFinish;
    ASSERT_TRUE(first && first->activeSelf());
    // The car drives on and the hook flies: the start stays, the end follows the hook.
    crane->transform().SetPosition(crane->transform().position() + eng::Vector3{5, 0, 0});
    first->transform().SetPosition(first->transform().position() + eng::Vector3{0, 0, 3});
    crane->FixedUpdate();
    EXPECT_EQ(crane->chain->GetPosition(0), launch);
    EXPECT_EQ(crane->chain->GetPosition(1), first->transform().position());
    // A second hook takes the end over.
    crane->StartCoroutine(crane->IEAttack4());
    ASSERT_NE(crane->transFinish.get(), first.get());
    crane->FixedUpdate();
    EXPECT_EQ(crane->chain->GetPosition(1), crane->transFinish->transform().position());
    // The first hook's end hides the chain although the second still flies.
    first->GetComponent<Bullet_Crane_car4>()->ShowEndCrane(nullptr);
    EXPECT_FALSE(crane->chain->gameObject().activeSelf());
    EXPECT_TRUE(crane->transFinish->activeSelf());
  });
}

TEST(BotCars, TheLightningBoltFollowsTheNewerShotAndTheFourthSkillStartsAtItsOwnGun) {
  BotCarRoom r;
  ASSERT_TRUE(r.Start({kLightning}));
  eng::Ref<eng::GameObject> older;
  r.On(kOther, [&](eng::World& w) {
    auto* bot = As<LightningBotController>(w, 1);
    ObjectPooler* pool = ObjectPooler::sharedInstance.get();
    NextShot(pool->GetBullet(bot->PoolKey(), BulletName::Bullet_Lightning1), 20);
    NextShot(pool->GetBullet(bot->PoolKey(), BulletName::Bullet_Lightning4), 20);
    bot->StartCoroutine(bot->IEAttack1());
    older = bot->bullet;
    bot->StartCoroutine(bot->IEAttack4());
    auto* bolt = bot->sparkElectricity->GetComponent<eng::LightningBolt>();
    ASSERT_TRUE(older && bot->bullet && older.get() != bot->bullet.get());
    EXPECT_EQ(bolt->endObject.get(), bot->bullet.get());
    EXPECT_EQ(bolt->startObject.get(), bot->bullet_Spawn4.get());
    EXPECT_EQ(bot->bullet->transform().position(), bot->bullet_Spawn1->transform().position());
    EXPECT_TRUE(bot->sparkElectricity->activeSelf());
    older->SetActive(false);
  });
  r.Step(0.06f);
  EXPECT_TRUE(r.Get<bool>(
      kOther, [](eng::World& w) { return As<LightningBotController>(w, 1)->sparkElectricity->activeSelf(); }));
  r.Step(0.1f);
  r.On(kOther, [](eng::World& w) {
    auto* bot = As<LightningBotController>(w, 1);
    EXPECT_FALSE(bot->sparkElectricity->activeSelf());
    EXPECT_TRUE(bot->bullet->activeSelf());
  });
}

TEST(BotCars, TheRhinoHornEffectsMoveOutWithTheBasicReach) {
  BotCarRoom r;
  ASSERT_TRUE(r.Start({kRhino}));
  r.On(kMaster, [](eng::World& w) {
    auto* rhino = As<RhinorBotController>(w, 1);
    for (const auto& [rank, shift] : {std::pair{1.0f, 0.0f}, std::pair{3.0f, 5.1f}}) {
      const float left = rhino->effectSkill01Left->transform().localPosition().z;
      const float right = rhino->effectSkill01Right->transform().localPosition().z;
      rhino->rangeSKill[0] = BotController::SquaredReach(rank);
      rhino->SetEffectOffsets();
      EXPECT_NEAR(rhino->effectSkill01Left->transform().localPosition().z - left, shift, 1e-4f) << rank;
      EXPECT_NEAR(rhino->effectSkill01Right->transform().localPosition().z - right, -shift, 1e-4f) << rank;
    }
  });
}

}  // namespace

}  // namespace bot_cars_test
