#pragma once
// One repair-slot view of the garage: locked with its unlock price, empty,
// repairing with a live countdown, or repaired; a selected mark; its buttons
// call the garage screen.
#include <optional>

#include "data/records/car_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class GaraSlot : public eng::Component {
 public:
  // View statuses: the server's slot status plus 1.
  static constexpr int kLocked = 0, kEmpty = 1, kRepairing = 2, kRepaired = 3;
  // Wait after a repair ran out before the slots are asked for again.
  static constexpr double kRefreshDelay = 1.5;

  // Scene-supplied.
  int slotId = 0;
  eng::Ref<eng::GameObject> pnlLock, pnlEmpty, pnlSelected, goToggle, goFixing;
  eng::Ref<eng::ui::Button> btnUnlock, btnEmptySelect, btnSelect;
  eng::Ref<eng::ui::Text> txtRequire, txtPercent, txtCountDown;
  eng::Ref<eng::ui::Image> imgCar;

  int status = kLocked;
  std::optional<RovarkGenericInfor::GarageSlot> slot;
  std::optional<RovarkGenericInfor::CarUserDetail> carDetail;

  void SetSlotInfo(int newStatus, const std::optional<RovarkGenericInfor::GarageSlot>& slotInfo,
                   const std::optional<RovarkGenericInfor::CarUserDetail>& car);
  void SetRequirement(const RovarkGenericInfor::GarageSlotBase& requirement);
  void setSelectedImage(bool isShow);
  int getStatus() const { return status; }
  void setStatus(int value) { status = value; }
  const std::optional<RovarkGenericInfor::CarUserDetail>& getCarDetail() const { return carDetail; }

  // A countdown started before restarts from the time left now.
  void OnEnable() override;

 private:
  void StartCountDown();
  eng::Routine ITimeCountDown(double seconds);
  void Bind(const eng::Ref<eng::ui::Button>& button, void (GaraSlot::*action)());
  void BaseSlotClick();
  void ClickUnlock();
  void ClickEmpty();
  void ClickSelect();

  eng::RoutineHandle countDownCoroutine;
  bool countDownStarted = false;
};
