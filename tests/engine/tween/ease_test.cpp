/*
 * Checks the easing curves, which map a time share from 0 to 1 to a progress value. Some tests
 * compare single points with known results, while others sweep a curve in small steps to find its
 * extremes or its changes of direction. The time is clamped to its range, but the progress may
 * leave it: the Back curves do so on purpose. The start and end are checked for the whole range of
 * curves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/ease.hpp"

namespace ease_test {

using namespace eng::tween;

// Known points of the curves.
TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Traced by hand: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125. InBack at 0.5 with the customary
  // overshoot 1.70158 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975. Times -1 and 2 give the
  // values at 0 and 1.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InSine, 0.5f, 0.2928932f},  // 1 - cos 45°
      {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InExpo, 0.5f, 0.03125f},  // 2^-5
      {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InBack, 0.5f, -0.0876975f},    {Ease::Linear, -1.0f, 0.0f},  // clamped
      {Ease::OutQuad, 2.0f, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

// These curves join an ease-in and an ease-out half, so a wrong scale or offset in either half
// shows as a jump at 0.5.
TEST(Ease, InOutCurvesPassTheMiddleAtHalfTime) {
  for (Ease ease :
       {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutExpo, Ease::InOutBack})
    EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-5f) << static_cast<int>(ease);
}

// The default overshoot makes the Back curves swing 10 % past their ends.
TEST(Ease, BackCurvesOvershootByATenth) {
  // The bounds begin at the normal range, so they move only if a curve really leaves it.
  float lowest = 0, highest = 1, lowestInOut = 0, highestInOut = 1;
  for (int i = 0; i <= 1000; ++i) {
    const float t = i / 1000.0f;
    lowest = std::min(lowest, Evaluate(Ease::InBack, t));
    highest = std::max(highest, Evaluate(Ease::OutBack, t));
    lowestInOut = std::min(lowestInOut, Evaluate(Ease::InOutBack, t));
    highestInOut = std::max(highestInOut, Evaluate(Ease::InOutBack, t));
  }
  // The true extreme can lie between two of the samples, hence a wider tolerance than for the
  // known points.
  EXPECT_NEAR(lowest, -0.1f, 1e-3f);
  EXPECT_NEAR(highest, 1.1f, 1e-3f);
  EXPECT_NEAR(lowestInOut, -0.1f, 1e-3f);
  EXPECT_NEAR(highestInOut, 1.1f, 1e-3f);
}

TEST(Ease, EveryCurveStartsAtZeroAndLandsOnOne) {
  // Walks the enumerators by number, so curves placed between Linear and Flash without gaps are
  // picked up, while one placed after Flash is not.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::Flash); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f) << e;
    // The end is compared exactly, unlike the start, so that an eased value lands on its target
    // without a remainder.
    EXPECT_EQ(Evaluate(ease, 1), 1) << e;
  }
}

TEST(Ease, FlashStaysWithinTheRangeAndPulses) {
  float previous = 0;
  int falls = 0;
  for (int i = 1; i <= 100; ++i) {
    float v = Evaluate(Ease::Flash, i / 100.0f);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 1);
    // The small margin keeps rounding noise from being counted as a fall.
    if (v < previous - 1e-4f) ++falls;
    previous = v;
  }
  EXPECT_GE(falls, 1);  // it flashes: the value falls back at least once on the way
}

}  // namespace ease_test
