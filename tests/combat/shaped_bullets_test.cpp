// The shaped projectiles stretch to their numbers once, the ice line hits
// only inside its window, and the crane hook catches one car and ends.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "combat/bullets/bullet_crane_car4.hpp"
#include "combat/bullets/bullet_lightning2.hpp"
#include "combat/bullets/shaped_bullet.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "tests/combat/shot_world.hpp"

namespace shaped_bullets_test {

namespace {

using shottest::ShotWorld;

// An inactive object carrying projectile T of the record "Shooter" (car 4,
// basic attack), with a trigger box `depth` deep centred at the origin.
template <class T>
T* Shaped(ShotWorld& s, float depth, eng::Vector3 at = {}) {
  eng::GameObject* o = s.w.CreateObject("Shape");
  // The object stays inactive while it is filled in, so the projectile first becomes active with
  // its car, user and colliders already set; each test adds its own fields before calling
  // SetActive(true).
  o->SetActive(false);
  o->transform().SetPosition(at);
  auto* b = o->AddComponent<T>();
  b->carID = 4;
  b->userID = "Shooter";
  b->isSetParticle = true;
  o->AddComponent<eng::Rigidbody>()->SetKinematic(true);  // as the beam templates carry
  o->AddComponent<eng::BoxCollider>(eng::Vector3{1, 1, depth})->SetTrigger(true);
  return b;
}

TEST(ShapedBullets, StreamsGrowForwardFromTheirBackFace) {
  struct Case {
    const char* what;
    float range;
    bool health;
    float depth, centre;
  };
  // Both rows keep the back face of the 2-deep template box at z = -1 while the front moves on: 2
  // - 6/2 = -1 and 3 - 8/2 = -1. The second row's range stays 0 in the record, which is what makes
  // the fallback of 4 apply.
  for (const Case& c :
       {Case{"flame, range 3", 3, false, 6, 2}, Case{"heal stream, range 0 read as 4", 0, true, 8, 3}}) {
    ShotWorld s;
    s.Record("Shooter", 10000, c.range * 1000);
    ShapedBullet* b = c.health ? static_cast<ShapedBullet*>(Shaped<Bullet_Health_car4>(s, 2))
                               : static_cast<ShapedBullet*>(Shaped<Bullet_Fire_car2>(s, 2));
    b->gameObject().SetActive(true);
    auto* box = b->GetComponent<eng::BoxCollider>();
    // Read with no step in between, so the stretch has to happen during activation itself.
    EXPECT_FLOAT_EQ(box->size().z, c.depth) << c.what;
    EXPECT_FLOAT_EQ(box->center().z, c.centre) << c.what;
    s.Steps(10);
    EXPECT_TRUE(b->gameObject().activeSelf()) << c.what << ": a stream never ends by itself";
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(box->size().z, c.depth) << c.what << ": stretched once";
  }
}

TEST(ShapedBullets, TheIceLineHitsOnlyInsideItsWindow) {
  ShotWorld s;
  s.Record("Shooter", 10000, 4000);
  // The victim's box covers z 1.5 to 4.5, while the line's box ends at 0.5 before it is stretched.
  // A hit therefore depends on the stretch as well as on the window.
  auto* car = s.Car("Victim", {0, 0, 3});
  auto* line = Shaped<Bullet_Ice_car3>(s, 1, {0, 0, 0});
  line->offset = 2.5f;
  line->typeTurret = Bullet::Rote;
  line->dontDisable = true;  // the car stays inside after its hit
  line->coll = line->GetComponent<eng::BoxCollider>();
  // The ice lives 0.3 s x k = 0.9 s; the line, k x that: 2.7 s.
  line->ice1 = s.w.CreateObject("Ice", &line->transform())->AddComponent<eng::ParticleSystem>();
  line->ice1->main.startLifetime = eng::MinMaxCurve{0.3f};
  line->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(line->IceLineFactor(), 3) << "k = 4 - 2.5 / 2.5";
  EXPECT_FLOAT_EQ(line->GetComponent<eng::BoxCollider>()->size().z, 7.4f) << "to the flight distance";
  // RunFor rounds to whole frames of 0.02 s, so the times are nominal: the checks fall near 0.15,
  // 0.35, 0.65, 2.55 and 2.75 s, the last two on either side of 2.7 s.
  s.RunFor(0.15f);
  EXPECT_TRUE(car->hits.empty()) << "before 0.2 s";
  s.RunFor(0.2f);
  EXPECT_EQ(car->hits.size(), 1u) << "inside the window";
  s.RunFor(0.3f);
  EXPECT_EQ(car->hits.size(), 1u) << "not again after 0.4 s";
  s.RunFor(1.9f);
  EXPECT_TRUE(line->gameObject().activeSelf()) << "at 2.6 s";
  s.RunFor(0.2f);
  EXPECT_FALSE(line->gameObject().activeSelf()) << "off after k x its ice's lifetime";
}

// Adds one hand-built hook, outside the pool, that stays inactive until Throw. The record's damage
// of 100000 reaches a victim as 100.
struct HookWorld : ShotWorld {
  Bullet_Crane_car4* hook = nullptr;
  explicit HookWorld(float speed) {
    Record("Shooter", 100000, 8000);
    eng::GameObject* o = w.CreateObject("Hook");
    o->SetActive(false);
    hook = o->AddComponent<Bullet_Crane_car4>();
    hook->carID = 4;
    hook->userID = "Shooter";
    hook->speed = speed;
    hook->typeTurret = Bullet::Rote;
    o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    hook->_shecolider = o->AddComponent<eng::SphereCollider>(0.5f);
    hook->_shecolider->SetTrigger(true);
  }
  void Throw(eng::Vector3 from) {
    hook->transform().SetPositionAndRotation(from, eng::Quaternion::identity());
    // The firing point has to be set before activation along with the position; a pulled car is
    // expected to end up at this point.
    hook->vectorStart = from;
    hook->gameObject().SetActive(true);
  }
};

// The first car's box starts at z = 3.5, so a hook of radius 0.5 at speed 10 touches it at about z
// = 3, after 0.3 s. The check at 0.4 s falls inside the 0.3 s wait. An unstopped hook would touch
// the second car, whose box starts at z = 5, at about 0.45 s.
TEST(CraneHook, CatchesTheFirstCarOnlyAndEndsWhereItStoppedWithoutAPull) {
  HookWorld s(10);
  auto* first = s.Car("First", {0, 1, 5});
  auto* second = s.Car("Second", {0, 1, 6.5f});
  s.Throw({0, 1, 0});
  s.RunFor(0.4f);
  ASSERT_TRUE(s.hook->gameObject().activeSelf()) << "caught and waiting for the pull";
  ASSERT_EQ(first->hits.size(), 1u);
  EXPECT_TRUE(first->hits[0].isCrane3) << "the catch is marked for the victim's manager";
  EXPECT_EQ(first->hits[0].damage, 100);
  const float stoppedAt = s.hook->transform().position().z;
  s.RunFor(0.35f);
  EXPECT_FALSE(s.hook->gameObject().activeSelf()) << "no pull within 0.3 s: the hook ends";
  EXPECT_TRUE(second->hits.empty()) << "only the first car is caught";
  EXPECT_NEAR(s.hook->transform().position().z, stoppedAt, 0.01f);
}

TEST(CraneHook, APullDragsTheCarHorizontallyToTheFiringPoint) {
  HookWorld s(10);
  // The car stands at a different height from the hook, 1.5 against 1, so a pull that also moved
  // it vertically would show in the y check.
  auto* car = s.Car("Victim", {0, 1.5f, 5});
  s.hook->percentBuffDame = 0.2f;
  s.Throw({0, 1, 0});
  s.RunFor(0.4f);
  ASSERT_EQ(car->hits.size(), 1u);
  EXPECT_EQ(car->hits[0].damage, 120) << "a bonus of 0.2 on 100";
  // The recording car only writes the hit down, so the test starts the pull itself, while the hook
  // is still waiting for one.
  s.hook->StartPull(car->gameObject());
  s.RunFor(1.0f);
  const eng::Vector3 at = car->transform().position();
  EXPECT_NEAR(at.z, 0, 0.01f) << "back at the firing point";
  EXPECT_FLOAT_EQ(at.y, 1.5f) << "at its own height";
  EXPECT_FALSE(s.hook->gameObject().activeSelf()) << "the hook ends on arrival";
}

TEST(CraneHook, ASpeedOfZeroEndsTheHookOnTheNextFrame) {
  HookWorld s(0);
  // No car stands in the way, and two steps are only 0.04 s, so neither a catch nor the wait for a
  // pull can be what ends the hook.
  s.Throw({0, 1, 0});
  s.Steps(2);
  EXPECT_FALSE(s.hook->gameObject().activeSelf());
}

TEST(LightningBeam, ACarCrossingTwiceIsHitTwiceOneRestingInItOnce) {
  ShotWorld s;
  s.Record("Shooter", 10000, 4000);
  auto* beam = Shaped<Bullet_Lightning2>(s, 1, {0, 0, 0});
  auto* resting = s.Car("Resting", {0, 0, 1});
  auto* crossing = s.Car("Crossing", {20, 0, 3});
  beam->gameObject().SetActive(true);
  s.Steps(5);
  // At x = 0 the car is in the beam and at x = 20 well clear of it, so the four moves make two
  // entries. The five steps after each move let the physics notice the contact or its end before
  // the next one.
  for (float x : {0.0f, 20.0f, 0.0f, 20.0f}) {
    crossing->transform().SetPosition({x, 0, 3});
    s.Steps(5);
  }
  EXPECT_EQ(resting->hits.size(), 1u) << "once for one stay";
  EXPECT_EQ(crossing->hits.size(), 2u) << "once per entry";
  EXPECT_TRUE(beam->gameObject().activeSelf()) << "a car hit never ends the beam";
}

}  // namespace

}  // namespace shaped_bullets_test
