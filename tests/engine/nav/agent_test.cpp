/*
 * Walks a NavMeshAgent over navigation meshes built from ground, obstacles or raw triangles, and
 * checks where it ends up. ArenaTest supplies a walled arena in which SetDestination plans a path
 * and world.Step then moves the agent along it. hasPath turns false once the agent has arrived or
 * can get no nearer, so the walking loops use it as their exit and a frame count as their time
 * limit. The last test works without the arena and asks the Navigation service directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/navigation.hpp"

namespace agent_test {

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// The mesh lies a voxel above the ground: compare places on the ground plane.
float Apart(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

// A 20 x 20 arena with a wall across its middle (x -5..5, z -0.5..0.5).
struct ArenaTest : ::testing::Test {
  World world;
  NavMeshAgent* agent = nullptr;
  void SetUp() override {
    world.CreateObject("ground")->AddComponent<NavMeshGround>(Vector2{20, 20});
    auto* wall = world.CreateObject("wall");
    // The obstacle is 2 high, so a centre at y = 1 stands it on the ground.
    wall->transform().SetPosition({0, 1, 0});
    wall->AddComponent<NavMeshObstacle>(Vector3{10, 2, 1});
    auto* bot = world.CreateObject("bot");
    bot->transform().SetPosition({0, 0, -5});
    agent = bot->AddComponent<NavMeshAgent>();
  }
  Vector3 position() const { return agent->transform().position(); }
  // The comparisons are strict, so a point exactly on a wall face counts as outside.
  static bool InsideWall(Vector3 p) { return std::fabs(p.x) < 5 && std::fabs(p.z) < 0.5f; }
};

TEST_F(ArenaTest, AgentWalksAroundTheObstacleToItsDestination) {
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Complete);
  EXPECT_GT(agent->remainingDistance(), 10.0f);  // the detour is longer than the straight 10

  bool wentAround = false;
  // The limit is 20 seconds of game time. A stuck agent leaves the loop with its path and fails
  // the hasPath check below.
  for (int i = 0; i < 60 * 20 && agent->hasPath(); ++i) {
    world.Step(kFrame);
    const Vector3 p = position();
    ASSERT_FALSE(InsideWall(p)) << p;
    ASSERT_NEAR(p.y, 0, 0.2f);
    // Remembers the detour once it has been seen, because the agent is back at x = 0 when it
    // arrives.
    wentAround = wentAround || std::fabs(p.x) > 5;
    ASSERT_LE(agent->velocity().magnitude(), agent->speed() + 1e-3f);
  }
  EXPECT_FALSE(agent->hasPath());
  EXPECT_TRUE(wentAround);
  EXPECT_LT(Apart(position(), {0, 0, 5}), 0.1f);
  // It faced its motion while it walked: last heading roughly +z or sideways, never back.
  EXPECT_GT(Vector3::Dot(agent->transform().forward(), Vector3::forward()), -0.1f);
}

TEST_F(ArenaTest, UnreachableDestinationsGivePartialPathsAndTheAgentStopsNearest) {
  struct Case {
    const char* name;
    Vector3 target;
    Vector3 expectNear;  // the agent ends within tolerance of this
    float tolerance;
  };
  // The wall's faces are 0.5 from its centre line and the agent keeps its own clearance beyond
  // that, so 1.1 allows either side. The ground ends at x = 10, and the same clearance puts the
  // agent near 9.5.
  const Case cases[] = {
      {"inside the wall: next to it, on either side", {0, 0, 0}, {0, 0, 0}, 1.1f},
      {"beyond the ground", {40, 0, -5}, {9.5f, 0, -5}, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must start from the same place, as the one before leaves the agent at its own end
    // point.
    ASSERT_TRUE(agent->Warp({0, 0, -5}));
    ASSERT_TRUE(agent->SetDestination(c.target));
    EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
    for (int i = 0; i < 60 * 10 && agent->hasPath(); ++i) world.Step(kFrame);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Apart(position(), c.expectNear), c.tolerance) << position();
  }
}

TEST_F(ArenaTest, CodeVelocityOverridesOneMoveAndTheMeshStillHoldsTheAgent) {
  world.Step(kFrame);
  agent->SetVelocity({0, 0, 6});
  world.Step(kFrame);
  // One frame at 6 units per second covers 0.1, from -5 to -4.9. The value is above the agent's
  // default speed of 3.5, so a velocity set by code is not cut to that speed.
  EXPECT_NEAR(position().z, -5 + 6 * kFrame, 1e-3);

  // Driven straight at the wall for two seconds: it stops at the mesh edge.
  for (int i = 0; i < 120; ++i) {
    agent->SetVelocity({0, 0, 6});
    world.Step(kFrame);
  }
  EXPECT_LT(position().z, -0.5f - 0.4f);  // the wall less the agent radius
  EXPECT_FALSE(InsideWall(position()));

  // Without input or path it slows to a stop by its acceleration.
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_EQ(agent->velocity(), Vector3::zero());
}

TEST_F(ArenaTest, StoppedAndTurningFlagsAreHonoured) {
  // With rotation updates off the agent moves along +x but must keep its starting rotation
  // exactly.
  agent->SetUpdateRotation(false);
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_GT(position().x, 0.2f);
  EXPECT_EQ(agent->transform().rotation(), Quaternion::identity());

  agent->SetStopped(true);
  // The agent gets a second to brake. After that, one more frame must not change x at all.
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  const float stoppedAt = position().x;
  world.Step(kFrame);
  EXPECT_EQ(position().x, stoppedAt);
  // Stopping keeps the path, so the agent goes on below without a new SetDestination.
  EXPECT_TRUE(agent->hasPath());

  agent->SetStopped(false);
  agent->SetUpdateRotation(true);
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_GT(position().x, stoppedAt);
  // A dot product above 0.9 means within about 25 degrees of +x.
  EXPECT_GT(Vector3::Dot(agent->transform().forward(), Vector3::right()), 0.9f);  // faces +x now
}

TEST_F(ArenaTest, DisabledAgentPlansNothingAndHandMovesAreFollowed) {
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination({5, 0, -5}));
  // The new place is on the far side of the wall. The short path planned next has to start here,
  // not where the agent was switched off.
  agent->transform().SetPosition({-6, 0, 6});  // moved while off
  agent->SetEnabled(true);
  ASSERT_TRUE(agent->SetDestination({-6, 0, 8}));
  for (int i = 0; i < 60 * 5 && agent->hasPath(); ++i) world.Step(kFrame);
  EXPECT_LT(Apart(position(), {-6, 0, 8}), 0.1f);

  agent->transform().SetPosition({-6.5f, 1.5f, 8});  // moved up off the ground: snapped back on
  world.Step(kFrame);
  EXPECT_NEAR(position().y, 0, 0.2f);
  // The snap corrects the height and leaves the sideways move in place.
  EXPECT_NEAR(position().x, -6.5f, 0.05f);
}

TEST(NavMeshBuild, BuilderInputPathsAndRefusals) {
  World world;
  auto& nav = world.service<Navigation>();
  NavMeshBuildInput input;
  // Two separate floors: the second cannot be reached from the first.
  input.AddQuad({0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10});  // wound downwards: flipped
  input.AddQuad({20, 0, 0}, {20, 0, 10}, {30, 0, 10}, {30, 0, 0});
  nav.SetExtraInput(input);
  ASSERT_TRUE(nav.mesh().valid());

  NavPath same = nav.CalculatePath({2, 0, 2}, {8, 0, 8});
  EXPECT_EQ(same.status, NavPathStatus::Complete);
  ASSERT_GE(same.corners.size(), 2u);
  EXPECT_LT(Apart(same.corners.back(), {8, 0, 8}), 0.05f);
  // The target lies on the other floor, across a gap of 10 units, so the path stops short.
  EXPECT_EQ(nav.CalculatePath({2, 0, 2}, {25, 0, 5}).status, NavPathStatus::Partial);
  Vector3 onMesh;
  EXPECT_TRUE(nav.SamplePosition({5, 1, 5}, 2, onMesh));
  EXPECT_NEAR(onMesh.y, 0, 0.2f);
  // The point is 5 units from either floor, beyond the search distance of 2.
  EXPECT_FALSE(nav.SamplePosition({15, 0, 5}, 2, onMesh));

  // Switching the log off silences it but ErrorCount still rises. The starting count is subtracted
  // because the counter is shared.
  Log::SetEnabled(false);
  const int errors = Log::ErrorCount();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto* bot = world.CreateObject("bot");
  bot->transform().SetPosition({5, 0, 5});
  auto* agent = bot->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->SetDestination({nan, 0, 0}));
  agent->SetVelocity({0, std::numeric_limits<float>::infinity(), 0});
  agent->SetSpeed(nan);
  EXPECT_EQ(agent->velocity(), Vector3::zero());
  EXPECT_EQ(agent->speed(), 3.5f);
  EXPECT_EQ(nav.CalculatePath({nan, 0, 0}, {1, 0, 1}).status, NavPathStatus::Invalid);
  NavMeshBuildInput bad;
  bad.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // Index 7 is out of range for three vertices, so Build refuses the whole input.
  bad.triangles = {0, 1, 7};
  NavMesh mesh;
  EXPECT_FALSE(mesh.Build(bad));
  // One error for each refusal: destination, velocity, speed, path query and mesh build.
  EXPECT_EQ(Log::ErrorCount() - errors, 5);
  Log::SetEnabled(true);
}

}  // namespace

}  // namespace agent_test
