/*
 * Each message advances the stored hour first and then turns the hand to it, so a newly enabled
 * clock's first step shows hour 3, at -90 degrees.
 */
#include "menu/home/clock.hpp"

#include <any>

#include "engine/math/quaternion.hpp"

void clock_hand::Turn(eng::GameObject& clock, int hour) {
  if (eng::Transform* hand = clock.transform().Find("HourLine"))
    hand->SetRotation(eng::Quaternion::Euler({0, 0, Degrees(hour)}));
}

void Clock::Awake() {
  OnMessage("UpdateClock", [this](const std::any&) { UpdateClock(); });
}

void Clock::UpdateClock() {
  hour_ = clock_hand::Next(hour_);
  clock_hand::Turn(gameObject(), hour_);
}
