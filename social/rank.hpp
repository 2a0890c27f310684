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

  void Awake() override { _rank = this; }
  void DecodeRankedUsersList(const std::string& rank, int boardType, int boardSeason, int boardRegion,
                             const std::string&) {
    rankedUsers = rank;
    type = boardType;
    season = boardSeason;
    region = boardRegion;
  }
  void DecodeListReward(const std::string& gift) { listReward = gift; }
};
