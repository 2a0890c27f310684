/*
 * Drives a virtual stick through pointer events and checks the input vector and handle position
 * that come out. Each test gets a fresh world with a canvas, MakeStick puts a stick on it, and
 * press, move and release go through the event system instead of straight to the stick's handlers.
 * The second test swaps in a subclass to show that its overrides are the ones called.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/ui.hpp"
#include "platform/kits/joystick/joystick.hpp"

namespace joystick_test {

using namespace eng;
using namespace eng::ui;
using plat::kits::AxisOptions;
using plat::kits::Joystick;

namespace {
// A 200 x 200 stick whose centre is at screen (360, 240), with a 50 x 50 handle.
struct JoystickTest : ::testing::Test {
  World world;
  EventSystem& events = world.service<EventSystem>();
  GameObject* canvas = CreateCanvas(world);
  template <class T = Joystick>
  T* MakeStick() {
    Image* bg = CreateImage(world, "Stick", &canvas->transform(), {200, 200}, {-600, -300});
    // The handle has to be the background's first child, since HandlePos reads child 0. It takes
    // no raycasts, so a press at the centre, where it lies on top, is left to the background that
    // carries the stick.
    CreateImage(world, "Handle", &bg->transform(), {50, 50})->raycastTarget = false;
    return bg->gameObject().AddComponent<T>();
  }
  Vector2 HandlePos(Joystick* j) { return RectTransform::Of(*j->transform().GetChild(0))->anchoredPosition(); }
};
}  // namespace

TEST_F(JoystickTest, InputVectorFromPointerEvents) {
  struct Row {
    const char* name;
    AxisOptions axis;
    float deadZone;
    Vector2 drag, input, handle;
  };
  // Full input is a drag of 100 pixels, half the background's width, and moves the handle 46
  // units. A drag of (30, 40) is (0.3, 0.4); with the vertical axis alone it becomes (0, 0.4), the
  // handle at 0.4 * 46 = 18.4.
  const Row rows[] = {
      {"inside", AxisOptions::Both, 0, {50, 0}, {0.5f, 0}, {23, 0}},
      {"beyond the rim is normalised", AxisOptions::Both, 0, {300, 0}, {1, 0}, {46, 0}},
      {"on the rim", AxisOptions::Both, 0, {60, 80}, {0.6f, 0.8f}, {27.6f, 36.8f}},
      {"horizontal only", AxisOptions::Horizontal, 0, {30, 40}, {0.3f, 0}, {13.8f, 0}},
      {"vertical only", AxisOptions::Vertical, 0, {30, 40}, {0, 0.4f}, {0, 18.4f}},
      {"dead zone", AxisOptions::Both, 0.2f, {10, 10}, {0, 0}, {0, 0}},
  };
  Joystick* stick = MakeStick();
  const Vector2 centre{360, 240};
  EXPECT_NEAR((stick->BackgroundScreenPosition() - centre).magnitude(), 0, 1e-3f);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    stick->axisOptions = r.axis;
    stick->deadZone = r.deadZone;
    events.PointerDown(centre);
    events.PointerMove(centre + r.drag);  // a stick has no drag threshold
    EXPECT_NEAR(stick->Horizontal(), r.input.x, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), r.input.y, 1e-4f);
    EXPECT_NEAR(HandlePos(stick).x, r.handle.x, 1e-3f);
    EXPECT_NEAR(HandlePos(stick).y, r.handle.y, 1e-3f);
    // The rows share one stick, so the release also returns it to rest for the next row.
    events.PointerUp(centre + r.drag);
    EXPECT_EQ(stick->inputVector, Vector2::zero());
    EXPECT_EQ(HandlePos(stick), Vector2::zero());
  }
}

namespace {
// A subclass that reads the drag itself (a tenth of the width gives full input).
struct TenthStick : Joystick {
  int downs = 0;
  void OnPointerDown(PointerEventData& e) override {
    ++downs;
    Joystick::OnPointerDown(e);
  }
  void OnDrag(PointerEventData& e) override {
    const Vector2 d = e.position - BackgroundScreenPosition();
    const float r = background->rect().width / 10;
    inputVector = d.magnitude() <= r ? d / r : d.normalized();
    ApplyAxisClamp();
  }
};
}  // namespace

TEST_F(JoystickTest, SubclassHandlersReplaceTheBase) {
  auto* stick = MakeStick<TenthStick>();
  events.Drag({360, 240}, {365, 240}, 1);
  EXPECT_EQ(stick->downs, 1);
  EXPECT_EQ(stick->inputVector, Vector2::zero());  // released
  events.PointerDown({360, 240});
  events.PointerMove({365, 240});
  // The override's radius is 200 / 10 = 20 pixels, so 5 pixels give 0.25; the base's 100 would
  // give 0.05.
  EXPECT_NEAR(stick->Horizontal(), 0.25f, 1e-5f);
  auto local = stick->ScreenToBackgroundLocal({410, 240});
  ASSERT_TRUE(local.has_value());
  EXPECT_NEAR(local->x, 50, 1e-3f);
}

}  // namespace joystick_test
