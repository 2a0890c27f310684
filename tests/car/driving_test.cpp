#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "car/driving/yaw.hpp"
#include "car_fixture.hpp"

namespace driving_test {

using eng::Vector2;
using eng::Vector3;

namespace {

constexpr float kSpeed = 10;
constexpr float kDt = cbtest::CarWorld::kStep;

struct DrivingTest : cbtest::CarWorld {
  FixedJoystick* stick = nullptr;
  PlayerController* car = nullptr;
  eng::GameObject* marker = nullptr;

  void Build(int team) {
    SetLocalTeam(team);
    mainCamera = AddCamera("Main Camera", true);
    stick = AddStick();
    marker = w.CreateObject("DirectionMarker", &stick->transform());
    stick->gTarget = marker;
    car = AddCar("Car", team, false, kSpeed);
    Bind(stick, car);
    Steps(2);  // started, and the ready profile has set the speeds
  }
  Vector3 Velocity() const { return car->GetComponent<eng::Rigidbody>()->velocity(); }
  float Pitch() const { return car->audionIdle->GetComponent<eng::AudioSource>()->pitch(); }
  // Holds the stick pushed by `drag` screen pixels from its centre.
  void Push(Vector2 drag) {
    const Vector2 at = stick->BackgroundScreenPosition();
    events.PointerDown(at);
    events.PointerMove(at + drag);
  }
  void Release() { events.PointerUp(stick->BackgroundScreenPosition()); }
};

TEST_F(DrivingTest, APushRampsUpTheSticksReleaseGlidesAndTheNextPushStartsAtHalfSpeed) {
  Build(0);
  Push({0, 0});
  Release();
  Steps(30);  // the first release's glide, from standing
  EXPECT_NEAR(Velocity().magnitude(), 0, 1e-6f);

  Push({0, 20});  // straight ahead: a small turn, the 0.4 ramp
  Steps(1);
  EXPECT_NEAR(stick->timeStart, 0.38f, 1e-5f);
  EXPECT_NEAR(Velocity().z, kSpeed * (1 - 0.38f) * kDt, 1e-5f);
  EXPECT_NEAR(Pitch(), car->maxPitch * (1 - 0.4f), 1e-5f);
  Steps(21);
  EXPECT_EQ(stick->timeStart, 0);
  EXPECT_NEAR(Velocity().z, kSpeed * kDt, 1e-5f) << "full speed once the ramp is over";
  EXPECT_FLOAT_EQ(Pitch(), car->maxPitch);

  Release();
  Steps(1);
  EXPECT_NEAR(Velocity().z, kSpeed * 0.48f * kDt, 1e-5f) << "the glide starts below half speed";
  EXPECT_NEAR(Pitch(), car->maxPitch * 0.48f * 2, 1e-5f);
  Steps(25);
  EXPECT_EQ(stick->timeStop, 0);
  EXPECT_NEAR(Velocity().magnitude(), 0, 2e-3f);

  Push({0, 20});
  Steps(1);
  EXPECT_NEAR(Velocity().z, kSpeed * (1 - 0.48f) * kDt, 1e-5f) << "the next drive starts on the 0.5 ramp";
}

// Team 1 plays from the far side: pushing up drives towards -z, the camera
// sits at +z behind the car and the direction marker is mirrored.
struct TeamDrivingTest : DrivingTest, ::testing::WithParamInterface<int> {};

TEST_P(TeamDrivingTest, StickCameraAndMarkerFollowTheTeamsSide) {
  const int team = GetParam();
  const float s = team == 1 ? -1.0f : 1.0f;
  Build(team);
  Push({0, 20});
  Steps(3);
  EXPECT_GT(Velocity().z * s, 0);
  EXPECT_NEAR(Velocity().x, 0, 1e-5f);
  EXPECT_EQ(marker->transform().localScale(), (Vector3{s, s, s}));

  car->speed = 0;  // held still: the camera settles behind it
  Steps(80);
  const Vector3 carAt = car->transform().position();
  const eng::Transform& cam = mainCamera->transform();
  const Vector3 offset = team == 1 ? Vector3{0, 16, 20} : Vector3{0, 16, -20};
  EXPECT_NEAR((cam.position() - (carAt + offset)).magnitude(), 0, 0.05f);
  const Vector3 look = (carAt + Vector3{0, 0, s} - cam.position()).normalized();
  EXPECT_NEAR((cam.forward() - look).magnitude(), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Teams, TeamDrivingTest, ::testing::Values(0, 1));

TEST_F(DrivingTest, AHeldCarIgnoresTheStickKeepsItsVelocityAndItsGlideWaits) {
  Build(0);
  Push({20, 0});
  Steps(10);
  Release();
  Steps(2);
  const Vector3 gliding = Velocity();
  const float glideLeft = stick->timeStop;
  const eng::Quaternion heading = car->transform().rotation();
  car->speed = 0;
  Push({0, -20});
  Steps(5);
  EXPECT_EQ(Velocity(), gliding);
  EXPECT_EQ(stick->timeStop, glideLeft);
  EXPECT_NEAR(eng::Quaternion::Angle(car->transform().rotation(), heading), 0, 1e-3f);
}

// Nothing but the drive stops a body without drag or gravity: whatever a push,
// a recoil, a charge or a climb leaves on it, a car with no input comes to
// rest once its glide is over, and stays on the ground.
TEST_F(DrivingTest, ACarWithNoInputComesToRestWhateverWasLeftOnItsBody) {
  const Vector3 left[] = {{50, 0, 0}, {0, 0, -40}, {3, 4, 5}, {0, 0.14f, 0}};
  Build(0);
  auto* body = car->GetComponent<eng::Rigidbody>();
  for (const Vector3& v : left) {
    SCOPED_TRACE(testing::Message() << v.x << " " << v.y << " " << v.z);
    body->SetVelocity(v);
    Steps(1);
    EXPECT_EQ(Velocity(), Vector3::zero());
    const Vector3 at = car->transform().position();
    Steps(static_cast<int>(30 / kDt));
    EXPECT_LT(Vector3::Distance(car->transform().position(), at), 1e-4f);
  }

  // Held by a stun, the car keeps the push; once the stun is over, it stops.
  car->speed = 0;
  body->SetVelocity({50, 0, 0});
  Steps(5);
  EXPECT_EQ(Velocity(), (Vector3{50, 0, 0}));
  car->speed = kSpeed;
  Steps(1);
  EXPECT_EQ(Velocity(), Vector3::zero());

  // A glide runs out to rest, not to its last small speed.
  Push({0, 20});
  Steps(30);
  Release();
  Steps(40);
  EXPECT_EQ(Velocity(), Vector3::zero());
}

TEST_F(DrivingTest, ADeadCarDoesNotMove) {
  Build(0);
  car->isDead = true;
  car->GetComponent<eng::Rigidbody>()->SetVelocity({20, 0, 20});
  Push({20, 20});
  const Vector3 at = car->transform().position();
  Steps(100);
  EXPECT_EQ(Velocity(), Vector3::zero());
  EXPECT_LT(Vector3::Distance(car->transform().position(), at), 1e-4f);
  Release();
}

TEST(YawDifference, WrapsAcrossNorth) {
  struct Row {
    float target, current, expected;
  };
  const Row rows[] = {{10, 350, 20}, {350, 10, -20}, {90, 0, 90},  {0, 270, 90}, {330, 30, -60},
                      {180, 0, 180}, {0, 0, 0},      {359, 0, -1}, {0, 359, 1}};
  for (const auto& r : rows)
    EXPECT_FLOAT_EQ(YawDifference(r.target, r.current), r.expected) << r.target << " from " << r.current;
}

TEST_F(DrivingTest, TurnSizeAndLeanUseTheShortWayRound) {
  struct Row {
    float heading, stickYaw;
    bool right, left, large;
    float ramp;  // the stick's ramp after the step
  };
  const Row rows[] = {
      {350, 10, true, false, false, 0.38f},  // 20 degrees right across north, not a 340 degree swing
      {10, 350, false, true, false, 0.38f}, {0, 90, true, false, true, 0.48f},
      {0, 3, false, false, false, 0.38f},   {180, 100, false, true, true, 0.48f},
  };
  Build(0);
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.heading << " to " << r.stickYaw);
    car->transform().SetRotation(eng::Quaternion::Euler(0, r.heading, 0));
    car->isRotatePlayer = car->isTimeStart = false;
    stick->timeStart = stick->timeStop = 0;
    const float rad = r.stickYaw * 3.14159265f / 180;
    stick->inputVector = {std::sin(rad), std::cos(rad)};
    Steps(1);
    EXPECT_EQ(car->isRight, r.right);
    EXPECT_EQ(car->isLeft, r.left);
    EXPECT_EQ(car->isRotatePlayer, r.large);
    EXPECT_NEAR(stick->timeStart, r.ramp, 1e-5f);
  }
}

TEST_F(DrivingTest, ADeadCarWithItsBodyHiddenRisesAndItsStickIsZeroed) {
  Build(0);
  car->isDead = true;
  car->transform().GetChild(0)->gameObject().SetActive(false);
  stick->inputVector = {0.5f, 0.5f};
  Steps(10);
  EXPECT_EQ(stick->inputVector, Vector2::zero());
  EXPECT_NEAR(car->transform().position().y, 6 - 6 * std::pow(0.95f, 10.0f), 0.05f);
}

}  // namespace

