/*
 * Asks the physics world what rays and spheres touch, and checks masks, trigger handling,
 * distances and order. QueryTest lines up a trigger sphere, a wall and a target sphere along +z,
 * so a ray from the origin meets them in that order and each filter uncovers the next. Most tests
 * run no step at all: queries see moved, resized or disabled colliders straight away.
 */
#include "physics_fixture.hpp"

namespace query_test {

using namespace eng;
using namespace physics_test;

namespace {

struct QueryTest : PhysicsTest {
  BoxCollider* wall = nullptr;
  SphereCollider* target = nullptr;
  SphereCollider* sensor = nullptr;
  static constexpr int kWallLayer = 8;
  void SetUp() override {
    // The wall is 1 deep, so its near face is at z = 4.5. By the same sum the sensor begins at 1.5
    // and the target at 9.5.
    wall = Place<BoxCollider>("wall", {0, 0, 5}, Vector3{4, 2, 1});
    wall->gameObject().SetLayer(kWallLayer);
    target = Place<SphereCollider>("target", {0, 0, 10}, 0.5f);
    sensor = Place<SphereCollider>("sensor", {0, 0, 2}, 0.5f);
    sensor->SetTrigger(true);
  }
  const char* FirstHit(Vector3 from, Vector3 dir, float range, std::uint32_t mask,
                       QueryTriggers triggers = QueryTriggers::Collide, float* distance = nullptr) {
    RaycastHit hit;
    // On a miss the distance is left as the caller set it.
    if (!physics().Raycast(from, dir, hit, range, mask, triggers)) return "none";
    if (distance) *distance = hit.distance;
    return hit.collider->gameObject().name().c_str();
  }
};

TEST_F(QueryTest, RayStopsAtTheFirstColliderItsMaskAccepts) {
  struct Case {
    const char* name;
    std::uint32_t mask;
    QueryTriggers triggers;
    float range;
    const char* hit;
    float distance;
  };
  // The short range of 4 ends before the wall at 4.5. It ignores triggers, as the sensor at 1.5
  // would otherwise be hit.
  const Case cases[] = {
      {"triggers are hit by default", kAllLayers, QueryTriggers::Collide, PhysicsWorld::kInfinity, "sensor", 1.5f},
      {"the wall blocks the target", kAllLayers, QueryTriggers::Ignore, PhysicsWorld::kInfinity, "wall", 4.5f},
      {"mask without the wall layer", ~(1u << kWallLayer), QueryTriggers::Ignore, PhysicsWorld::kInfinity, "target",
       9.5f},
      {"too short to reach anything", kAllLayers, QueryTriggers::Ignore, 4.0f, "none", 0},
      {"empty mask", 0, QueryTriggers::Collide, PhysicsWorld::kInfinity, "none", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float distance = 0;
    // The direction has length 3 on purpose: distance and range must come out in world units, not
    // in multiples of the direction.
    EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, 3}, c.range, c.mask, c.triggers, &distance), c.hit);
    if (c.distance > 0) {
      EXPECT_NEAR(distance, c.distance, 1e-3);
    }
  }
}

TEST_F(QueryTest, HitReportsPointNormalAndSeesObjectsWhereTheyAreNow) {
  RaycastHit hit;
  // At x = 1 the ray passes beside both spheres, which reach only 0.5 from the axis, and meets the
  // wall, which spans -2 to 2.
  ASSERT_TRUE(physics().Raycast({1, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, wall);
  EXPECT_EQ(hit.point, (Vector3{1, 0, 4.5f}));
  // The normal points back towards the start of the ray.
  EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));

  wall->transform().SetPosition({0, 0, 7});  // moved by hand, no step in between
  ASSERT_TRUE(physics().Raycast({1, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers, QueryTriggers::Ignore));
  // The near face has moved with the wall, from 4.5 to 6.5.
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3);

  wall->gameObject().SetLayer(2);  // "Ignore Raycast" is not in the default mask
  EXPECT_STREQ(FirstHit({0, 0, 0}, {0, 0, 1}, 100, kDefaultRaycastLayers, QueryTriggers::Ignore), "target");

  // A ray that starts inside a collider does not hit it.
  EXPECT_STREQ(FirstHit({0, 0, 10}, {1, 0, 0}, 100, kAllLayers), "none");
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  auto hits = physics().RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, sensor);
  EXPECT_EQ(hits[1].collider, wall);
  EXPECT_EQ(hits[2].collider, target);
}

