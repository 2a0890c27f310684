#pragma once
// The match scene's holder of the health-bar fills and minimap markers of
// the cars: index 0 the own car, 1 team mates, 2 enemies.
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class HealthBarManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<HealthBarManager>> Instance;

  std::vector<eng::ui::Sprite> spriteBars;
  std::vector<eng::ui::Sprite> spriteTargetMinimaps;

  void Awake() override { Instance = this; }
};
