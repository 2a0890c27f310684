#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.hpp"

using namespace eng::tween;

TEST(Ease, SampleValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const float s = kDefaultOvershoot;
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
      {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
      {Ease::InOutSine, 0.25f, (1 - std::cos(0.25f * 3.14159265f)) / 2},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InBack, 0.5f, (s + 1) * 0.125f - s * 0.25f},
      {Ease::OutBack, 0.5f, 1 - ((s + 1) * 0.125f - s * 0.25f)},  // overshoots past 1
      {Ease::Linear, -1.0f, 0.0f},                                // clamped
      {Ease::OutQuad, 2.0f, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  EXPECT_GT(Evaluate(Ease::OutBack, 0.5f), 1.0f);
}

TEST(Ease, EveryCurveStartsAtZeroAndLandsOnOne) {
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::Flash); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f) << e;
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
    if (v < previous - 1e-4f) ++falls;
    previous = v;
  }
  EXPECT_GE(falls, 1);  // it flashes: the value falls back at least once on the way
}
