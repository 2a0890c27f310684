#pragma once
// One item slot of a package-offer popup: its picture, star row, plus marks
// and amount.
#include "common/stars/star_custom.hpp"
#include "data/records/offer_records.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class ItemCondition : public eng::Component {
 public:
  int indexItem = 0;
  int idItem = 0;
  // Scene-supplied.
  eng::Ref<eng::ui::Text> txtNumberItem;
  eng::Ref<eng::ui::Image> ImgiconItem, ImgBgItem, plusLeft, plusRight;
  eng::Ref<StarCustom> starItem;
  eng::ui::Sprite spriteBgItem, spriteIconGem, spriteIconCoin, spriteIconRandomCard;

  // Shows `item` at slot position `indexItem` (both plus marks only at 2).
  void SetInfoItem(const ItemSolution& item, int indexItem);
};
