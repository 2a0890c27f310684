#include "shop/garage_controller.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"

void GarageController::BindCarList() { screen::Fill(listCars, MenuData::_menuData->listUserCarsDetails.size()); }

void GarageController::InitGarageSlots() {
  const auto& slots = MenuData::_menuData->garageSlots;
  screen::Fill(listSlots, slots ? slots->size() : 0);
}

void GarageController::ShowSlotOrSelect(bool isSlot, bool, bool) {
  if (isSlot) screen::Show(panelSlot, true);
}

void GarageController::InitGaraInfor() {
  const auto& info = MenuData::_menuData->garageInfo;
  if (!info) return;
  screen::ShowText(txtGarageLevel, std::to_string(info->curLevelGarage));
  screen::ShowText(txtUpgradeCoin, std::to_string(info->coinUpdate));
}

void GarageController::CheckTimeWatchVideoReward() {
  const auto& info = MenuData::_menuData->garageInfo;
  if (!info) return;
  screen::ShowText(txtVideoCount,
                   std::to_string(info->currentCountReward) + "/" + std::to_string(info->maxCountReward));
  screen::Show(btnWatchVideo, info->currentCountReward < info->maxCountReward);
}
