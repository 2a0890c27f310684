#pragma once
// A switch of several looks, one object per state; only the selected one shows.
#include <vector>

#include "engine/core/world.hpp"

class ToggleSelection : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> images;

  // Hides every look, then shows the one at `index` (none when out of range).
  void select(int index);
};
