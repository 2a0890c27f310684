#pragma once
// The car tile of the auto-bonus grid and of the team lobby's car lists: a
// car type's picture, name and star row, a selected mark, and for the lobby
// whether the car stands in a garage slot or is too worn to play. The tile's
// object carries a `CarID` and a button.
#include <string>

#include "data/records/car_records.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class AutoBonusCarSelect : public eng::Component {
 public:
  // What `SetCarStatus` found.
  static constexpr int kInGarage = 0;
  static constexpr int kOutOfDurability = 1;
  static constexpr int kFree = 2;

  // Scene-supplied.
  eng::Ref<eng::ui::Image> imgCar;
  eng::Ref<eng::ui::Text> txtName;
  eng::Ref<eng::GameObject> Stars;  // five star holders, each with its icon as first child
  eng::Ref<eng::GameObject> panelSelected, repairGO, outDuraGo;
  std::string uiGray;  // the material of an unavailable car
  // The owned car shown, set by `initData`.
  RovarkGenericInfor::CarUserDetail carDetail;

  // Picture, name and stars of car type `carID`; with `isAssignCar` the
  // tile's `CarID` takes the type too.
  void SetData(int carID, int star, bool isAssignCar);
  void initData(const RovarkGenericInfor::CarUserDetail& carUser);
  // `initData`, then the star row shows.
  void InitInfor(const RovarkGenericInfor::CarUserDetail& carUser);
  // Picture, name and stars only; `CarID` and `carDetail` keep their values.
  void InitItemCar(int carID, int star) { SetData(carID, star, false); }
  void SetSelectedCar(bool isSelected);
  bool GetCarLockIn() const;
  // 0 in a garage slot, 1 out of durability, 2 free; an unavailable tile is
  // grey and its button off.
  int SetCarStatus(const RovarkGenericInfor::CarUserDetail& carUser);
  // Asks the team lobby to show its out-of-durability popup.
  void EnablePopupOutOfDura();

  // The upper-case name of car type `carID`, "" when the catalogue has none.
  static std::string CarName(int carID);

 private:
  void SetAvailable(bool available);
};