namespace {

// Without a stick the keyboard axes drive, mirrored for team 1; a turn of
// 45 degrees or more starts on the 0.5 ramp.
TEST_P(TeamDrivingTest, TheKeyboardDrivesWithoutAStick) {
  const int team = GetParam();
  const float s = team == 1 ? -1.0f : 1.0f;
  SetLocalTeam(team);
  mainCamera = AddCamera("Main Camera", true);
  car = AddCar("Car", team, false, kSpeed);
  Steps(2);
  eng::Input& input = eng::Input::Of(w);
  input.SetAxisOverride("Vertical", s);  // towards +z on the ground for either team
  Steps(1);
  EXPECT_NEAR(Velocity().z, kSpeed * kDt, 1e-5f);
  input.SetAxisOverride("Vertical", 0);
  input.SetAxisOverride("Horizontal", s);
  Steps(1);
  EXPECT_NEAR(Velocity().x, kSpeed * (1 - 0.48f) * kDt, 1e-5f);
  EXPECT_TRUE(car->isRotatePlayer);
}

// Keyboard turns are sized the short way round too: across north a small turn
// drives on at full speed, a large one starts on the 0.5 ramp.
TEST_F(DrivingTest, KeyboardTurnSizeUsesTheShortWayRound) {
  struct Row {
    float heading, keysYaw;
    bool large;
    float speedShare;  // of full speed, after the step
  };
  const Row rows[] = {
      {350, 10, false, 1},  // 20 degrees right across north, not a 340 degree swing
      {10, 350, false, 1},
      {0, 90, true, 1 - 0.48f},
      {180, 100, true, 1 - 0.48f},
  };
  SetLocalTeam(0);
  mainCamera = AddCamera("Main Camera", true);
  eng::Input& input = eng::Input::Of(w);
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.heading << " to " << r.keysYaw);
    // A fresh car for each row (the newest is the local player's): no ramp left over.
    input.SetAxisOverride("Horizontal", 0);
    input.SetAxisOverride("Vertical", 0);
    car = AddCar(("Car" + std::to_string(n++)).c_str(), 0, false, kSpeed);
    Steps(2);
    car->transform().SetRotation(eng::Quaternion::Euler(0, r.heading, 0));
    const float rad = r.keysYaw * 3.14159265f / 180;
    input.SetAxisOverride("Horizontal", std::sin(rad));
    input.SetAxisOverride("Vertical", std::cos(rad));
    Steps(1);
    EXPECT_EQ(car->isRotatePlayer, r.large);
    EXPECT_NEAR(Velocity().magnitude(), kSpeed * r.speedShare * kDt, 1e-5f);
  }
}

}  // namespace

}  // namespace driving_test
