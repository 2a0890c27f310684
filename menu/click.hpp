#pragma once
// The click-tracking part of menu buttons. Holds the static test-click
// event (an integer and a text); the menu flow fills in the tracking.
#include <string>

#include "common/static_event.hpp"
#include "engine/core/per_world.hpp"

class Click {
 public:
  static inline eng::PerWorld<StaticEvent<int, std::string>> OnClick_Test;
};
