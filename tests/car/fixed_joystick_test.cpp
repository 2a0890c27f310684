/*
 * Sends pointer events to the HUD stick and checks what comes out: the input vector, the handle's
 * place, the opacity and the two ramp timers. A touch gives input only with a car bound that
 * carries no flag, so the tests that expect input bind one and step once before touching.
 */
#include "car/driving/fixed_joystick.hpp"

#include <gtest/gtest.h>

#include "car_fixture.hpp"
#include "match/tutorial.hpp"

namespace fixed_joystick_test {

using eng::Vector2;

namespace {

struct FixedJoystickTest : cbtest::CarWorld {
  // Runs after the base class is built, so the world and its event system already exist.
  FixedJoystick* stick = AddStick();
  Vector2 Handle() const { return eng::ui::RectTransform::Of(*stick->transform().GetChild(0))->anchoredPosition(); }
  float Alpha() const { return stick->GetComponent<eng::ui::CanvasGroup>()->alpha; }
};

TEST_F(FixedJoystickTest, ATenthOfTheWidthGivesFullInputAndTeamOneIsMirroredButNotItsHandle) {
  struct Row {
    const char* name;
    int team;
    Vector2 drag, input, handle;
  };
  // The stick is 200 wide, so 20 pixels are full input: a drag of 5 gives 5 / 20 = 0.25. The drag
  // {30, 40} is 50 long and is cut to length 1, keeping its direction: {0.6, 0.8}. The handle
  // moves 9.2 per unit of input, so 0.25 puts it at 2.3. Team 1 flips the sign of the input but
  // not of the handle.
  const Row rows[] = {
      {"a short drag", 0, {5, 0}, {0.25f, 0}, {2.3f, 0}},
      {"past a tenth of the width", 0, {30, 40}, {0.6f, 0.8f}, {5.52f, 7.36f}},
      {"team 1 to the right", 1, {5, 0}, {-0.25f, 0}, {2.3f, 0}},
      {"team 1 far up", 1, {0, 90}, {0, -1}, {0, 9.2f}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SetLocalTeam(r.team);
    Bind(stick, AddCar("Car", r.team));
    w.Step(kStep);
    // Off the stick's centre, inside its area: the stick jumps there.
    const Vector2 touch = stick->BackgroundScreenPosition() + Vector2{60, 40};
    events.PointerDown(touch);
    EXPECT_EQ(stick->inputVector, Vector2::zero()) << "the first drag step starts at the finger";
    EXPECT_NEAR((stick->joystickPosition - touch).magnitude(), 0, 1e-3f);
    EXPECT_EQ(Alpha(), 1);
    events.PointerMove(touch + r.drag);
    EXPECT_NEAR(stick->Horizontal(), r.input.x, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), r.input.y, 1e-4f);
    EXPECT_NEAR(Handle().x, r.handle.x, 1e-3f);
    EXPECT_NEAR(Handle().y, r.handle.y, 1e-3f);
    // The release sends the stick back to rest, so the next row's touch is again off its centre.
    events.PointerUp(touch + r.drag);
  }
}

TEST_F(FixedJoystickTest, ReleaseArmsTheGlideAndReturnsToRestDisablingPutsItAside) {
  Bind(stick, AddCar("Car", 0));
  w.Step(kStep);
  EXPECT_FLOAT_EQ(Alpha(), FixedJoystick::kIdleAlpha);
  // Cleared so that the 0.5 in both timers must come from the release.
  stick->timeStart = stick->timeStop = 0;
  events.Drag({300, 300}, {320, 300}, 3);
  EXPECT_FLOAT_EQ(stick->timeStart, 0.5f);
  EXPECT_FLOAT_EQ(stick->timeStop, 0.5f);
  EXPECT_EQ(stick->inputVector, Vector2::zero());
  EXPECT_EQ(Handle(), Vector2::zero());
  EXPECT_EQ(stick->transform().localPosition(), FixedJoystick::kRestLocalPosition);
  EXPECT_FLOAT_EQ(Alpha(), FixedJoystick::kIdleAlpha);

  // The place at rest is compared in local coordinates, the disabled one in world coordinates.
  stick->gameObject().SetActive(false);
  EXPECT_EQ(stick->transform().position(), FixedJoystick::kDisabledWorldPosition);
}

TEST_F(FixedJoystickTest, NoCarOrAFlagCarrierGivesNoInput) {
  w.Step(kStep);
  const Vector2 at = stick->BackgroundScreenPosition();
  events.PointerDown(at);
  // With a free car bound, 15 pixels would give 15 / 20 = 0.75, so the zero is not due to a short
  // drag.
  events.PointerMove(at + Vector2{15, 0});
  EXPECT_EQ(stick->inputVector, Vector2::zero()) << "no car bound";
  EXPECT_EQ(Alpha(), 1) << "the touch still brightens it";
  events.PointerUp(at);

  const Vector2 rest = stick->BackgroundScreenPosition();
  PlayerController* car = AddCar("Car", 0);
  Bind(stick, car);
  // Compares addresses, so only the bound car counts as a carrier.
  FixedJoystick::carriesFlag = [&](const eng::GameObject& c) { return &c == &car->gameObject(); };
  events.PointerDown(rest);
  events.PointerMove(rest + Vector2{15, 0});
  EXPECT_EQ(stick->inputVector, Vector2::zero());
  EXPECT_EQ(Handle(), Vector2::zero());
}

TEST_F(FixedJoystickTest, TheTutorialStartsBrightAndHearsEveryTouch) {
  // Set before the first step, as the stick's opacity is checked right after it. No car is bound,
  // yet the touches are still reported.
  Launcher::modeGame = ModeType::TUTORIAL;
  auto* tutorial = w.CreateObject("Tutorial")->AddComponent<Tutorial>();
  int touches = 0;
  tutorial->OnMessage(FixedJoystick::kTutorialTouch, [&](const std::any&) { ++touches; });
  w.Step(kStep);
  EXPECT_EQ(Alpha(), 1);
  // Two presses with their releases must count 2: a release sends nothing.
  for (int i = 0; i < 2; ++i) {
    events.PointerDown(stick->BackgroundScreenPosition());
    events.PointerUp(stick->BackgroundScreenPosition());
  }
  EXPECT_EQ(touches, 2);
}

}  // namespace

}  // namespace fixed_joystick_test
