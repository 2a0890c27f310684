/*
 * Shows one repair slot in the state it is given and turns its buttons into calls to the garage
 * screen. SetSlotInfo is the entry point: it clears the previous view, stores the new state, shows
 * the matching panel and, for a repair with a known car, starts the countdown. The countdown
 * redraws the percentage and the time each frame and asks the server for the slots when it runs
 * out. Each button press first selects this slot in the garage screen and then runs its own
 * action.
 */
#include "shop/garage/gara_slot.hpp"

#include <string>

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "shop/garage/garage_controller.hpp"
#include "shop/garage/garage_prices.hpp"
#include "shop/garage/garage_texts.hpp"
#include "shop/rewards/reward_sprites.hpp"

void GaraSlot::setSelectedImage(bool isShow) { screen::Show(goToggle, isShow); }

void GaraSlot::SetSlotInfo(int newStatus, const std::optional<RovarkGenericInfor::GarageSlot>& slotInfo,
                           const std::optional<RovarkGenericInfor::CarUserDetail>& car) {
  screen::Show(pnlLock, false);
  screen::Show(pnlEmpty, false);
  screen::Show(pnlSelected, false);
  // Stopped before the fields change, because the running countdown reads status and carDetail and
  // would go on with the old time left.
  if (countDownCoroutine) StopCoroutine(countDownCoroutine);
  status = newStatus;
  slot = slotInfo;
  carDetail = car;
  if (!car) {
    if (status == kLocked) {
      screen::Show(pnlLock, true);
      Bind(btnUnlock, &GaraSlot::ClickUnlock);
      return;
    }
    screen::Show(pnlEmpty, true);
    Bind(btnEmptySelect, &GaraSlot::ClickEmpty);
  }
  switch (status) {
    case kLocked:
      screen::Show(pnlLock, true);
      Bind(btnUnlock, &GaraSlot::ClickUnlock);
      break;
    case kEmpty:
      screen::Show(pnlEmpty, true);
      Bind(btnEmptySelect, &GaraSlot::ClickEmpty);
      break;
    case kRepairing:
    case kRepaired: {
      screen::Show(pnlSelected, true);
      screen::Show(goFixing, status == kRepairing);
      Bind(btnSelect, &GaraSlot::ClickSelect);
      if (status == kRepaired) screen::ShowText(txtCountDown, std::string());
      const MenuSpriteTables* tables = reward_sprites::MenuTables();
      // The picture follows the slot's car id, not carDetail, so it also appears when the car was
      // not found among the owned ones.
      if (eng::ui::Image* image = imgCar.get(); image && tables && slot)
        if (const eng::ui::Sprite* sprite = reward_sprites::At(tables->listCarSpecialSprites, slot->carId - 1LL))
          image->SetSprite(*sprite);
      // StartCountDown reads slot without a check, so this condition has to stay in front of it.
      if (status == kRepairing && slot && carDetail) StartCountDown();
      break;
    }
    default: break;
  }
}

void GaraSlot::SetRequirement(const RovarkGenericInfor::GarageSlotBase& requirement) {
  const char* key = requirement.typeValue == 2 ? "garage_unlock_gem" : "garage_unlock_coin";
  const char* mark = requirement.typeValue == 2 ? "#gems" : "#coins";
  // Type 1 is a price in coins and 2 in gems; any other type keeps the old text.
  if (requirement.typeValue != 1 && requirement.typeValue != 2) return;
  std::string text = garage::Text(key);
  const std::string price = "<color=#FFFCD0>" + std::to_string(requirement.value) + "</color>";
  // Only the first mark is replaced: with a value of 500, "#coins" becomes a coloured 500. A text
  // without the mark is shown unchanged.
  if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, std::string(mark).size(), price);
  screen::ShowText(txtRequire, text);
}

void GaraSlot::OnEnable() {
  // countDownStarted stays true once set, so the other two checks keep a slot that has since been
  // emptied from counting again.
  if (countDownStarted && slot && carDetail) StartCountDown();
}

void GaraSlot::StartCountDown() {
  countDownStarted = true;
  // Whole seconds since the slot's time stamp, so a restart also takes off the time the view spent
  // hidden.
  const double elapsed = std::trunc(world().clock().realtimeSinceStartup - slot->timeFromGameStart);
  countDownCoroutine = StartCoroutine(ITimeCountDown(static_cast<double>(slot->timeLeft) - elapsed));
}

eng::Routine GaraSlot::ITimeCountDown(double seconds) {
  for (;;) {
    if (seconds <= 0) {
      screen::ShowText(txtCountDown, std::string());
      screen::ShowText(txtPercent, "100%");
      // Only a view still marked as repairing asks for new slots; a repaired one just shows 100%.
      if (status == kRepairing) {
        co_await eng::WaitSeconds(kRefreshDelay);
        OSNet::CSGarageSlotGet{}.Send();
      }
      co_return;
    }
    const auto& info = MenuData::_menuData ? MenuData::_menuData->garageInfo : nullptr;
    // Uses the same helper as the garage screen's own countdown, so both show the same durability.
    // Missing data counts as 0.
    const int dura =
        garage::DurabilityWhileRepairing(seconds, info ? info->seconds : 0, carDetail ? carDetail->durability : 0);
    screen::ShowText(txtPercent, std::to_string(dura) + "%");
    // The fraction is cut and the parts are not padded: 3725.9 s shows as 1:2:5.
    const long long whole = static_cast<long long>(seconds);
    screen::ShowText(txtCountDown, std::to_string(whole / 3600 % 24) + ":" + std::to_string(whole / 60 % 60) + ":" +
                                       std::to_string(whole % 60));
    seconds -= world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}

void GaraSlot::Bind(const eng::Ref<eng::ui::Button>& button, void (GaraSlot::*action)()) {
  eng::ui::Button* b = button.get();
  if (!b) return;
  // SetSlotInfo runs again with every slot refresh; without this, one press would run the action
  // several times.
  b->onClick.RemoveAllListeners();
  eng::Ref<GaraSlot> self(this);
  b->onClick.AddListener([self, action] {
    if (GaraSlot* s = self.get()) {
      // Selects the slot before the action, because the unlock purchase later sends the garage
      // screen's selected slot, not this view's id.
      s->BaseSlotClick();
      (s->*action)();
    }
  });
}

void GaraSlot::BaseSlotClick() {
  if (MenuShell* shell = MenuShell::Current()) shell->ClickButton();
  if (GarageController* garage = GarageController::_garage.get()) garage->SelectSlot(slotId);
}

void GaraSlot::ClickUnlock() {
  if (GarageController* garage = GarageController::_garage.get()) {
    garage->ShowPanelUnlock(slotId);
    garage->SetGarageButtons(std::nullopt);
  }
}

void GaraSlot::ClickEmpty() {
  if (GarageController* garage = GarageController::_garage.get()) {
    // Opens the car list. That also clears the chosen car, so the repair button stays off until a
    // tile is picked.
    garage->ShowSlotOrSelect(false, true, true);
    garage->SetGarageButtons(std::nullopt);
  }
}

void GaraSlot::ClickSelect() {
  if (GarageController* garage = GarageController::_garage.get()) garage->SetGarageButtons(carDetail);
}
