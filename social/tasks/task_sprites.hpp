#pragma once
// The menu shell's picture tables as the task rows and trophy nodes read
// them: an entry by position that stays inside its table, and the pile of
// coins or gems for an amount.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/menu_sprites.hpp"
#include "engine/ui/graphic.hpp"

namespace task_sprites {

// The menu shell's tables while it is up, else none.
inline const MenuSpriteTables* Tables() {
  const MenuSprites* view = MenuSprites::Current();
  return view ? &view->Tables() : nullptr;
}

// Entry `index`; past the table's end (or before it) entry 0; none for an
// empty table.
inline const eng::ui::Sprite* At(const std::vector<eng::ui::Sprite>& list, long long index) {
  if (list.empty()) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return &list.front();
  return &list[static_cast<std::size_t>(index)];
}

// The pile for an amount: 1-500, 501-1000, 1001-2000, 2001-5000, above 5000.
inline int PileOf(std::int64_t amount) {
  if (amount <= 500) return 0;
  if (amount <= 1000) return 1;
  if (amount <= 2000) return 2;
  if (amount <= 5000) return 3;
  return 4;
}

inline void Put(eng::ui::Image* image, const eng::ui::Sprite* sprite) {
  if (image && sprite) image->SetSprite(*sprite);
}

}  // namespace task_sprites
