#pragma once
// Team-battle statistics of the room's players, kept for the whole battle:
// the ids of users who left and one statistics record per player.
#include <string>
#include <vector>

#include "data/records/match_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class PlayerData : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<PlayerData>> instance;

  std::vector<std::string> lstUidLeaveRoom;
  std::vector<PlayerStatistics> listPlayerDT;
  bool isEndGame = false;  // the team battle has ended

  void Awake() override { instance = this; }
};
