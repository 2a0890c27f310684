// The object pool: per-shooter projectile pools and the shared pool, what
// counts as free, the crane hook lookup and the timers of pooled objects.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/transform.hpp"
#include "net/netwowk_data.hpp"
#include "shot_world.hpp"

namespace pool_objects_test {

namespace {

using shottest::kImpactTag;
using shottest::kShotTag;
using shottest::ShotWorld;

TEST(PoolBullets, AShootersPoolGrowsWhileItsProjectilesFlyAndReusesFreeOnes) {
  ShotWorld s;
  eng::GameObject* first = s.pool->GetBullet("Own_4", kShotTag);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "handed out inactive";
  ASSERT_NE(s.pool->BulletHolder("Own_4"), nullptr);
  EXPECT_EQ(&first->transform().parent()->gameObject(), s.pool->BulletHolder("Own_4"));
  first->SetActive(true);
  eng::GameObject* second = s.pool->GetBullet("Own_4", kShotTag);
  EXPECT_NE(second, first) << "the first is still in flight";
  first->SetActive(false);
  EXPECT_EQ(s.pool->GetBullet("Own_4", kShotTag), first);
  EXPECT_EQ(s.Made("Own"), 2);
  EXPECT_EQ(s.pool->GetBullet("Other_4", kShotTag)->transform().parent()->gameObject().name(), "Other_4")
      << "each shooter has its own holder";
}

TEST(PoolBullets, AnUnknownTagGivesNothingButTheShooterStillGetsItsHolder) {
  ShotWorld s;
  for (const char* tag : {"", "NoSuchShot"}) {
    EXPECT_EQ(s.pool->GetBullet("Own_4", tag), nullptr) << tag;
    EXPECT_EQ(s.pool->GetPooledObject(tag, nullptr), nullptr) << tag;
  }
  ASSERT_NE(s.pool->BulletHolder("Own_4"), nullptr);
  EXPECT_EQ(s.Made("Own"), 0);

  eng::World w;
  auto* early = w.CreateObject("Pool")->AddComponent<ObjectPooler>();
  EXPECT_EQ(early->GetBullet("Own_4", kShotTag), nullptr) << "before start-up";
  EXPECT_EQ(early->GetPooledObject(kShotTag, nullptr), nullptr);
}

TEST(PoolShared, NeverHandsOutAnObjectStillInUse) {
  ShotWorld s;
  eng::GameObject* car = s.w.CreateObject("Car");
  // An effect played on the car; then the car is switched off with it.
  eng::GameObject* effect = s.pool->GetPooledObject(kShotTag, &car->transform());
  ASSERT_NE(effect, nullptr);
  effect->SetActive(true);
  EXPECT_NE(s.pool->GetPooledObject(kShotTag, nullptr), effect) << "active: in use";
  car->SetActive(false);
  ASSERT_FALSE(effect->activeInHierarchy());
  eng::GameObject* next = s.pool->GetPooledObject(kShotTag, nullptr);
  EXPECT_NE(next, effect) << "switched on under a car that is off: still in use";
  EXPECT_EQ(&effect->transform().parent()->gameObject(), car) << "left where it was";
  next->SetActive(true);
  next->SetActive(false);
  EXPECT_EQ(s.pool->GetPooledObject(kShotTag, nullptr), next) << "switched off: free";

  // A template that may not grow makes no copy: nothing is made in advance.
  ShotWorld fixed(20, false);
  EXPECT_EQ(fixed.pool->GetPooledObject(kShotTag, nullptr), nullptr);
}

TEST(PoolShared, FindsTheFlyingCraneHookOfAShooter) {
  ShotWorld s;
  s.w.registry().AddTemplate("Hook", [](eng::World& w) {
    eng::GameObject* hook = w.CreateObject("Hook");
    hook->AddComponent<Bullet>()->speed = 0.01f;
    return hook;
  });
  s.pool->itemsToPool.push_back({0, eng::Template{"Hook"}, "Bullet_Crane_car4", true});
  s.pool->Start();
  eng::GameObject* crane = s.w.CreateObject("Car_Crane(1)");
  EXPECT_EQ(s.pool->GeCraneBullet("Car_Crane(1)"), nullptr) << "no hook yet";
  eng::GameObject* hook = s.pool->GetPooledObject("Bullet_Crane_car4", nullptr);
  hook->GetComponent<Bullet>()->owner = crane;
  EXPECT_EQ(s.pool->GeCraneBullet("Car_Crane(1)"), nullptr) << "not flying";
  hook->SetActive(true);
  EXPECT_EQ(s.pool->GeCraneBullet("Car_Crane(1)"), hook);
  EXPECT_EQ(s.pool->GeCraneBullet("Car_Crane(2)"), nullptr) << "another shooter's";
}

TEST(PoolTimers, EffectsAndSoundsSwitchOffAfterTheirTime) {
  ShotWorld s;
  eng::GameObject* car = s.w.CreateObject("Car");
  eng::GameObject* effect = s.pool->GetPooledObject(kImpactTag, &car->transform());
  ASSERT_EQ(effect->GetComponent<DestroyPool>()->parentTrans.get(), &s.pool->gameObject());
  effect->SetActive(true);
  s.RunFor(0.9f);
  EXPECT_TRUE(effect->activeSelf());
  s.RunFor(0.2f);
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(&effect->transform().parent()->gameObject(), car) << "a plain effect stays where it is";

  eng::GameObject* attached = s.w.CreateObject("Attached", &car->transform());
  auto* home = attached->AddComponent<CtrlImpactCraneSkill2>();
  home->timerOff = 0.5f;
  home->parentTrans = &s.pool->gameObject();
  attached->SetActive(false);
  attached->SetActive(true);
  s.RunFor(0.6f);
  EXPECT_FALSE(attached->activeSelf());
  EXPECT_EQ(&attached->transform().parent()->gameObject(), &s.pool->gameObject()) << "back under the pool";

  eng::GameObject* sound = s.w.CreateObject("Sound");
  sound->SetActive(false);
  sound->AddComponent<DestroySound>()->timerOff = 0.3f;
  sound->SetActive(true);
  s.RunFor(0.4f);
  EXPECT_FALSE(sound->activeSelf());
}

// Only on team B's clients (team 1) an effect turns half round each time it
// is switched on; team A's keep the rotation they were given.
TEST(PoolTimers, OnTeamBsClientsAnEffectTurnsHalfRoundEachTimeItIsSwitchedOn) {
  struct Row {
    int team;
    float first, second;  // the yaw after the first and the second switch-on
  };
  for (const Row& row : {Row{0, 30, 30}, Row{1, 210, 30}}) {
    SCOPED_TRACE(row.team);
    ShotWorld s;
    eng::GameObject* holder = s.w.CreateObject("Net");
    holder->SetActive(false);  // only its team is read: it never connects
    NetwowkData* net = holder->AddComponent<NetwowkData>();
    NetwowkData::instance_ = net;
    net->teamID = row.team;
    eng::GameObject* effect = s.pool->GetPooledObject(kImpactTag, nullptr);
    effect->transform().SetEulerAngles({0, 30, 0});
    effect->SetActive(true);
    EXPECT_NEAR(effect->transform().eulerAngles().y, row.first, 1e-3f);
    effect->SetActive(false);
    effect->SetActive(true);
    EXPECT_NEAR(effect->transform().eulerAngles().y, row.second, 1e-3f)
        << "a caller that sets no rotation sees it alternate";
  }
}

// A thousand shots, one every 0.1 s, each flying 0.7 s: the pool holds about
// what is in flight at once, not one object per shot.
TEST(PoolBullets, AThousandShotsKeepAsManyProjectilesAsFlyAtOnce) {
  ShotWorld s;
  s.Record("Shooter", 100000, 6000);  // 15 m less the 1.6 m muzzle: 0.665 s at 20 m/s
  int mostFlying = 0;
  for (int shot = 0; shot < 1000; ++shot) {
    ASSERT_NE(s.Fire("Shooter", nullptr, {0, 1, 0}, 1.6f), nullptr);
    for (int step = 0; step < 5; ++step) {
      s.Steps(1);
      mostFlying = std::max(mostFlying, s.Flying("Shooter"));
    }
  }
  EXPECT_LE(mostFlying, 8);
  EXPECT_LE(s.Made("Shooter"), mostFlying + 1);
  EXPECT_EQ(static_cast<int>(s.w.FindGameObjectsWithTag(kShotTag).size()), s.Flying("Shooter"))
      << "the scene holds no other live projectile";
}

}  // namespace

}  // namespace pool_objects_test
