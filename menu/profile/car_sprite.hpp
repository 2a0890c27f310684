#pragma once
// A car's picture in one of the shell's tables (car id n at n - 1); an id
// outside the table gives no picture.
#include <vector>

#include "engine/ui/graphic.hpp"

namespace profile {

inline eng::ui::Sprite CarSprite(const std::vector<eng::ui::Sprite>& table, int carId) {
  if (carId < 1 || carId > static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(carId - 1)];
}

}  // namespace profile
