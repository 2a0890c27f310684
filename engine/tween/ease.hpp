#pragma once
// Easing curves: each maps a linear progress 0..1 to an eased progress that
// starts at 0 and ends at 1 (the Back curves overshoot on the way).
namespace eng::tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  Flash,
};

// Overshoot of the Back curves; for Flash it is the number of pulses (rounded up).
inline constexpr float kDefaultOvershoot = 1.70158f;
// The ease a tween gets unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to 0..1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace eng::tween
