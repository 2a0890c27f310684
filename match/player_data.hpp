#pragma once
// Team-battle statistics of the room's players, kept for the whole battle:
// the ids of users who left and one statistics record per player.
#include <string>
#include <vector>

#include "engine/core/world.hpp"

struct PlayerStatistics {
  std::string uid;
  int teamId = 0;
  int kill = 0;
  int dead = 0;
  int support = 0;
  int score = 0;
  int bestCarIndex = 0;
};

class PlayerData : public eng::Component {
 public:
  static inline thread_local eng::Ref<PlayerData> instance;

  std::vector<std::string> lstUidLeaveRoom;
  std::vector<PlayerStatistics> listPlayerDT;

  void Awake() override { instance = this; }
};
