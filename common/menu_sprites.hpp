#pragma once
// The menu shell's picture tables, read by the reward items of the shop and
// social screens. The menu holds them and registers the view at composition;
// `Current()` is null while the menu shell is not up. A car id n is at
// position n - 1; the coin and gem piles go from the smallest amount up.
#include <vector>

#include "common/view_link.hpp"
#include "engine/ui/graphic.hpp"

struct MenuSpriteTables {
  std::vector<eng::ui::Sprite> listCarsSprites;        // car pictures
  std::vector<eng::ui::Sprite> listCarsSprites1;       // second set of car pictures (history rows)
  std::vector<eng::ui::Sprite> listCarSpecialSprites;  // car card pictures
  std::vector<eng::ui::Sprite> listLongSpriteCars;     // wide car pictures (lobby and profile rows)
  std::vector<eng::ui::Sprite> listRankMedalSprites;   // rank r at r - 1
  std::vector<eng::ui::Sprite> listCoins, listGems;    // coin and gem piles by amount
  std::vector<eng::ui::Sprite> listChests;             // chest types 1..5
  eng::ui::Sprite spriteSilveStar, spriteGoldStar, spriteCard, spriteExp;
};

class MenuSprites : public ViewLink<MenuSprites> {
 public:
  virtual ~MenuSprites() = default;
  virtual bool Up() const = 0;
  virtual const MenuSpriteTables& Tables() const = 0;
};
