/*
 * Fills one car tile and reports whether its car can be played. SetData is the shared step behind
 * the other fillers: it draws picture, name and stars from the menu's sprite tables and catalogue,
 * and passes over a part whose source is not loaded. SetCarStatus compares an owned car with the
 * garage data and switches the marks, the grey material and the button to match. The selected
 * state is kept in the panelSelected object itself.
 */
#include "match/lobby/auto_bonus_car_select.hpp"

#include <cctype>
#include <cstddef>

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "match/lobby/matches.hpp"

namespace {

constexpr int kStarHolders = 5;

// The star icon of holder `i`: the holder's first child.
eng::ui::Image* StarIcon(eng::GameObject* row, int i) {
  // A missing row, holder or icon ends in null, and SetData then skips that star.
  if (!row || i >= row->transform().childCount()) return nullptr;
  eng::Transform* holder = row->transform().GetChild(i);
  if (holder->childCount() == 0) return nullptr;
  return holder->GetChild(0)->gameObject().GetComponent<eng::ui::Image>();
}

}  // namespace

std::string AutoBonusCarSelect::CarName(int carID) {
  if (!MenuData::_menuData) return {};
  for (const auto& description : MenuData::_menuData->listGenericCarsDescriptions) {
    if (description.car_id != carID) continue;
    std::string name = rec::TextString(description.name);
    // One fixed culture: plain ASCII upper case, other bytes kept.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
  }
  return {};
}

void AutoBonusCarSelect::SetData(int carID, int star, bool isAssignCar) {
  if (const MenuSpriteTables* tables = MenuSprites::Current() ? &MenuSprites::Current()->Tables() : nullptr) {
    const auto& sprites = tables->listCarsSprites;
    // An id outside the table takes its first picture.
    if (eng::ui::Image* image = imgCar.get(); image && !sprites.empty()) {
      // Ids count from 1, so id 3 takes sprites[2].
      const bool inside = carID >= 1 && static_cast<std::size_t>(carID) <= sprites.size();
      image->SetSprite(sprites[inside ? static_cast<std::size_t>(carID - 1) : 0]);
    }
  }
  screen::ShowText(txtName, CarName(carID));
  const eng::ui::Sprite* silver = MenuData::_menuData ? &MenuData::_menuData->spriteSilveStar : nullptr;
  const eng::ui::Sprite* gold = MenuData::_menuData ? &MenuData::_menuData->spriteGoldStar : nullptr;
  // Stars 1 to 5 light the holders silver; each star above 5 turns one gold
  // from the left.
  for (int i = 0; i < star; ++i) {
    // With 7 stars, i = 0 to 4 lights the five holders silver, then 5 and 6 wrap round to holders
    // 0 and 1, leaving two gold and three silver.
    eng::ui::Image* icon = StarIcon(Stars.get(), i % kStarHolders);
    if (!icon) continue;
    if (i < kStarHolders) {
      icon->gameObject().SetActive(true);
      if (silver) icon->SetSprite(*silver);
    } else if (gold) {
      icon->SetSprite(*gold);
    }
    if (i >= 2 * kStarHolders - 1) break;  // every holder is gold: further stars change nothing
  }
  // Adds the component when the tile has none yet.
  if (isAssignCar) gameObject().GetOrAddComponent<CarID>()->carID = carID;
}

void AutoBonusCarSelect::initData(const RovarkGenericInfor::CarUserDetail& carUser) {
  SetData(carUser.car_id, carUser.star, true);
  carDetail = carUser;
}

void AutoBonusCarSelect::InitInfor(const RovarkGenericInfor::CarUserDetail& carUser) {
  initData(carUser);
  screen::Show(Stars, true);
}

void AutoBonusCarSelect::SetSelectedCar(bool isSelected) { screen::Show(panelSelected, isSelected); }

bool AutoBonusCarSelect::GetCarLockIn() const {
  const eng::GameObject* mark = panelSelected.get();
  return mark && mark->activeSelf();
}

void AutoBonusCarSelect::SetAvailable(bool available) {
  if (eng::ui::Image* image = imgCar.get()) image->material = available ? std::string() : uiGray;
  if (auto* button = gameObject().GetComponent<eng::ui::Button>()) button->SetInteractable(available);
}

// The garage is checked first, so a car that is both in a slot and worn reports the slot. Garage
// data that has not arrived restricts nothing.
int AutoBonusCarSelect::SetCarStatus(const RovarkGenericInfor::CarUserDetail& carUser) {
  if (MenuData::_menuData) {
    const MenuDataStore& store = MenuData::_menuData.data();
    if (store.garageSlots)
      for (const auto& slot : *store.garageSlots)
        if (slot.carId == carUser.car_id) {
          screen::Show(repairGO, true);
          SetAvailable(false);
          return kInGarage;
        }
    // Strictly below the limit: with a limit of 20, a durability of 19 is too worn and 20 still
    // plays.
    if (store.garageInfo && carUser.durability < store.garageInfo->numberMustFix) {
      screen::Show(outDuraGo, true);
      SetAvailable(false);
      return kOutOfDurability;
    }
  }
  screen::Show(outDuraGo, false);
  screen::Show(repairGO, false);
  SetAvailable(true);
  return kFree;
}

// The message goes by name, so the handler on the lobby's object must keep this exact name.
// Without a lobby nothing is sent.
void AutoBonusCarSelect::EnablePopupOutOfDura() {
  if (Matches* lobby = Matches::instance.get()) lobby->gameObject().SendMessage("EnableOutOfDuraPopup");
}
