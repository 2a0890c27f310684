/*
 * Maps linear progress to eased progress with small stateless formulas. Evaluate clamps the input,
 * settles the end point and picks a curve. The helpers describe the "in" shape; most "out" curves
 * are that shape turned around, 1 - in(1 - t), and InOut joins a half-size copy of each.
 */
#include "engine/tween/ease.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.hpp"

namespace eng::tween {
namespace {

// Both halves meet at 0.5 as long as in(1) is 1. With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// The power alone would start at 2^-10, about 0.001, so zero is handled apart.
float Expo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }

// Dips below zero early on, to about -0.088 at t = 0.5 with s = 1.70158, and still reaches 1 at t
// = 1 because the s terms cancel.
float BackIn(float t, float s) { return (s + 1) * t * t * t - s * t * t; }

// A pulsing ease: the value climbs steadily while `pulses` quick flashes push
// it part of the way towards the end and let it fall back; it lands on 1.
float FlashCurve(float t, float pulses) {
  // A whole number of pulses makes the sine vanish at t = 1. With 2 pulses, t = 0.25 is a peak:
  // 0.25 + 0.5 * 0.75 = 0.625.
  const float n = std::max(1.0f, std::ceil(pulses));
  const float s = std::sin(n * kPi * t);
  return t + 0.5f * (1 - t) * s * s;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
  t = Clamp01(t);
  if (t >= 1) return 1;  // every curve lands exactly on the end
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return 1 - Quad(1 - t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return 1 - Cubic(1 - t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return 1 - Quart(1 - t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return 1 - Expo(1 - t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InBack: return BackIn(t, overshoot);
    case Ease::OutBack: return 1 - BackIn(1 - t, overshoot);
    case Ease::InOutBack: {
      // Written out because InOut takes a function of t alone, while BackIn also needs s.
      const float s = overshoot * 1.525f;
      return t < 0.5f ? BackIn(2 * t, s) / 2 : 1 - BackIn(2 - 2 * t, s) / 2;
    }
    case Ease::Flash: return FlashCurve(t, overshoot);
  }
  return t;
}

}  // namespace eng::tween
