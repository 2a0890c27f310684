#pragma once
// What the match manager reads of the connection manager: the own team and
// the playable cars live on its object, which may be absent.
#include <algorithm>
#include <vector>

#include "net/netwowk_data.hpp"

namespace game_manager {

inline int OwnTeamID() {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net ? net->teamID : 0;
}

inline bool IsPlayableCar(int carID) {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net && std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), carID) != net->listCarIDUsing.end();
}

inline const std::vector<int>& PlayableCars() {
  static const std::vector<int> kNone;
  const NetwowkData* net = NetwowkData::instance_.get();
  return net ? net->listCarIDUsing : kNone;
}

}  // namespace game_manager
