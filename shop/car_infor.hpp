#pragma once
// The car-detail panel. Binds `instance` while it lives; the panel flow fills
// it in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class CarInfor : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<CarInfor>> instance;

  // Scene-supplied: the upgrade effect and the shown car's id.
  eng::Ref<eng::GameObject> effectUpgrade;
  eng::Ref<eng::ui::Text> txtCarId;
  // The car type the panel shows (0 before the first fill).
  int carID = 0;

  // Binds `instance` and subscribes to the upgrade reply.
  void Awake() override;
  void PlayUpgradeAnimation() { screen::Show(effectUpgrade, true); }
  void UpdateCar(int id) {
    carID = id;
    screen::ShowText(txtCarId, std::to_string(id));
  }
  // Fills the panel's texts for a car (the panel flow adds its other texts).
  void FillTextInfor(int id) { UpdateCar(id); }
  // Whether the panel offers the next and previous car buttons.
  bool isNextPrev = false;
  void SetNextPrevButton(bool shown) { isNextPrev = shown; }
  // A demo match with the shown car, when it is a playable type.
  void ButtonDemoClicked();
};
