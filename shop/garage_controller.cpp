/*
 * Fills the garage screen from the menu store, MenuData. A garage reply rebuilds the car list and
 * the repair slots, and a submit reply opens the slot panel. InitGaraInfor and
 * CheckTimeWatchVideoReward are called from outside and write the texts and the video button.
 */
#include "shop/garage_controller.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/reactions.hpp"
#include "shop/garage_reply.hpp"

void GarageController::Awake() {
  _garage = this;
  // A readable garage list (decoded into the store first) refills the
  // car list and the repair slots.
  OSNet::Reactions<OSNet::SCGarage>::Subscribe(*this, [](GarageController& self, OSNet::SCGarage& m) {
    // A refused or unreadable reply leaves both lists as they were.
    if (m.status != 1 || !ReadableGarageList(m)) return;
    self.BindCarList();
    self.InitGarageSlots();
  });
  OSNet::Reactions<OSNet::SCGarageSubmit>::Subscribe(*this, [](GarageController& self, OSNet::SCGarageSubmit& m) {
    if (m.status == 1) self.ShowSlotOrSelect(true, false, false);
  });
}

// Without the store there is nothing to list.
void GarageController::BindCarList() {
  if (MenuData::_menuData) screen::Fill(listCars, MenuData::_menuData->listUserCarsDetails.size());
}

void GarageController::InitGarageSlots() {
  if (!MenuData::_menuData) return;
  const auto& slots = MenuData::_menuData->garageSlots;
  // Slots that are absent count as zero, so the list is emptied.
  screen::Fill(listSlots, slots ? slots->size() : 0);
}

void GarageController::ShowSlotOrSelect(bool isSlot, bool, bool) {
  if (isSlot) screen::Show(panelSlot, true);
}

// Needs a bound menu store, which is not tested here; only a missing garageInfo is tolerated.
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
  // With 3 of 5 used the text is "3/5" and the button shows; at 5 of 5 it hides.
  screen::Show(btnWatchVideo, info->currentCountReward < info->maxCountReward);
}
