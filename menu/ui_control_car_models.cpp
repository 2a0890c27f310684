// The menu's car-model rack and the home car card of UIcontrol.
#include <algorithm>
#include <string>

#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "menu/cars/car_model_sources.hpp"
#include "menu/cars/home_car_card.hpp"
#include "menu/cars/rotate_car_controller.hpp"
#include "menu/ui_control.hpp"
#include "menu/when_bound.hpp"
#include "net/netwowk_data.hpp"
#include "shop/store/car_infor.hpp"

namespace {

// Null passes straight through, so the callers can chain GetPlayerObject without testing it: a
// missing rack, an id below 1 or a model without the component all end as "do nothing".
RotateCarController* Showroom(eng::GameObject* model) {
  return model ? model->GetComponent<RotateCarController>() : nullptr;
}

const std::vector<RovarkGenericInfor::CarUserDetail>* UserCars() { return &MenuData::_menuData->listUserCarsDetails; }

}  // namespace

// Children are added in template order because GetPlayerObject finds a model by its child position
// alone. Nothing is cleared first, so a second call appends another set.
void UIcontrol::FillPlayersObjects() {
  eng::GameObject* rack = listPlayersObjects.get();
  const std::vector<eng::Template>* templates = CarModelSources::Get().listCarUI();
  if (!rack || !templates) return;
  for (const eng::Template& model : *templates) {
    if (!model.valid()) {
      eng::Log::Warning("menu car model missing: \"" + model.name + "\"");
      continue;
    }
    world().Instantiate(model, &rack->transform());
  }
}

eng::GameObject* UIcontrol::GetPlayerObject(int carID) const {
  eng::GameObject* rack = listPlayersObjects.get();
  // An empty rack has to leave here, since the child count is the divisor below.
  if (!rack || rack->transform().childCount() == 0) return nullptr;
  if (carID < 1) {
    eng::Log::Warning("no menu car model for car id " + std::to_string(carID));
    return nullptr;
  }
  // With 10 models, car 1 is child 0, car 10 is child 9 and car 11 wraps to child 0. The test
  // above keeps the left operand from going negative.
  const int position = (carID - 1) % rack->transform().childCount();
  return &rack->transform().GetChild(position)->gameObject();
}

void UIcontrol::ShowPlayerObject(int carID) {
  eng::GameObject* model = GetPlayerObject(carID);
  if (!model) return;
  // Set only once a model was found, so a refused id leaves both the shown model and this field as
  // they were. It keeps the requested id, not the wrapped position.
  shownCarId = carID;
  for (eng::Transform* child : listPlayersObjects->transform().children())
    if (&child->gameObject() != model) child->gameObject().SetActive(false);
  model->SetActive(true);
  if (RotateCarController* showroom = Showroom(model)) {
    showroom->SetCarId(carID);
    const eng::GameObject* camera = secondCamera.get();
    // A missing camera counts as inactive; one under a hidden parent does too.
    showroom->SetCarAnimator(camera && camera->activeInHierarchy());
  }
}

void UIcontrol::SetPlayerObjectLevel(int carID, int level) {
  if (RotateCarController* showroom = Showroom(GetPlayerObject(carID))) showroom->SetLevel(level);
}

void UIcontrol::SetPlayerObjectSkin(int carID, int skinID, int level) {
  if (RotateCarController* showroom = Showroom(GetPlayerObject(carID))) showroom->SetSkin(skinID, level);
}

void UIcontrol::ShowCarInfor(int carID) {
  // The plain look goes on first: cars that wrap to the same child share one model, and a car that
  // is not owned or has no skins gets nothing further below.
  SetPlayerObjectSkin(carID, 1, 0);
  SetPlayerObjectLevel(carID, 0);
  CarInfor* details = CarInfor::instance.get();
  if (details) details->FillTextInfor(carID);
  ShowPlayerObject(carID);
  if (const auto* cars = UserCars()) {
    const auto owned = std::find_if(cars->begin(), cars->end(), [carID](const auto& c) { return c.car_id == carID; });
    if (owned != cars->end() && owned->skins && !owned->skins->empty()) {
      // One level per five stars, rounded down: 4 stars give level 0, 12 give level 2.
      const int level = owned->star / 5;
      SetPlayerObjectSkin(carID, owned->skins->front(), level);
      SetPlayerObjectLevel(carID, level);
    }
  }
  // Read again, so that a details component bound during the calls above is reached as well.
  if ((details = CarInfor::instance.get())) details->SetNextPrevButton(false);
}

void UIcontrol::ButtonHomeShowCarInfor() {
  const auto* cars = UserCars();
  if (!cars || cars->empty()) return;
  const int carID = (*cars)[home_car_card::ActiveCarPosition(cars->size())].car_id;
  ButtonCarInfor(false);
  // ButtonCarInfor shows the details screen only after the end of the frame, so filling it has to
  // wait for CarInfor to be bound. The car id is fixed at the click, and the Ref lets the callback
  // notice that the controller has gone.
  StartCoroutine(
      menu_wait::WhenBound<CarInfor>(CarInfor::instance, [self = eng::Ref<UIcontrol>(this), carID](CarInfor&) {
        if (UIcontrol* ui = self.get()) ui->ShowCarInfor(carID);
      }));
}

// Both lists must name the car: the user's own cars and the ids the server gave as playable.
// Without a network object the answer is false.
bool UIcontrol::CheckCarUserOwned(int carID) const {
  const auto* cars = UserCars();
  const NetwowkData* net = NetwowkData::instance_.get();
  if (!cars || !net) return false;
  const bool owned = std::any_of(cars->begin(), cars->end(), [carID](const auto& c) { return c.car_id == carID; });
  const auto& playable = net->listCarIDUsing;
  return owned && std::find(playable.begin(), playable.end(), carID) != playable.end();
}

void UIcontrol::ShowShortCarInfo(const RovarkGenericInfor::CarUserDetail& car) {
  screen::ShowText(txtShortCarId, std::to_string(car.car_id));
  screen::Show(panelShortCarInfo, true);
  screen::ShowText(txtCarPart, home_car_card::PartsText(car.num, car.upgradeNum));
  int durability = car.durability;
  const MenuDataStore& store = *MenuData::_menuData;
  // The stored durability is only the fallback; with both garage lists present the shown value is
  // worked out for the current moment.
  if (store.garageSlots && store.garageInfo) {
    screen::Show(goCarDura, true);
    durability = home_car_card::ShownDurability(car, *store.garageSlots, *store.garageInfo,
                                                world().clock().realtimeSinceStartup);
  }
  screen::ShowText(txtDura, home_car_card::DurabilityText(durability));
}
