/*
 * Keeps the last leaderboard reply as raw text and requests a new one once the data is older than
 * `timeReload`.
 */
#include "social/rank.hpp"

#include "net/netwowk_data.hpp"

void Rank::DecodeRankedUsersList(const std::string& rank, int boardType, int boardSeason, int boardRegion,
                                 const std::string&) {
  rankedUsers = rank;
  type = boardType;
  season = boardSeason;
  region = boardRegion;
  if (loadedAt_ < 0) loadedAt_ = world().clock().unscaledTime;
}

void Rank::CheckReload() {
  const double now = world().clock().unscaledTime;
  if (loadedAt_ < 0 || now - loadedAt_ <= timeReload) return;
  rankedUsers.clear();
  listReward.clear();
  type = season = region = 0;
  // Restarting the clock here keeps further calls from repeating the request for another 300
  // seconds.
  loadedAt_ = now;
  if (NetwowkData* net = NetwowkData::instance_.get()) net->RequestRanksInfor(2, 1, 1);
}
