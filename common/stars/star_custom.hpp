#pragma once
// A row of stars: white stars first, yellow ones over them past the row's
// length (the offer condition rows show a card's star this way).
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class StarCustom : public eng::Component {
 public:
  // Scene-supplied, of equal length.
  std::vector<eng::Ref<eng::ui::Image>> ImgStarsWhite, ImgStarsYelow;

  // 0 hides the row. Up to the number of white stars, that many white stars
  // are lit; past it every white star and the rest in yellow.
  void SetStar(int starNumber);
};
