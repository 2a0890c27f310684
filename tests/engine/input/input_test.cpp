/*
 * Feeds keys, pointer moves and buttons into Input and checks what a frame sees of them. Input
 * sent between frames is queued and becomes visible at the next world.Step, so each check follows
 * a step. TabWatcher reads the state from inside Update, as game code would, while the other tests
 * read it after the step.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace input_test {

using namespace eng;

namespace {

// Counts, inside Update, the frames in which Tab went down.
struct TabWatcher : Component {
  // Each bool result is added as 0 or 1, so the totals are numbers of frames.
  int downs = 0, ups = 0, held = 0;
  void Update() override {
    auto& in = Input::Of(world());
    downs += in.GetKeyDown(KeyCode::Tab);
    ups += in.GetKeyUp(KeyCode::Tab);
    held += in.GetKey(KeyCode::Tab);
  }
};

}  // namespace

TEST(Input, KeyDownIsTrueForExactlyOneFrame) {
  World world;
  auto& in = Input::Of(world);
  auto* w = world.CreateObject("board")->AddComponent<TabWatcher>();
  in.PressKey(KeyCode::Tab);
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Tab));  // not before the next frame
  for (int i = 0; i < 5; ++i) world.Step(0.02f);
  EXPECT_EQ(w->downs, 1);
  EXPECT_EQ(w->held, 5);
  in.ReleaseKey(KeyCode::Tab);
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(w->ups, 1);

  // A tap inside one gap is spread over two frames: the first sees down and held (5 + 1 = 6), the
  // second sees up. Without that the press would be lost.
  in.TapKey(KeyCode::Tab);  // down and up between two frames
  world.Step(0.02f);
  EXPECT_EQ(w->downs, 2);
  EXPECT_EQ(w->held, 6);
  world.Step(0.02f);
  EXPECT_EQ(w->ups, 2);
  EXPECT_FALSE(in.GetKey(KeyCode::Tab));
}

TEST(Input, KeyboardAxesRawAndSmoothed) {
  World world;
  auto& in = Input::Of(world);
  in.PressKey(KeyCode::D);
  world.Step(0.1f);
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1);
  // The smoothed axis moves 3 units per second, so 0.1 s gives 0.3. Five more steps would reach
  // 1.8, but it is capped at 1.
  EXPECT_NEAR(in.GetAxis("Horizontal"), 0.3f, 1e-5f);
  for (int i = 0; i < 5; ++i) world.Step(0.1f);
  EXPECT_EQ(in.GetAxis("Horizontal"), 1);
  in.ReleaseKey(KeyCode::D);
  in.PressKey(KeyCode::LeftArrow);  // a reversal snaps through 0
  world.Step(0.1f);
  // Without the snap, one step from 1 would give 0.7.
  EXPECT_NEAR(in.GetAxis("Horizontal"), -0.3f, 1e-5f);
  in.PressKey(KeyCode::RightArrow);  // both held: they cancel
  world.Step(0.1f);
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 0);
  in.PressKey(KeyCode::W);
  world.Step(0.1f);
  EXPECT_EQ(in.GetAxisRaw("Vertical"), 1);
  in.SetAxisOverride("Vertical", -0.5f);
  world.Step(0.1f);
  // The override wins over the held W and is not smoothed.
  EXPECT_EQ(in.GetAxis("Vertical"), -0.5f);
  EXPECT_EQ(in.GetAxis("NoSuchAxis"), 0);  // logged once
  EXPECT_EQ(KeyFromName("Tab"), KeyCode::Tab);
  EXPECT_EQ(KeyName(KeyCode::P), "p");
}

TEST(Input, MouseXIsThePointerMovementOfTheFrame) {
  World world;
  auto& in = Input::Of(world);
  // This step sets the starting point, so the next one measures 30 and -10 from it. The axes scale
  // movement by 0.1, giving 3 and -1.
  in.SetPointerPosition({100, 100});
  world.Step(0.02f);
  in.SetPointerButton(0, true);
  in.SetPointerPosition({130, 90});
  world.Step(0.02f);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_NEAR(in.GetAxis("Mouse X"), 3, 1e-5f);
  EXPECT_NEAR(in.GetAxis("Mouse Y"), -1, 1e-5f);
  world.Step(0.02f);
  EXPECT_EQ(in.GetAxis("Mouse X"), 0);
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  in.SetPointerButton(7, true);  // ignored
  // One bad coordinate rejects the whole position, so y stays 90 as well.
  in.SetPointerPosition({std::nanf(""), 0});
  world.Step(0.02f);
  EXPECT_EQ(in.mousePosition(), Vector2(130, 90));
}

}  // namespace input_test
