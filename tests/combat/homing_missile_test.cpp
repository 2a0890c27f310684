// The Panther car's missile: an arc to a point in distance / 14 seconds, a
// chase that ends on its target, a companion that deals no damage, a pooled
// missile that never rides the path of the shot before it, and the
// stationary fields that tick while a car stays inside.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "combat/bullets/bullet_panther_car1.hpp"
#include "combat/bullets/shaped_bullet.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "tests/combat/shot_world.hpp"

namespace homing_missile_test {

namespace {

using shottest::ShotWorld;

// One string names the template, the created object and the pool entry, so Launch can ask the pool
// for it.
constexpr const char* kMissileTag = "BulletPanther_car1";

// The shot world with the missile as a pooled template of the shooter "Shooter".
struct MissileWorld : ShotWorld {
  MissileWorld() : ShotWorld(20, true, false) {
    w.registry().AddTemplate(kMissileTag, [](eng::World& world) {
      eng::GameObject* o = world.CreateObject(kMissileTag);
      auto* m = o->AddComponent<Bullet_PantherCar1>();
      // Together with the shooter's name this forms the "Shooter_4" key that Launch passes to the
      // pool.
      m->carID = 4;
      m->tagEffect = shottest::kImpactTag;
      o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
      o->AddComponent<eng::SphereCollider>(0.5f)->SetTrigger(true);
      return o;
    });
    // The entry starts with no missiles and grows on demand, so a finished missile is the one
    // handed out again, which the reuse test checks.
    pool->itemsToPool.push_back({0, eng::Template{kMissileTag}, kMissileTag, true});
    Steps(1);
    // Values are in thousandths: 100000 is the 100 damage that the chase test expects.
    Record("Shooter", 100000, 4000);
  }
  // Position, shooter and target are set while the missile is still off, because its flight begins
  // with the enable. A null target makes it arc to point, while a target makes it chase and the
  // tests leave point empty. Returns null if the pool has nothing to give.
  Bullet_PantherCar1* Launch(eng::Vector3 from, eng::GameObject* target, eng::Vector3 point, bool hasDame = true) {
    eng::GameObject* o = pool->GetBullet("Shooter_4", kMissileTag);
    if (!o) return nullptr;
    o->transform().SetPositionAndRotation(from, eng::Quaternion::identity());
    auto* m = o->GetComponent<Bullet_PantherCar1>();
    m->userID = "Shooter";
    m->SetTarget(target, point, hasDame);
    o->SetActive(true);
    return m;
  }
  // The wall is 1 unit thick around the given point, so one placed at z 3 meets a missile coming
  // from the origin at 2.5.
  eng::GameObject* Wall(eng::Vector3 at) {
    eng::GameObject* wall = w.CreateObject("Wall");
    wall->SetTag("Map");
    wall->transform().SetPosition(at);
    wall->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    wall->AddComponent<eng::BoxCollider>(eng::Vector3{20, 4, 1});
    return wall;
  }
};

TEST(HomingMissile, APointShotArcsToItsPointInDistanceOverFourteenSeconds) {
  MissileWorld s;
  auto* m = s.Launch({0, 1, 0}, nullptr, {0, 1, 14});
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->speed, Bullet_PantherCar1::kSpeed) << "forced at every enable";
  float highest = 0;
  // 40 steps of 0.02 s are 0.8 s of a flight that takes 14 / 14 = 1 s. Start and end are both at
  // height 1, so anything above that comes from the arc.
  for (int i = 0; i < 40; ++i) {
    s.Steps(1);
    highest = std::fmax(highest, m->transform().position().y);
  }
  EXPECT_TRUE(m->gameObject().activeSelf()) << "still flying at 0.8 s";
  EXPECT_GT(highest, 1.5f) << "the path rises over the midpoint";
  s.RunFor(0.3f);
  EXPECT_FALSE(m->gameObject().activeSelf()) << "arrived at 1 s";
  EXPECT_NEAR(m->transform().position().z, 14, 0.1f);
  EXPECT_EQ(s.pool->GetPooledObject(shottest::kImpactTag, nullptr) != nullptr, true);
}

TEST(HomingMissile, AChaseEndsOnItsTargetAndOnlyTheDamagingMissileHits) {
  for (const bool hasDame : {true, false}) {
    MissileWorld s;
    auto* victim = s.Car("Victim", {0, 1, 12});
    auto* m = s.Launch({0, 1, 0}, &victim->gameObject(), {}, hasDame);
    // 12 units at 30 a second take only 0.4 s, so a missile that chased at once would already have
    // arrived by now.
    s.RunFor(0.5f);
    EXPECT_TRUE(m->gameObject().activeSelf()) << "the flourish and the hover come first";
    EXPECT_TRUE(victim->hits.empty());
    s.RunFor(0.5f);
    EXPECT_FALSE(m->gameObject().activeSelf()) << "12 units at 30 a second";
    // The companion flies and ends just like the damaging missile. Only the recorded hits tell the
    // two apart.
    ASSERT_EQ(victim->hits.size(), hasDame ? 1u : 0u) << "hasDame " << hasDame;
    if (hasDame) {
      EXPECT_EQ(victim->hits[0].damage, 100);
    }
  }
}

TEST(HomingMissile, AChaseEndsWhereItIsWhenItsTargetGoesAway) {
  MissileWorld s;
  auto* victim = s.Car("Victim", {0, 1, 40});
  auto* m = s.Launch({0, 1, 0}, &victim->gameObject(), {});
  s.RunFor(0.7f);
  // Makes sure the chase is under way before the target goes. The target is 40 units off, more
  // than a second at 30 a second, so the missile cannot have arrived yet.
  ASSERT_TRUE(m->isRunFollow);
  victim->gameObject().SetActive(false);
  s.Steps(2);
  EXPECT_FALSE(m->gameObject().activeSelf());
  EXPECT_FALSE(m->isRunFollow);
  // The target is let go as well, so the pooled missile does not carry it into its next use.
  EXPECT_EQ(m->targetObj.get(), nullptr);
}

TEST(HomingMissile, ATargetStandingOnTheMissileMovesNothing) {
  MissileWorld s;
  eng::GameObject* dummy = s.w.CreateObject("Dummy");  // no collider: nothing ends the missile
  dummy->transform().SetPosition({3, 1, 3});
  auto* m = s.Launch({3, 1, 3}, dummy, {});
  s.RunFor(0.6f);
  // The opening flourish may have moved the missile, so it is put back exactly on the target. The
  // direction to it then has zero length, and dividing by that would turn the position into NaN.
  m->transform().SetPosition({3, 1, 3});
  s.Steps(3);
  const eng::Vector3 at = m->transform().position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  EXPECT_NEAR(eng::Vector3::Distance(at, {3, 1, 3}), 0, 1e-4f);
}

TEST(HomingMissile, AMissileEndedOnAWallLeavesNoPathForTheNextShot) {
  MissileWorld s;
  s.Wall({0, 1, 3});
  auto* first = s.Launch({0, 1, 0}, nullptr, {0, 1, 14});
  // The full path takes 1 s, so being off after 0.3 s can only be the wall's doing, with most of
  // the path still unflown.
  s.RunFor(0.3f);
  ASSERT_FALSE(first->gameObject().activeSelf()) << "the wall ended it early";
  // The pool hands the same missile out again, aimed the other way.
  auto* second = s.Launch({0, 1, 0}, nullptr, {0, 1, -7});
  ASSERT_EQ(second, first) << "reused from the pool";
  s.RunFor(0.3f);
  // The new flight takes 7 / 14 = 0.5 s, so the missile is midway here. The old path would have
  // carried it towards positive z.
  EXPECT_LT(second->transform().position().z, 0) << "flies its own path, not the old one";
  s.RunFor(0.3f);
  EXPECT_FALSE(second->gameObject().activeSelf());
  EXPECT_NEAR(second->transform().position().z, -7, 0.1f);
}

TEST(StationaryFields, AFieldHitsAtContactThenEveryIntervalAndEndsEmpty) {
  struct Case {
    const char* what;
    float interval;
    std::size_t hitsAfterOneSecond;
  };
  // 1.5 s of life; contact at the first step. Interval 0: the next step, then 0.3 s
  // counted down a step at a time (0.02, 0.04, 0.36, 0.70).
  for (const Case& c : {Case{"interval 0.4", 0.4f, 3u}, Case{"interval 0", 0, 4u}}) {
    ShotWorld s;
    s.Record("Shooter", 1000, 4000);
    // Record only takes damage and range, so the field's lifetime, interval and area are written
    // into the newest record. They are in thousandths too and must be in place before the cloud is
    // enabled.
    auto& skill = (*(*s.gm->listGenericUsers.back().listCar)[0].skills)[0];
    skill.active_time = 1500;
    skill.active_dame = c.interval * 1000;
    skill.active_area = 2000;
    auto* car = s.Car("Victim", {0, 0, 1});
    eng::GameObject* o = s.w.CreateObject("Cloud");
    o->SetActive(false);
    auto* cloud = o->AddComponent<Bullet_PoisonCar2>();
    cloud->carID = 4;
    cloud->userID = "Shooter";
    cloud->isSetParticle = true;
    // Without the stay events the cloud would get only the first contact from a car that never
    // leaves, and could not tick.
    cloud->catchTriggerStay = true;
    cloud->dontDisable = true;
    o->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    o->AddComponent<eng::SphereCollider>(1.0f)->SetTrigger(true);
    o->SetActive(true);
    // The template radius of 1 times the area of 2 gives 2, which takes in the car at z 1.
    EXPECT_FLOAT_EQ(o->GetComponent<eng::SphereCollider>()->radius(), 2) << c.what << ": radius x area";
    s.RunFor(1.0f);
    // With an interval of 0.4 the hits fall at about 0.02, 0.42 and 0.82 s. The next would come
    // near 1.22 s, after this check.
    EXPECT_EQ(car->hits.size(), c.hitsAfterOneSecond) << c.what;
    ASSERT_FALSE(car->hits.empty());
    EXPECT_TRUE(car->hits[0].isFirst) << c.what;
    // This adds up to 1.6 s, just past the lifetime of 1.5 s.
    s.RunFor(0.6f);
    EXPECT_FALSE(o->activeSelf()) << c.what << ": off after its lifetime";
    EXPECT_TRUE(cloud->listObject.empty()) << c.what << ": the next use starts with empty tick lists";
  }
}

}  // namespace

}  // namespace homing_missile_test
