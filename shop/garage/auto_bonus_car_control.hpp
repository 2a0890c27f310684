#pragma once
// The parked car's picture in an auto-bonus slot frame: its image shows the
// car's card picture and its `CarID` takes the car type.
#include "data/records/car_records.hpp"
#include "engine/core/world.hpp"

class AutoBonusCarControl : public eng::Component {
 public:
  void Init(const RovarkGenericInfor::CarUserDetail& carUser);
};
