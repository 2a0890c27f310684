#pragma once
// The items that show one reward: the reward popup's and daily login's item,
// the cards of the card animations and the gift row of chest reveals. Each
// type code table is its own (see each class). Amounts are 64-bit.
#include <cstdint>
#include <vector>

#include "data/records/shop_records.hpp"
#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/graphic.hpp"

// Reward types: 1 coins, 2 gems, 3 car cards, 4 a chest, 5 experience.
class DailyRewardItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgReward;
  eng::Ref<eng::ui::Text> txtValue;

  void initData(const RovarkGenericInfor::RewardDetail& info);
  // The pile of the menu's coin (or gem) table for the amount, when that
  // table holds exactly five pictures.
  void setResourceSprite(std::int64_t quantity, bool isGem);
};

// Types: 1 coins, 2 gems, 3 car cards; the piles come from its own six-picture tables.
class ItemOpenCard : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> itemBG, imgBorder;
  eng::Ref<eng::ui::Text> txtQuantity;
  std::vector<eng::ui::Sprite> listCoins, listGems;

  void InitInfor(int type, int carID, std::int64_t quantity);
  // The pile for `number` (none for 0 or less).
  void SetSprite(std::int64_t number, const std::vector<eng::ui::Sprite>& list);
};

// A car card; a car the client does not use yet sparkles.
class ItemSpecialOpenCard : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgItem;
  eng::Ref<eng::ui::Text> txtQuantity;
  eng::Ref<eng::ParticleSystem> efectNewCar;

  void InitInfor(int carID, std::int64_t value);
};

// Types: 3 coins, 2 gems, 1 car cards.
class ItemBonus : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgCar, imgCoinGem;
  eng::Ref<eng::ui::Text> txtQuantity;

  void InitInfor(int type, std::int64_t quantity, int carID);
  // Shows the pile for the amount when the table holds exactly five pictures
  // (for 0 or less the picture stays as it was).
  void SetItem(const std::vector<eng::ui::Sprite>& listItem, bool isGem, std::int64_t quantity);
};
