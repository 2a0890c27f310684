#pragma once
// The loader of a match scene. Binds `Instance` while it lives; holds the
// free-for-all loading pictures and the chosen one (-1 until chosen). The
// match flow fills in the loading itself.
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class GamePlayLoadingManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GamePlayLoadingManager>> Instance;

  std::vector<eng::ui::Sprite> listIOSprites;
  int indexImage = -1;

  void Awake() override { Instance = this; }
};
