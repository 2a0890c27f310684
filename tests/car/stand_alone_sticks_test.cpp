/*
 * Presses, drags and releases two gun sticks through simulated pointer events and reads back the
 * fields they change. A release zeroes the direction, hides the images and empties the
 * background's fill, which refills over the charge time as the world steps. A press before it is
 * full has no effect, so the results depend on how many steps run between touches.
 */
#include "car/driving/stand_alone_sticks.hpp"

#include <gtest/gtest.h>

#include "car_fixture.hpp"

namespace stand_alone_sticks_test {

using eng::Vector2;

namespace {

// A 100 x 100 gun stick centred at screen (360, 240): child 0 the region, child 1 the handle.
struct GunStickTest : cbtest::CarWorld {
  template <class Stick>
  Stick* MakeStick() {
    eng::GameObject* canvas = eng::ui::CreateCanvas(w);
    eng::ui::Image* bg = eng::ui::CreateImage(w, "Gun", &canvas->transform(), {100, 100}, {-600, -300});
    // Both children cover the centre where the tests press; with raycasts off, the touch lands on
    // the background, which carries the stick.
    eng::ui::CreateImage(w, "Region", &bg->transform(), {100, 100})->raycastTarget = false;
    eng::ui::CreateImage(w, "Handle", &bg->transform(), {30, 30})->raycastTarget = false;
    auto* stick = bg->gameObject().AddComponent<Stick>();
    w.Step(kStep);
    return stick;
  }
};

TEST_F(GunStickTest, AReleaseEmptiesTheChargeAndTouchesWaitForItToRefill) {
  auto* stick = MakeStick<Joystick_GunRotate>();
  const Vector2 centre{360, 240};
  events.PointerDown(centre);
  EXPECT_EQ(stick->numberPointer, 1) << "the press runs the drag step";
  events.PointerMove(centre + Vector2{20, 0});
  EXPECT_NE(stick->direction, eng::Vector3::zero());
  events.PointerUp(centre + Vector2{20, 0});
  EXPECT_EQ(stick->numberPointer, 3);
  EXPECT_EQ(stick->bgIMG->fillAmount(), 0);
  EXPECT_EQ(stick->direction, eng::Vector3::zero());
  EXPECT_EQ(stick->joystickIMG->color.a, 0) << "handle hidden";
  EXPECT_EQ(stick->regionIMG->color.a, 0) << "region hidden";

  Steps(45);  // 0.9 of the 1 s charge
  events.PointerDown(centre);
  EXPECT_EQ(stick->numberPointer, 0) << "a touch while charging is ignored";
  events.PointerUp(centre);
  // 0.9 s + 10 x 0.02 s = 1.1 s, past the full charge; had the ignored touch restarted it, only
  // 0.2 s would count.
  Steps(10);
  events.PointerDown(centre);
  EXPECT_EQ(stick->numberPointer, 1);
  EXPECT_EQ(stick->joystickIMG->color, eng::Color::white());
}

TEST_F(GunStickTest, TheRegionStickChargesForFiveSeconds) {
  auto* stick = MakeStick<Joystick_GunRotate_Region>();
  EXPECT_EQ(stick->coolTime, 5);
  events.PointerDown({360, 240});
  events.PointerUp({360, 240});
  // 100 steps of 0.02 s are 2 s, and 2 / 5 gives the fill of 0.4.
  Steps(100);
  EXPECT_NEAR(stick->bgIMG->fillAmount(), 0.4f, 1e-3f);
}

}  // namespace

}  // namespace stand_alone_sticks_test
