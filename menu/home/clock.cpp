#include "menu/home/clock.hpp"

#include <any>

#include "engine/math/quaternion.hpp"

namespace {

void TurnHand(eng::GameObject& clock, int hour) {
  if (eng::Transform* hand = clock.transform().Find("HourLine"))
    hand->SetRotation(eng::Quaternion::Euler({0, 0, clock_hand::Degrees(hour)}));
}

}  // namespace

void Clock::Awake() {
  OnMessage("UpdateClock", [this](const std::any&) { UpdateClock(); });
}

void Clock::UpdateClock() {
  hour_ = clock_hand::Next(hour_);
  TurnHand(gameObject(), hour_);
}