TEST_F(QueryTest, OverlapSphereFindsSolidsAndTriggersByLayer) {
  auto names = [](const std::vector<Collider*>& found) {
    Lines out;
    for (auto* c : found) out.push_back(c->gameObject().name());
    return out;
  };
  // The sphere covers z from 2.3 to 4.7, so it reaches the sensor's edge at 2.5 and the wall's
  // face at 4.5. The comparison includes the order, wall before sensor, which is how SetUp creates
  // them.
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 3.5f}, 1.2f)), (Lines{"wall", "sensor"}));
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 3.5f}, 1.2f, kAllLayers, QueryTriggers::Ignore)), (Lines{"wall"}));
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 3.5f}, 1.2f, ~(1u << kWallLayer))), (Lines{"sensor"}));
  // With radius 0.3 it covers 3.2 to 3.8 and falls in the gap between them.
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 3.5f}, 0.3f)), Lines{});
  sensor->SetRadius(2);  // grown at run time
  // The grown sensor reaches z = 4, while the query ends at 3.8, short of the wall.
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 3.7f}, 0.1f)), (Lines{"sensor"}));
  sensor->SetEnabled(false);
  EXPECT_EQ(names(physics().OverlapSphere({0, 0, 3.7f}, 0.1f)), Lines{});
}

TEST_F(QueryTest, ChildColliderOfABodyIsReportedItself) {
  // The car stands at x = 5, clear of the row of colliders from SetUp.
  auto* car = Object("car", {5, 0, 0});
  car->AddComponent<Rigidbody>()->SetUseGravity(false);
  auto* front = world.CreateObject("front", &car->transform());
  // The child boxes cover z from 0.5 to 1.5 and from -1.5 to -0.5, so a ray from either end meets
  // a different one first.
  front->transform().SetLocalPosition({0, 0, 1});
  auto* frontBox = front->AddComponent<BoxCollider>();
  auto* rear = world.CreateObject("rear", &car->transform());
  rear->transform().SetLocalPosition({0, 0, -1});
  auto* rearBox = rear->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast({5, 0, 10}, {0, 0, -1}, hit, 100));
  EXPECT_EQ(hit.collider, frontBox);
  // The body sits on the parent object, and a hit on a child's collider still leads to it.
  EXPECT_EQ(hit.rigidbody(), car->GetComponent<Rigidbody>());
  ASSERT_TRUE(physics().Raycast({5, 0, -10}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider, rearBox);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, CapsuleFollowsItsAxisAndScale) {
  auto* capsule = Place<CapsuleCollider>("capsule", {20, 0, 0}, 0.5f, 4.0f, CapsuleCollider::X);
  // The probe is a tiny sphere, so it acts almost as a point test.
  auto hits = [&](Vector3 p) { return !physics().OverlapSphere(p, 0.05f).empty(); };
  // A height of 4 along x reaches from 18 to 22, round caps included.
  EXPECT_TRUE(hits({21.8f, 0, 0}));               // near the end of its x axis
  EXPECT_FALSE(hits({20, 0.8f, 0}));              // beyond its radius across
  capsule->transform().SetLocalScale({1, 2, 1});  // the radius follows the wider cross scale
  // The y scale of 2 doubles the radius to 1, which now covers 0.8.
  EXPECT_TRUE(hits({20, 0.8f, 0}));
  capsule->SetDirection(CapsuleCollider::Y);  // now 8 tall along y, radius 0.5
  // Along y the scale stretches the height instead, 4 * 2 = 8, so the capsule ends at 4. The
  // radius now follows x and z, whose scale is 1.
  EXPECT_TRUE(hits({20, 3.8f, 0}));
  EXPECT_FALSE(hits({21.8f, 0, 0}));
}

}  // namespace

}  // namespace query_test
