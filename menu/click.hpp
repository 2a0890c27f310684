#pragma once
// The click-tracking part of menu buttons. Holds the static test-click
// event (an integer and a text); the menu flow fills in the tracking.
#include <string>

#include "common/static_event.hpp"

class Click {
 public:
  static inline thread_local StaticEvent<int, std::string> OnClick_Test;
};
