#pragma once
// The car-detail panel. Binds `instance` while it lives; the panel flow fills
// it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class CarInfor : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<CarInfor>> instance;
  int upgradeAnimations = 0;
  int updatedCarId = 0;

  void Awake() override { instance = this; }
  void PlayUpgradeAnimation() { ++upgradeAnimations; }
  void UpdateCar(int carId) { updatedCarId = carId; }
};
