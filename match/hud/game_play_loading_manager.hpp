#pragma once
// The loading screen of a match: shows a random background picture for a
// free-for-all or a team match and remembers the free-for-all pick (-1 until
// one is made), which the match's own loading overlay shows again. The
// loader outlives its loading screen so that the overlay can read the pick
// after the scene has changed; the next loading screen's loader replaces it.
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class GamePlayLoadingManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GamePlayLoadingManager>> Instance;

  std::vector<eng::ui::Sprite> listIOSprites;
  std::vector<eng::ui::Sprite> listTeamSprites;
  eng::Ref<eng::ui::Image> LoadingBG;
  int indexImage = -1;

  void Start() override;
  void OnDestroy() override {
    if (Instance.get() == this) Instance = nullptr;
  }
};
