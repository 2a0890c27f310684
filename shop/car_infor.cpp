#include "shop/car_infor.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "match/launcher.hpp"
#include "net/netwowk_data.hpp"

void CarInfor::ButtonDemoClicked() {
  const NetwowkData* net = NetwowkData::instance_.get();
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
