#pragma once
// The click-tracking part of menu buttons. Holds the static test-click
// event (an integer and a text); the menu flow fills in the tracking.
#include <string>

#include "common/static_event.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Click : public eng::Component {
 public:
  static inline eng::PerWorld<StaticEvent<int, std::string>> OnClick_Test;

  // Raises the test click (1, empty text) when anyone listens.
  static void HandleOnClick_Test() {
    if (OnClick_Test->count() > 0) OnClick_Test->Invoke(1, std::string());
  }
};
