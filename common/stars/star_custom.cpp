/*
 * Shows a star count on two rows of images, filling the white row before the yellow one.
 */
#include "common/stars/star_custom.hpp"

#include "engine/core/game_object.hpp"

namespace {

// Lights the first `lit` stars of the row and puts out the others.
void Light(const std::vector<eng::Ref<eng::ui::Image>>& stars, long long lit) {
  // The signed comparison makes a negative count light nothing; empty references are skipped.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (eng::ui::Image* star = stars[i].get()) star->gameObject().SetActive(static_cast<long long>(i) < lit);
}

}  // namespace

void StarCustom::SetStar(int starNumber) {
  if (starNumber == 0) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  const long long white = static_cast<long long>(ImgStarsWhite.size());
  // With five white stars, 7 lights all five and two yellow.
  if (starNumber > white) {
    Light(ImgStarsWhite, white);
    Light(ImgStarsYelow, starNumber - white);
  } else {
    Light(ImgStarsYelow, 0);
    Light(ImgStarsWhite, starNumber);
  }
}
