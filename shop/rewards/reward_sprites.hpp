#pragma once
// Which picture of a table stands for a reward: coin and gem piles by amount,
// and entries by id, always inside the table.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/menu_sprites.hpp"
#include "engine/ui/graphic.hpp"

namespace reward_sprites {

// The menu shell's tables while it is up, else none.
inline const MenuSpriteTables* MenuTables() {
  const MenuSprites* view = MenuSprites::Current();
  return view ? &view->Tables() : nullptr;
}

// The five piles: up to 500, 501-1000, 1001-2000, 2001-5000, above 5000
// (nothing and less count as the smallest pile).
inline int FivePileTier(std::int64_t amount) {
  if (amount <= 500) return 0;
  if (amount <= 1000) return 1;
  if (amount <= 2000) return 2;
  if (amount <= 5000) return 3;
  return 4;
}

// The six piles of the card items: 1-500, ..., 5001-10000, above 10000; none
// for nothing and less.
inline std::optional<int> SixPileTier(std::int64_t amount) {
  if (amount <= 0) return std::nullopt;
  if (amount <= 5000) return FivePileTier(amount);
  if (amount <= 10000) return 4;
  return 5;
}

// The entry at `index`; an index outside the table takes entry 0, and an
// empty table gives none.
inline const eng::ui::Sprite* At(const std::vector<eng::ui::Sprite>& list, std::int64_t index) {
  if (list.empty()) return nullptr;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return &list.front();
  return &list[static_cast<std::size_t>(index)];
}

// The entry of car (or chest type) `id`, at id - 1; only for ids inside the table.
inline const eng::ui::Sprite* ById(const std::vector<eng::ui::Sprite>& list, std::int64_t id) {
  if (id < 1 || static_cast<std::size_t>(id) > list.size()) return nullptr;
  return &list[static_cast<std::size_t>(id - 1)];
}

}  // namespace reward_sprites
