/*
 * Turns a reward's type, id and amount into a picture and an amount text on four kinds of item.
 * Three of the init methods switch on type codes of their own (coins are 1 for DailyRewardItem and
 * ItemOpenCard, but 3 for ItemBonus), look the picture up through reward_sprites, then write the
 * text. Pictures come from the menu's tables, which may be absent, except for ItemOpenCard's
 * piles, which come from its own lists. A missing widget, table or sprite leaves the picture as it
 * was and does not stop the amount from being written.
 */
#include "shop/rewards/reward_items.hpp"

#include <algorithm>
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "net/netwowk_data.hpp"
#include "shop/rewards/reward_sprites.hpp"

namespace {

using eng::ui::Image;
using eng::ui::Sprite;

void ShowImage(const eng::Ref<Image>& image, bool shown) {
  if (Image* i = image.get()) i->gameObject().SetActive(shown);
}

// Both sides may be absent: a null sprite keeps the present picture, so callers can pass lookup
// results unchecked.
void PutSprite(const eng::Ref<Image>& image, const Sprite* sprite) {
  if (Image* i = image.get(); i && sprite) i->SetSprite(*sprite);
}

void UnknownType(const char* item, int type) {
  eng::Log::Warning(std::string(item) + ": a reward of unknown type " + std::to_string(type) + " has no picture");
}

// Static, so that ItemBonus::InitInfor can bind a reference to it when there are no tables; its
// size of 0 then makes SetItem return at once.
const std::vector<Sprite>& Empty() {
  static const std::vector<Sprite> none;
  return none;
}

}  // namespace

void DailyRewardItem::initData(const RovarkGenericInfor::RewardDetail& info) {
  const MenuSpriteTables* tables = reward_sprites::MenuTables();
  switch (info.type) {
    case 1: setResourceSprite(info.value, false); break;
    case 2: setResourceSprite(info.value, true); break;
    case 3:
      // Car ids start at 1, so id 3 takes entry 2. At answers an index outside the table with
      // entry 0, so id 0 shows the first picture. The 1LL makes the subtraction 64-bit, which no
      // int can overflow.
      if (tables) PutSprite(imgReward, reward_sprites::At(tables->listCarSpecialSprites, info.carId - 1LL));
      break;
    case 4:
      if (tables) PutSprite(imgReward, reward_sprites::At(tables->listChests, info.boxType - 1LL));
      break;
    case 5:
      if (tables && !tables->spriteExp.empty()) PutSprite(imgReward, &tables->spriteExp);
      break;
    default: UnknownType("DailyRewardItem", info.type); break;  // the image stays, the amount shows
  }
  screen::ShowText(txtValue, "x" + std::to_string(info.value));
}

void DailyRewardItem::setResourceSprite(std::int64_t quantity, bool isGem) {
  const MenuSpriteTables* tables = reward_sprites::MenuTables();
  if (!tables) return;
  const std::vector<Sprite>& list = isGem ? tables->listGems : tables->listCoins;
  // The size check makes the unchecked index below valid, as the tiers run from 0 to 4 (1500 gives
  // 2).
  if (list.size() != 5) return;
  ShowImage(imgReward, true);
  PutSprite(imgReward, &list[static_cast<std::size_t>(reward_sprites::FivePileTier(quantity))]);
}

void ItemOpenCard::InitInfor(int type, int carID, std::int64_t quantity) {
  switch (type) {
    case 3:
      if (const MenuSpriteTables* tables = reward_sprites::MenuTables())
        PutSprite(itemBG, reward_sprites::ById(tables->listCarsSprites, carID));
      break;
    case 2:
      ShowImage(imgBorder, false);
      SetSprite(quantity, listGems);
      break;
    case 1:
      ShowImage(imgBorder, false);
      SetSprite(quantity, listCoins);
      break;
    default:
      UnknownType("ItemOpenCard", type);
      screen::ShowText(txtQuantity, std::string());
      return;
  }
  screen::ShowText(txtQuantity, quantity > 0 ? std::to_string(quantity) : std::string());
}

void ItemOpenCard::SetSprite(std::int64_t number, const std::vector<eng::ui::Sprite>& list) {
  const auto tier = reward_sprites::SixPileTier(number);
  // In a list shorter than six pictures, a tier past the end shows entry 0, through At.
  if (tier) PutSprite(itemBG, reward_sprites::At(list, *tier));
}

void ItemSpecialOpenCard::InitInfor(int carID, std::int64_t value) {
  const MenuSpriteTables* tables = reward_sprites::MenuTables();
  if (const Sprite* car = tables ? reward_sprites::ById(tables->listCarsSprites, carID) : nullptr) {
    PutSprite(imgItem, car);
    const NetwowkData* network = NetwowkData::instance_.get();
    // Without network data the list is empty, so any car that has a picture counts as new and
    // sparkles.
    const std::vector<int>& usable = network ? network->listCarIDUsing : std::vector<int>{};
    if (std::find(usable.begin(), usable.end(), carID) == usable.end()) {
      if (eng::ParticleSystem* effect = efectNewCar.get()) effect->emission.enabled = true;
    }
  }
  screen::ShowText(txtQuantity, value > 0 ? std::to_string(value) : std::string());
}

void ItemBonus::InitInfor(int type, std::int64_t quantity, int carID) {
  const MenuSpriteTables* tables = reward_sprites::MenuTables();
  switch (type) {
    case 3: SetItem(tables ? tables->listCoins : Empty(), false, quantity); break;
    case 2: SetItem(tables ? tables->listGems : Empty(), true, quantity); break;
    case 1:
      ShowImage(imgCar, true);
      if (tables) PutSprite(imgCar, reward_sprites::ById(tables->listCarsSprites, carID));
      break;
    default:
      UnknownType("ItemBonus", type);
      screen::ShowText(txtQuantity, std::string());
      return;
  }
  // An amount of 0 is written as "0" here, where the two card items leave the text empty.
  screen::ShowText(txtQuantity, std::to_string(quantity));
}

void ItemBonus::SetItem(const std::vector<eng::ui::Sprite>& listItem, bool /*isGem*/, std::int64_t quantity) {
  if (listItem.size() != 5) return;
  ShowImage(imgCoinGem, true);
  if (quantity > 0) PutSprite(imgCoinGem, &listItem[static_cast<std::size_t>(reward_sprites::FivePileTier(quantity))]);
}
