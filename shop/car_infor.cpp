/*
 * Runs the car-detail panel's two reactions: a successful upgrade reply plays the effect and shows
 * the upgraded car, and the demo button hands the shown car to the launcher.
 */
#include "shop/car_infor.hpp"

#include <algorithm>
#include <string>

#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "match/launcher.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

void CarInfor::Awake() {
  instance = this;
  // An upgraded car (the store holds it first) plays the effect; the panel
  // shows it while the user holds any car.
  OSNet::Reactions<OSNet::SCUpgrade>::Subscribe(*this, [](CarInfor& self, OSNet::SCUpgrade& m) {
    if (m.status != 1) return;
    auto node = jr::Parse(m.car);
    if (!node || !jr::IsObject(*node)) return;
    self.PlayUpgradeAnimation();
    // The effect plays for each valid reply, but the shown id changes only when the store lists a
    // car.
    if (MenuData::_menuData && !MenuData::_menuData->listUserCarsDetails.empty())
      self.UpdateCar(OSNet::SCGarage::CarOf(*node).car_id);
  });
}

void CarInfor::ButtonDemoClicked() {
  const NetwowkData* net = NetwowkData::instance_.get();
  // Without the connection's data no car counts as playable, so the demo is refused.
  const bool playable =
      net && std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), carID) != net->listCarIDUsing.end();
  if (!playable) {
    eng::Log::Info("demo: car " + std::to_string(carID) + " is not playable");
    return;
  }
  Launcher* launcher = Launcher::_launcher.get();
  if (!launcher) {
    eng::Log::Warning("demo: the menu has no launcher");
    return;
  }
  Launcher::carID = carID;
  launcher->StartDemoGame();
}
