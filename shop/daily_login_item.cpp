/*
 * Fills one calendar tile from a day's record. `initData` picks the picture and the amount by
 * reward kind, then `setStatus` applies the look last, so its colours and material go over
 * whatever picture was chosen. The scene may leave out images, texts or list entries: the helpers
 * skip these, and the tile keeps what it showed there.
 */
#include "shop/daily_login_item.hpp"

#include <cstddef>
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "shop/rewards/reward_sprites.hpp"

namespace {

using eng::ui::Image;

void ShowDayImage(const eng::Ref<Image>& image, bool shown) {
  if (Image* i = image.get()) i->gameObject().SetActive(shown);
}

void PutDaySprite(const eng::Ref<Image>& image, const eng::ui::Sprite* sprite) {
  if (Image* i = image.get(); i && sprite) i->SetSprite(*sprite);
}

// Entry `i` of a scene list, or none when the list is short of it.
template <class T>
const T* Entry(const std::vector<T>& list, int i) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(i)];
}

}  // namespace

void DailyLoginItem::initData(const RovarkGenericInfor::DailyLoginInfo& info) {
  // Stays in force only where no picture is chosen below, as for an unknown reward type or a pile
  // table that is not five long.
  ShowDayImage(imgCar, info.status);
  screen::ShowText(txtDay, std::to_string(info.day));
  if (info.typeReward == 2) {
    ShowDayImage(imgCar, false);
    ShowDayImage(imgResource, true);
    const MenuSpriteTables* tables = reward_sprites::MenuTables();
    const eng::ui::Sprite* chest = tables ? reward_sprites::ById(tables->listChests, info.boxIndex) : nullptr;
    if (tables && !chest)
      eng::Log::Warning("DailyLoginItem: no picture for chest type " + std::to_string(info.boxIndex));
    PutDaySprite(imgResource, chest);
    screen::ShowText(txtAmount, "x1");
  } else if (info.typeReward == 1 && info.reward) {
    const RovarkGenericInfor::DailyLoginReward& reward = *info.reward;
    // Type 3 is a car, 2 gems, 1 coins; the amount text below is written for all of them, so 50
    // coins read "x50".
    switch (reward.type) {
      case 3: setCarSprite(reward.carId); break;
      case 2: setResourceSprite(reward.value, true); break;
      case 1: setResourceSprite(reward.value, false); break;
      default: eng::Log::Warning("DailyLoginItem: a reward of unknown type " + std::to_string(reward.type)); break;
    }
    screen::ShowText(txtAmount, "x" + std::to_string(reward.value));
  } else {
    eng::Log::Warning("DailyLoginItem: day " + std::to_string(info.day) + " has no reward it can show");
  }
  // A day neither collected nor reached gives 1 + 1 = 2, the look ahead; a collected and reached
  // one gives 0.
  setStatus(LookOf(info.status, info.active));
}

void DailyLoginItem::setResourceSprite(int quantity, bool isGem) {
  const MenuSpriteTables* tables = reward_sprites::MenuTables();
  if (!tables) return;
  const std::vector<eng::ui::Sprite>& list = isGem ? tables->listGems : tables->listCoins;
  // `FivePileTier` chooses among five piles, so a table of another length is not indexed and the
  // images stay as they were.
  if (list.size() != 5) return;
  ShowDayImage(imgResource, true);
  ShowDayImage(imgCar, false);
  PutDaySprite(imgResource, &list[static_cast<std::size_t>(reward_sprites::FivePileTier(quantity))]);
}

void DailyLoginItem::setCarSprite(int carId) {
  ShowDayImage(imgCar, true);
  ShowDayImage(imgResource, false);
  // Ids of 0 or less, and ids past the table, take its first picture.
  if (const MenuSpriteTables* tables = reward_sprites::MenuTables())
    PutDaySprite(imgCar, reward_sprites::At(tables->listCarSpecialSprites, carId - 1LL));
}

void DailyLoginItem::setStatus(int caseNumber) {
  selectBorder(caseNumber);
  PutDaySprite(imgHeader, Entry(listSpHeader, caseNumber));
  if (const eng::Color* color = Entry(listColors, caseNumber))
    for (const auto* text : {&txtAmount, &txtDay, &txtDayLabel})
      if (eng::ui::Text* t = text->get()) t->color = *color;
  ShowDayImage(imgTick, caseNumber == kLookCollected);
  // Set for each look, so a tile that is filled again loses the grey of a collected day.
  const std::string material = caseNumber == kLookCollected ? grayscaleMat : std::string();
  for (const auto* image : {&imgCar, &imgCarBorder, &imgResource})
    if (Image* i = image->get()) i->material = material;
}

void DailyLoginItem::selectBorder(int i) {
  for (std::size_t n = 0; n < listBorders.size(); ++n) screen::Show(listBorders[n], static_cast<int>(n) == i);
}
