/*
 * Checks paths through waypoints, first as plain geometry and then driving an object in a stepped
 * world. A path is addressed by the share of its length already travelled, so equal shares mean
 * equal distances whatever the spacing of the waypoints. The tween tests rely on this: with linear
 * easing, elapsed time translates directly into distance. Movement happens only while the world is
 * stepped, so the checks count frames.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_service.hpp"

namespace path_test {

using namespace eng;
using namespace eng::tween;

namespace {

// Compares per axis, so the tolerance bounds each coordinate and not the distance between the
// points.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(TweenPath, CatmullRomPassesEveryWaypointAtItsShareOfTheLength) {
  const std::vector<Vector3> points{{0, 0, 0}, {2, 1, 0}, {4, 0, 3}, {6, 2, 1}, {5, 5, 5}};
  Path path(points, PathType::CatmullRom, 10);
  // Starts below zero so that the first waypoint, at share 0, also passes the strictly rising
  // check.
  float previous = -1;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const float f = path.waypointFraction(k);
    EXPECT_GT(f, previous);
    previous = f;
    ExpectNear(path.PointAt(f), points[k], 1e-4f);
  }
  EXPECT_FLOAT_EQ(path.waypointFraction(points.size() - 1), 1.0f);
  // Longer than the straight chords, as a curve through them must be.
  float chords = 0;
  // Adds up the straight distances between neighbours, a lower bound for any curve that visits the
  // same points in order.
  for (std::size_t k = 1; k < points.size(); ++k) chords += Vector3::Distance(points[k - 1], points[k]);
  EXPECT_GT(path.length(), chords);
}

TEST(TweenPath, ClosedLinearPathReturnsToItsStart) {
  // The last argument closes the path, adding a side from (4, 0, 4) back to the origin. That side
  // has length sqrt(16 + 16), about 5.66, so the total is about 13.66.
  Path path({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, PathType::Linear, 10, true);
  EXPECT_NEAR(path.length(), 4 + 4 + std::sqrt(32.0f), 1e-4f);
  ExpectNear(path.PointAt(1), {0, 0, 0}, 1e-5f);
  // Dividing a distance by the length gives its share: 2 units along the first side is x = 2.
  ExpectNear(path.PointAt(2 / path.length()), {2, 0, 0}, 1e-5f);  // constant speed
}

TEST(TweenPath, TweenReachesCollinearWaypointsAtTheirTimes) {
  // Points on a line with segment lengths 1 and 2: at constant speed the
  // object passes x = 1 after a third of the time and ends on x = 3.
  World world;
  GameObject* go = world.CreateObject("missile");
  MovePath(go->transform(), {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 3.0f).SetEase(Ease::Linear);
  // The path is 3 long and takes 3 s, so the speed is 1 unit per second and four steps of 0.25 s
  // cover exactly one unit.
  for (int i = 0; i < 4; ++i) world.Step(0.25f);  // made between frames: counts from the next one
  ExpectNear(go->transform().position(), {1, 0, 0}, 1e-4f);
  for (int i = 0; i < 4; ++i) world.Step(0.25f);
  ExpectNear(go->transform().position(), {2, 0, 0}, 0.02f);
  for (int i = 0; i < 4; ++i) world.Step(0.25f);
  ExpectNear(go->transform().position(), {3, 0, 0}, 1e-5f);
  // A finished tween has to leave the service as well; otherwise ended tweens would pile up in the
  // world.
  EXPECT_EQ(TweenService::Of(world).activeCount(), 0u);
}

TEST(TweenPath, LookAheadTurnsTheObjectAlongThePathAndFlashLandsOnTheEnd) {
  World world;
  GameObject* go = world.CreateObject("missile");
  // The object is placed on the first waypoint, so the path begins without a jump.
  go->transform().SetPosition({1, 0, 1});
  const Vector3 target{9, 0, 1};
  const Vector3 mid{5, 1.5f, 1};
  bool done = false;
  // The chained setters configure one tween. The callback holds a reference to the local flag,
  // which must outlive the steps below.
  MovePath(go->transform(), {{1, 0, 1}, mid, target}, 0.5f, PathType::CatmullRom, PathMode::Full3D, 10)
      .SetEase(Ease::Flash)
      .SetLookAt(0.01f)
      .OnComplete([&] { done = true; });
  world.Step(0.05f);
  Vector3 before = go->transform().position();
  // The heading is judged only after a frame with real movement, which the assertion below
  // confirms.
  world.Step(0.05f);
  Vector3 travelled = go->transform().position() - before;
  ASSERT_GT(travelled.magnitude(), 0.0f);
  // Both vectors have length 1, so a dot product above 0.5 means less than 60 degrees off the x
  // axis. This leaves room for the rise of the curve toward its middle point.
  EXPECT_GT(Vector3::Dot(go->transform().forward(), Vector3::right()), 0.5f);  // heading to +x
  // Twelve steps of 0.05 s make 0.6 s, more than the 0.5 s duration, so the tween has ended
  // although Flash moves back and forth on the way.
  for (int i = 0; i < 10; ++i) world.Step(0.05f);
  EXPECT_TRUE(done);
  ExpectNear(go->transform().position(), target, 1e-4f);
}

}  // namespace path_test
