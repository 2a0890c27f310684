// The garage repair timers: one wait per repairing slot, after which the
// slots are asked for again.
#include "data/menu/menu_data.hpp"
#include "menu/badges/repair_wait.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_shop.hpp"

namespace repair_wait {

float SecondsUntilAsked(int timeLeft, double sinceStartup, double timeFromGameStart) {
  const float remaining = static_cast<float>(timeLeft) - static_cast<float>(sinceStartup - timeFromGameStart);
  return remaining > 0 ? remaining : 1.0f;
}

}  // namespace repair_wait

void UIcontrol::Wait4RepairingCars() {
  // Each decoding of the slots replaces the waits of the one before, so the
  // requests stay one per repairing slot however often the slots are decoded.
  for (const auto& wait : repairWaits_) StopCoroutine(wait);
  repairWaits_.clear();
  const auto& slots = MenuData::_menuData->garageSlots;
  if (!slots) return;
  const double now = world().clock().realtimeSinceStartup;
  for (const auto& slot : *slots) {
    if (slot.status != 1) continue;
    const float seconds = repair_wait::SecondsUntilAsked(slot.timeLeft, now, slot.timeFromGameStart);
    if (auto handle = StartCoroutine(WaitRepair(seconds))) repairWaits_.push_back(handle);
  }
}

eng::Routine UIcontrol::WaitRepair(float seconds) {
  co_await eng::WaitSeconds(seconds);
  OSNet::CSGarageSlotGet{}.Send();
}

void UIcontrol::SetupAutoBattleNoti(float maxSecondAuto, double elaspedTime) {
  const float t = 0.8f * maxSecondAuto - static_cast<float>(elaspedTime);
  if (t > 0) {
    StartCoroutine(WaitAutoBattle(t));
    return;
  }
  screen::Show(AutoBattleNoti, true);
}

eng::Routine UIcontrol::WaitAutoBattle(float seconds) {
  screen::Show(AutoBattleNoti, false);
  co_await eng::WaitSeconds(seconds);
  screen::Show(AutoBattleNoti, true);
}
