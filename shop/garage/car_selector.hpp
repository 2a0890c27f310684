#pragma once
// One car tile of the garage's car-select panel: picture, name, stars and
// durability; a car in a garage slot is grey, marked repairing, and its
// durability rises with a live countdown. A click selects the car.
#include <optional>
#include <string>

#include "data/records/car_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class CarSelector : public eng::Component {
 public:
  // Scene-supplied.
  eng::Ref<eng::ui::Image> imgCar, imgDura, imgRepairing;
  eng::Ref<eng::ui::Text> txtName, txtDura;
  eng::Ref<eng::GameObject> Stars, panelSelected;
  std::string grayMat;

  RovarkGenericInfor::CarUserDetail carDetail;
  bool isRepairing = false;
  std::optional<RovarkGenericInfor::GarageSlot> slot;

  void initData(const RovarkGenericInfor::CarUserDetail& carUser);
  void setData(int carID, int star);
  void setDura(int dura);
  void SetReparing(bool repairing, const std::optional<RovarkGenericInfor::GarageSlot>& slotInfo);
  void Select();
  void SetShowImageSelect(bool isShow);
  const RovarkGenericInfor::CarUserDetail& GetCarUserDetail() const { return carDetail; }
  bool checkFullDurability() const { return carDetail.durability == 100; }

  void OnEnable() override;

 private:
  void StartCountDown();
  eng::Routine ITimeCountDown(double seconds);
  eng::RoutineHandle timeCountDown;
};
