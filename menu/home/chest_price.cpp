/*
 * Prices the remaining wait in proportion to the full one: 90 of 120 left at 50 gems is 37.5, so
 * 38.
 */
#include "menu/home/chest_price.hpp"

#include <cmath>
#include <limits>

namespace chest_price {

int Now(float remainTime, float maxTime, int gemMax) {
  if (!(maxTime > 0)) return 0;
  const float share = remainTime / maxTime * static_cast<float>(gemMax);
  const float price = std::ceil(share);
  // As a float the int maximum rounds up to 2^31, so >= is needed to keep the cast in range.
  if (!std::isfinite(price) || price < static_cast<float>(std::numeric_limits<int>::min()) ||
      price >= static_cast<float>(std::numeric_limits<int>::max()))
    return 0;
  return static_cast<int>(price);
}

}  // namespace chest_price
