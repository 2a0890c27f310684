#pragma once
// One rank star of the match result screen: gold when earned, with a short
// rank-up or rank-down flash.
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"

class StarItem : public eng::Component {
 public:
  static constexpr double kEffectSeconds = 0.7;

  // Scene-supplied.
  eng::Ref<eng::GameObject> imgGold, imgRankDown, imgRankUp;

  void SetGold(bool isTurnOn);
  // Only while the star shows: the flash, then the star turns gold.
  void ShowEffectRankUp();
  // Only while the star shows: the gold goes out under the flash.
  void ShowEffectRankDown();

 private:
  eng::Routine RankUp();
  eng::Routine RankDown();
};
