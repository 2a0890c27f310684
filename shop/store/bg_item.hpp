#pragma once
// The car-collection screen: a grid of car cards, the owned cars first (in
// the store's order or sorted by stars or by newest) and then the catalogue
// cars not owned, under a car-class filter. Tapping a card fills the car
// detail panel and shows the car's model; an owned, playable car becomes the
// active car. Binds `instance` while it lives.
#include <string>
#include <vector>

#include "data/records/car_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class BGItem : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<BGItem>> instance;

  // Scene-supplied.
  eng::Ref<eng::GameObject> tapCarInfor, carsListParent, listFilterButtonsParent, imgBackGround;
  eng::Template itemCarsParentPrefab, itemCarPrefab;
  eng::Ref<eng::ui::Text> txtStars, txtNewest;
  eng::Color colorNormal{1, 1, 1, 127 / 255.0f};
  eng::Color colorPress{1, 1, 1, 1};

  // State.
  int value = 0;
  int rowItemsNumber = 5;
  std::vector<RovarkGenericInfor::GenericCarDescription> listGenericCars;
  std::vector<RovarkGenericInfor::CarUserDetail> listUserCars;
  std::vector<int> listCarsIDsToShow;
  std::vector<RovarkGenericInfor::GarageSlot> garageSlots;
  int filterIndex = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ButtonFilterClicked(int iClassFilter);
  void ButtonSortClicked(int iSorter);
  // The click of a card (its object is the pressed one).
  void CarSelected(eng::GameObject* card);
  void ShowCarInfor(int carID);
  void ButtonNextCar();
  void ButtonPreCar();
  // Forgets the shown ids and rebuilds with filter 0.
  void FillUserInfor();
  void ButtonPress();

 private:
  void BuildGrid();
  // Stores the position in the store's owned list of a playable owned car.
  void StoreActiveCar(int carID);
  void Step(int to);
  bool built_ = false;
};

// A marker of the selected card; no fields, no behaviour.
class BGSellected : public eng::Component {};

// One card of the collection.
class CarItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgCar, imgDisable, imgDura;
  eng::Ref<eng::ui::Text> txtCarName, txtCarNumberUserOwn;
  eng::Ref<eng::GameObject> tfStars, goFull, goNotFull, blinkGo, arrowGo, repairGo;
  std::vector<eng::Color> listTxtColors;

  int carID = 0;
  bool hasCarUser = false;
  RovarkGenericInfor::CarUserDetail carUser;
  bool isOwner = false;

  void Awake() override;
  void SetCarID(int carID);
  // `slot`: the garage slot holding the car, or null.
  void InitUserInfor(const RovarkGenericInfor::CarUserDetail& carUser, bool isActive,
                     const RovarkGenericInfor::GarageSlot* slot);
  // The card's button: the collection shows this card's car.
  void ButtonClicked();
};

// Shows the first `star` stars on five holders (child 0 of each its image):
// 1 to 5 silver, 6 to 10 gold over the same holders.
void ShowStars(eng::GameObject* holders, int star);
// A colour as eight upper-case hexadecimal digits (red, green, blue, alpha).
std::string HexRgba(const eng::Color& colour);
