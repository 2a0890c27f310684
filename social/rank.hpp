#pragma once
// The leaderboard screen. Binds `_rank` while it lives; the leaderboard
// flow fills it in.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Rank : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Rank>> _rank;

  std::string rankedUsers, listReward;
  int type = 0, season = 0, region = 0;
  // Seconds after the first board arrived before the boards count as stale.
  float timeReload = 300;

  void Awake() override { _rank = this; }
  void DecodeRankedUsersList(const std::string& rank, int boardType, int boardSeason, int boardRegion,
                             const std::string& currentDate);
  void DecodeListReward(const std::string& gift) { listReward = gift; }
  // When the boards were loaded before and are older than `timeReload`: drops
  // every cached board and the rewards and asks for the team boards again.
  void CheckReload();

 private:
  double loadedAt_ = -1;  // unscaled time of the load; negative: never loaded
};
