// The menu's car-model rack and the home car card of UIcontrol.
#include <algorithm>
#include <functional>
#include <string>

#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/routine.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/number_parse.hpp"
#include "menu/cars/car_model_sources.hpp"
#include "menu/cars/home_car_card.hpp"
#include "menu/cars/rotate_car_controller.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "shop/car_infor.hpp"

namespace {

RotateCarController* Showroom(eng::GameObject* model) {
  return model ? model->GetComponent<RotateCarController>() : nullptr;
}

// The stored "KV_activeCar" position, 0 when unreadable or not below `count`.
std::size_t ActiveCarPosition(std::size_t count) {
  const auto stored = eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::activeCar, "0"));
  if (!stored || *stored < 0 || static_cast<std::size_t>(*stored) >= count) return 0;
  return static_cast<std::size_t>(*stored);
}

const std::vector<RovarkGenericInfor::CarUserDetail>* UserCars() { return &MenuData::_menuData->listUserCarsDetails; }

// Waits until the car details component exists, then calls `then` on this menu.
eng::Routine WhenCarInforUp(eng::Ref<UIcontrol> menu, std::function<void(UIcontrol&, CarInfor&)> then) {
  co_await eng::WaitUntil([] { return CarInfor::instance.get() != nullptr; });
  UIcontrol* ui = menu.get();
  CarInfor* details = CarInfor::instance.get();
  if (ui && details) then(*ui, *details);
}

}  // namespace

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
  if (!rack || rack->transform().childCount() == 0) return nullptr;
  if (carID < 1) {
    eng::Log::Warning("no menu car model for car id " + std::to_string(carID));
    return nullptr;
  }
  const int position = (carID - 1) % rack->transform().childCount();
  return &rack->transform().GetChild(position)->gameObject();
}

void UIcontrol::ShowPlayerObject(int carID) {
  eng::GameObject* model = GetPlayerObject(carID);
  if (!model) return;
  shownCarId = carID;
  for (eng::Transform* child : listPlayersObjects->transform().children())
    if (&child->gameObject() != model) child->gameObject().SetActive(false);
  model->SetActive(true);
  if (RotateCarController* showroom = Showroom(model)) {
    showroom->SetCarId(carID);
    const eng::GameObject* camera = secondCamera.get();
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
  SetPlayerObjectSkin(carID, 1, 0);
  SetPlayerObjectLevel(carID, 0);
  CarInfor* details = CarInfor::instance.get();
  if (details) details->FillTextInfor(carID);
  ShowPlayerObject(carID);
  if (const auto* cars = UserCars()) {
    const auto owned = std::find_if(cars->begin(), cars->end(), [carID](const auto& c) { return c.car_id == carID; });
    if (owned != cars->end() && owned->skins && !owned->skins->empty()) {
      const int level = owned->star / 5;
      SetPlayerObjectSkin(carID, owned->skins->front(), level);
      SetPlayerObjectLevel(carID, level);
    }
  }
  if ((details = CarInfor::instance.get())) details->SetNextPrevButton(false);
}

void UIcontrol::ButtonHomeShowCarInfor() {
  const auto* cars = UserCars();
  if (!cars || cars->empty()) return;
  const int carID = (*cars)[ActiveCarPosition(cars->size())].car_id;
  ButtonCarInfor(false);
  StartCoroutine(WhenCarInforUp(this, [carID](UIcontrol& ui, CarInfor&) { ui.ShowCarInfor(carID); }));
}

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
  if (store.garageSlots && store.garageInfo) {
    screen::Show(goCarDura, true);
    durability = home_car_card::ShownDurability(car, *store.garageSlots, *store.garageInfo,
                                                world().clock().realtimeSinceStartup);
  }
  screen::ShowText(txtDura, home_car_card::DurabilityText(durability));
}
