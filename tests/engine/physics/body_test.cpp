/*
 * Steps rigid bodies through falls, crashes, pushes and bad input, and compares their motion with
 * values worked out by hand. PhysicsTest advances one fixed step of 0.02 s per frame, which keeps
 * those sums simple. Journal components record contact callbacks, and Take returns the lines and
 * empties the list, so a test can drop early contacts before the part it checks.
 */
#include "engine/core/log.hpp"
#include "physics_fixture.hpp"

namespace body_test {

using namespace eng;
using namespace physics_test;

namespace {

struct BodyTest : PhysicsTest {
  BoxCollider* ground = nullptr;
  // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
  void SetUp() override { ground = Place<BoxCollider>("ground", {0, -0.5f, 0}, Vector3{20, 1, 20}); }
};

TEST_F(BodyTest, FallingBodyHitsTheGroundOnceAndRestsOnIt) {
  auto* crate = Object("crate", {0, 2, 0});
  crate->AddComponent<BoxCollider>();
  auto* rb = crate->AddComponent<Rigidbody>();
  auto* crateJournal = crate->AddComponent<Journal>();
  auto* groundJournal = ground->gameObject().AddComponent<Journal>();
  // This is 3 seconds, enough to fall and settle. A bounce that broke contact would add more lines
  // to the journals.
  Frames(150);
  EXPECT_EQ(crateJournal->Take(), (Lines{"hit:ground"}));
  EXPECT_EQ(groundJournal->Take(), (Lines{"hit:crate"}));
  // The crate's default box is 1 high, so its centre rests half a unit above the ground.
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

TEST_F(BodyTest, CodeSetVelocityDrivesTheBodyAndTwoCarsCollide) {
  auto makeCar = [&](const char* name, Vector3 at, Vector3 velocity) {
    auto* car = Object(name, at);
    car->AddComponent<BoxCollider>();
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetFreezeRotation(true);
    rb->SetVelocity(velocity);  // before the first step
    return rb;
  };
  auto* red = makeCar("red", {-3, 2, 0}, {5, 0, 0});
  auto* blue = makeCar("blue", {3, 2, 0}, {-5, 0, 0});
  auto* redJournal = red->gameObject().AddComponent<Journal>();
  Frames();
  EXPECT_NEAR(red->transform().position().x, -3 + 5 * kStep, 1e-3);
  EXPECT_EQ(red->velocity(), (Vector3{5, 0, 0}));
  // The facing sides start 5 units apart and close at 10 units per second, so they meet after
  // about 25 steps.
  Frames(40);
  EXPECT_EQ(redJournal->Take().front(), "hit:blue");
  // The cars must not have passed through each other.
  EXPECT_LT(red->transform().position().x, blue->transform().position().x);
  EXPECT_EQ(red->transform().rotation(), Quaternion::identity());  // rotation frozen
}

TEST_F(BodyTest, HandMovedBodyTeleportsAndForcesAddUp) {
  auto* ball = Object("ball", {0, 5, 0});
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetMass(2);
  // An impulse is divided by the mass alone: 4 / 2 = 2, whatever the step length.
  rb->AddForce({0, 0, 4}, ForceMode::Impulse);  // +2 m/s
  Frames();
  EXPECT_NEAR(rb->velocity().z, 2, 1e-4);
  ball->transform().SetPosition({10, 5, 0});
  Frames();
  EXPECT_NEAR(ball->transform().position().x, 10, 1e-4);
  // The move put z back to 0, so one step at 2 m/s gives 0.04.
  EXPECT_NEAR(ball->transform().position().z, 2 * kStep, 1e-3);  // velocity kept
  rb->AddForce({0, 0, -100}, ForceMode::Force);                  // -50 m/s² over one step: -1 m/s
  Frames();
  EXPECT_NEAR(rb->velocity().z, 1, 1e-3);
}

TEST_F(BodyTest, KinematicBodyPushesADynamicOne) {
  auto* pusher = Object("pusher", {-2, 0.5f, 0});
  pusher->AddComponent<BoxCollider>();
  pusher->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* crate = Object("crate", {0, 0.5f, 0});
  crate->AddComponent<BoxCollider>();
  crate->AddComponent<Rigidbody>();
  auto* crateJournal = crate->AddComponent<Journal>();
  Frames(5);
  // The crate lands in the frames above. Clearing that line makes the pusher the first contact in
  // the journal.
  crateJournal->Take();  // the ground
  for (int i = 0; i < 40; ++i) {
    // The pusher is moved by hand, 0.05 a frame for 2 units in all. The gap between the boxes is
    // 1, so the crate is carried for about the second half.
    pusher->transform().SetPosition(pusher->transform().position() + Vector3{0.05f, 0, 0});
    Frames();
  }
  EXPECT_GT(crate->transform().position().x, 0.5f);
  EXPECT_EQ(crateJournal->Take().front(), "hit:pusher");
}

TEST_F(BodyTest, NonFiniteInputIsRefusedAndNeverReachesTheSimulation) {
  Log::SetEnabled(false);
  const int errors = Log::ErrorCount();
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();

  auto* box = Place<BoxCollider>("box", {0, 3, 0}, Vector3{1, 1, 1});
  box->SetSize({nan, 1, 1});
  box->SetCenter({0, inf, 0});
  EXPECT_EQ(box->size(), Vector3::one());
  EXPECT_EQ(box->center(), Vector3::zero());
  auto* sphere = Place<SphereCollider>("sphere", {3, 3, 0}, 1.0f);
  sphere->SetRadius(inf);
  EXPECT_EQ(sphere->radius(), 1.0f);

  auto* ball = Object("ball", {0, 8, 0});
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->SetVelocity({nan, 0, 0});
  rb->AddForce({0, inf, 0});
  rb->SetMass(nan);
  rb->SetMass(-1);
  EXPECT_EQ(rb->velocity(), Vector3::zero());
  EXPECT_EQ(rb->mass(), 1.0f);
  // Seven setter calls were refused, each with one error, and the old values stayed. A negative
  // mass is refused like a non-finite one.
  EXPECT_EQ(Log::ErrorCount() - errors, 7);

  // A placement that turns non-finite leaves the collider out, logged once.
  box->transform().SetPosition({nan, 0, 0});
  box->transform().SetLocalScale({1, inf, 1});
  // Position and scale are both bad for three frames, yet the count rises by one only.
  Frames(3);
  EXPECT_EQ(Log::ErrorCount() - errors, 8);
  EXPECT_TRUE(physics().OverlapSphere({0, 3, 0}, 1.5f).empty());
  box->transform().SetPosition({0, 3, 0});
  box->transform().SetLocalScale({1, 1, 1});
  // Once the placement is finite again the collider is back for queries, without a step in
  // between.
  EXPECT_EQ(physics().OverlapSphere({0, 3, 0}, 0.1f).size(), 1u);

  ball->transform().SetPosition({inf, 0, 0});  // a dynamic body too: the body and its collider
  Frames(2);
  EXPECT_EQ(Log::ErrorCount() - errors, 10);
  ball->transform().SetPosition({0, 8, 0});
  Frames();
  // The body recovers too: the bad position has not stuck in the simulation.
  EXPECT_TRUE(std::isfinite(ball->transform().position().y));
  EXPECT_LT(ball->transform().position().y, 8);  // falling again

  EXPECT_FALSE(physics().Raycast({nan, 0, 0}, {0, 1, 0}));
  EXPECT_TRUE(physics().OverlapSphere({0, 0, 0}, nan).empty());
  // The last two errors come from the queries, which answer with no hit and an empty list.
  EXPECT_EQ(Log::ErrorCount() - errors, 12);
  Log::SetEnabled(true);
}

}  // namespace

}  // namespace body_test
