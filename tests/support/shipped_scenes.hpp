#pragma once
// The shipped scenes and templates in the current world. Registrations belong
// to a world (a new one starts with none), so each world a test makes
// registers them itself; a second call in the same world does nothing. A
// refused description fails the running test.
#include <gtest/gtest.h>

#include "app/scenes/game_scenes.hpp"
#include "engine/core/per_world.hpp"

namespace cbtest {

inline void RegisterShippedScenes() {
  static eng::PerWorld<bool> registered{false};
  if (*registered) return;
  registered = true;
  for (const auto& e : RegisterGameScenes(CB_CONTENT_DIR)) ADD_FAILURE() << e;
}

}  // namespace cbtest
