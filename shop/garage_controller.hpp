#pragma once
// The garage screen. Binds `_garage` while it lives; the garage flow fills
// it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class GarageController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<GarageController>> _garage;

  // Scene-supplied: the car list, the repair slots and their panel, the
  // garage's level texts and the rewarded-video button with its count.
  eng::Ref<eng::GameObject> listCars, listSlots, panelSlot;
  eng::Ref<eng::ui::Text> txtGarageLevel, txtUpgradeCoin;
  eng::Ref<eng::GameObject> btnWatchVideo;
  eng::Ref<eng::ui::Text> txtVideoCount;

  // Binds `_garage` and subscribes to the garage and submit replies.
  void Awake() override;
  // One item per car of the user.
  void BindCarList();
  // One item per repair slot.
  void InitGarageSlots();
  void ShowSlotOrSelect(bool isSlot, bool, bool);

  // Entries used by the menu store.
  // The garage's level and upgrade price.
  void InitGaraInfor();
  // The video button shows while today's rewarded videos are not used up.
  void CheckTimeWatchVideoReward();
};
