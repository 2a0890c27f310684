#pragma once
// A decorative clock of the home screen: each "UpdateClock" its animation
// fires turns the hour hand a quarter (three hours).
#include "engine/core/world.hpp"

namespace clock_hand {
// The next hour of a hand that steps three hours, and the hand's z rotation.
inline int Next(int hour) { return (hour + 3) % 12; }
inline float Degrees(int hour) { return -30.0f * static_cast<float>(hour); }
// Sets the clock's hour hand ("HourLine" child) to the hour.
void Turn(eng::GameObject& clock, int hour);
}  // namespace clock_hand

// One clock on its own hour hand ("HourLine" child); back to 0 when enabled.
class Clock : public eng::Component {
 public:
  void Awake() override;
  void OnEnable() override { hour_ = 0; }
  void UpdateClock();
  int hour() const { return hour_; }

 private:
  int hour_ = 0;
};
