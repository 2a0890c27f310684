/*
 * Works out, from the arguments alone, how many star slots a rank uses and lights, and how many
 * unclaimed trophies a user has earned.
 */
#include "menu/badges/rank_stars.hpp"

#include <algorithm>
#include <cstdint>

namespace rank_badge {

RankStars StarsFor(int rank, const RovarkGenericInfor::GameRank& gameRank, int pointUser) {
  RankStars shown;
  shown.stars = rank == 1 ? 3 : 4;
  shown.fourthSlotShown = rank != 1;
  // 64-bit: the points come from the server.
  const std::int64_t span = std::int64_t(gameRank.maxPoint) - gameRank.minPoint + 1;
  // Dividing by one more than the star count lights the last star before the rank ends: points 100
  // to 599 with 4 stars give a step of 100, so 350 points light 2 and 500 light all 4.
  const std::int64_t step = span / (shown.stars + 1);
  if (step <= 0) return shown;
  const std::int64_t lit = (std::int64_t(pointUser) - gameRank.minPoint) / step;
  shown.lit = static_cast<int>(std::clamp<std::int64_t>(lit, 0, shown.stars));
  return shown;
}

int ClaimableTrophies(const RovarkGenericInfor::CurrentUserTropies& user,
                      const std::vector<RovarkGenericInfor::TrophyDetail>& trophies,
                      const std::vector<RovarkGenericInfor::GameRank>& ranks) {
  const int top = user.topPoint;
  const int best = user.currentMaxPoint;
  const bool hasLimit = ranks.size() > 3;
  const int limit = hasLimit ? ranks[3].minPoint : 0;
  const std::vector<int> none;
  const std::vector<int>& claimed = user.listClaimedId ? *user.listClaimedId : none;
  int count = 0;
  for (const auto& trophy : trophies) {
    if (std::find(claimed.begin(), claimed.end(), trophy.id) != claimed.end()) continue;
    const int p = trophy.minPoint;
    // With best 300, top 900 and limit 700, a trophy at 650 counts and one at 800 does not.
    if (p <= best || (hasLimit && p <= top && p < limit)) ++count;
  }
  return count;
}

}  // namespace rank_badge
