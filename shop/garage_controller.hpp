#pragma once
// The garage screen. Binds `_garage` while it lives; the garage flow fills
// it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class GarageController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GarageController>> _garage;

  int bindCarList = 0;
  int initGarageSlots = 0;
  int showSlotPanel = 0;

  void Awake() override { _garage = this; }
  void BindCarList() { ++bindCarList; }
  void InitGarageSlots() { ++initGarageSlots; }
  void ShowSlotOrSelect(bool isSlot, bool, bool) {
    if (isSlot) ++showSlotPanel;
  }

  // Entries used by the menu store.
  void InitGaraInfor() { ++initGaraInfor; }
  void CheckTimeWatchVideoReward() { ++checkTimeWatchVideo; }
  int initGaraInfor = 0;
  int checkTimeWatchVideo = 0;
};
