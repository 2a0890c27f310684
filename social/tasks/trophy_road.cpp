/*
 * Turns the rank ladder, the trophies and the player's points into the list of nodes that the road
 * view draws. BuildTrophyRoad walks the points upward in two passes, first over the ladder and
 * then over trophies that lie beyond it, and both append through the same addNode. The cursors `t`
 * and `r` move only forward, which is why both lists are sorted first. The medal and reach values
 * are carried from one point to the next, so they must be updated after the node that reads them
 * is made.
 */
#include "social/tasks/trophy_road.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace R = RovarkGenericInfor;

namespace {

// The medal text of rank number `rankNumber` (1-based; 0, before the first
// rank, counts as the first) at point p: the divisions left in ranks 3 to 6,
// "7" in rank 7, kept from the point before above it; empty for ranks 1 and
// 2 and for a rank whose divisions or step are 0.
void CarryMedalType(const std::vector<R::GameRank>& ranks, int rankNumber, int p, std::string& medalType) {
  if (rankNumber > 7) return;
  if (rankNumber == 7) {
    medalType = "7";
    return;
  }
  // The clamp needs at least one rank, because size() - 1 would wrap on an empty list;
  // BuildTrophyRoad returns before calling this without ranks.
  const std::size_t at = rankNumber <= 0 ? 0 : std::min<std::size_t>(std::size_t(rankNumber) - 1, ranks.size() - 1);
  const R::GameRank& g = ranks[at];
  const long long span = static_cast<long long>(g.maxPoint) + 1 - g.minPoint;
  // A rank from 11 to 25 spans 15 points and has 3 divisions of 5. Points 11 to 15 then give "3",
  // 16 to 20 "2" and 21 to 25 "1".
  const long long divisions = g.minPoint >= 1 ? span / 5 : span - 1;
  const long long step = g.minPoint > 0 ? 5 : divisions;
  if (rankNumber <= 2 || divisions == 0 || step == 0) {
    medalType.clear();
    return;
  }
  medalType = std::to_string(divisions - (static_cast<long long>(p) - g.minPoint) / step);
}

bool MultipleOfFive(long long value) { return value % 5 == 0; }

}  // namespace

TrophyRoad BuildTrophyRoad(std::vector<R::GameRank> ranks, std::vector<R::TrophyDetail> trophies,
                           const R::CurrentUserTropies& user) {
  TrophyRoad road;
  if (ranks.empty()) return road;
  const auto byPoint = [](const auto& a, const auto& b) { return a.minPoint < b.minPoint; };
  std::stable_sort(ranks.begin(), ranks.end(), byPoint);
  std::stable_sort(trophies.begin(), trophies.end(), byPoint);
  road.trophies = trophies;

  // A copy, because addNode removes the ids it has matched.
  std::vector<int> claimed = user.listClaimedId.value_or(std::vector<int>{});
  const std::size_t rankCount = ranks.size();
  // The walk ends one past this point and starts at 0, so a cap of 4998 gives nodes 0 to 4999,
  // which is 5000 in all.
  const int lastStart = std::min(ranks.back().minPoint, kMaxTrophyNodes - 2);
  if (ranks.back().minPoint > lastStart) eng::Log::Warning("trophy road: the ladder is cut at its node limit");
  // The fourth rank's start bounds the early ranks; with fewer ranks there are none.
  const std::optional<int> fourthStart = rankCount > 3 ? std::optional<int>(ranks[3].minPoint) : std::nullopt;

  std::size_t t = 0, r = 0;
  int medalId = 0;
  std::string medalType;
  bool isReach = false, isCurReach = false;

  // One node at point p: `medal` tells whether a medal sits there,
  // `reachable` whether its card may be claimed.
  const auto addNode = [&](int p, bool medal, auto reachableAt, int lastPoint) {
    TrophyNode node;
    node.point = p;
    if (t < trophies.size() && trophies[t].minPoint == p) node.trophy = t++;
    if (node.trophy) {
      const auto found = std::find(claimed.begin(), claimed.end(), trophies[*node.trophy].id);
      if (found != claimed.end()) {
        claimed.erase(found);  // one claimed id marks one node
        node.isClaimed = true;
      }
    }
    // These four still describe point p - 1. With 10 current points, node 11 is the one that gets
    // isCurReach, and so draws the enlarged star or medal of point 10.
    node.medalId = medalId;
    node.medalType = medalType;
    node.isReach = isReach;
    node.isCurReach = isCurReach;
    node.isMedal = medal;
    isReach = p <= user.currentPoint;
    isCurReach = p == user.currentPoint;
    if (node.trophy) node.reachable = reachableAt(p);
    // With 12 current and 15 top points, point 12 gives 0, points 13 to 15 give 2 and point 16
    // gives 1.
    node.barState = p <= user.currentPoint ? 0 : (p > user.topPoint ? 1 : 2);
    // Checked after this node took its trophy; while trophies remain, the end of the ladder is not
    // the end of the road.
    node.last = p == lastPoint && t >= trophies.size();
    node.hidden = p == 0;
    road.nodes.push_back(std::move(node));
  };

  for (int p = 0; p <= lastStart + 1; ++p) {
    bool medal = false;
    if (r < rankCount) {
      if (p == ranks[r].minPoint) {
        medal = true;
        ++r;
      } else if (r >= 3) {  // from the third rank on: every 5 points
        // `r` already counts the ranks begun, so r - 1 is the current one. If it starts at 20,
        // medals sit at 25, 30 and so on until the next rank starts.
        medal = MultipleOfFive(static_cast<long long>(p) - ranks[r - 1].minPoint);
      }
    }
    const int rankNumber = static_cast<int>(r);
    addNode(
        p, medal,
        [&](int point) {
          // Before the fourth rank's start, the top points also open a card. With that start at
          // 30, a top of 20 and a current maximum of 15, point 18 is reachable.
          return point <= user.currentMaxPoint || (fourthStart && point < *fourthStart && point <= user.topPoint);
        },
        lastStart + 1);
    // Set after addNode, so the medal at this point is drawn by the next node.
    medalId = medal ? rankNumber : 0;
    CarryMedalType(ranks, rankNumber, p, medalType);
  }
  road.countItem = lastStart + 2;

  if (t < trophies.size()) {
    const int lastTrophy = std::min(trophies.back().minPoint, kMaxTrophyNodes - 2);
    if (trophies.back().minPoint > lastTrophy) eng::Log::Warning("trophy road: the trophies are cut at the node limit");
    road.countItem = lastTrophy + 2;
    const R::GameRank& g = ranks[r == 0 ? 0 : r - 1];
    for (int p = lastStart + 2; lastTrophy > lastStart && p <= lastTrophy + 1; ++p) {
      const bool medal = MultipleOfFive(static_cast<long long>(p) - g.minPoint);
      addNode(
          p, medal, [&](int point) { return point <= user.currentMaxPoint; }, lastTrophy + 1);
      medalId = medal ? static_cast<int>(r) : 0;
      // Counts down from 7 every 5 points after the last rank's start. If that is 100, point 105
      // gives "6", point 130 gives "1", and from 135 on the text is empty.
      const long long k = 7 - (static_cast<long long>(p) - g.minPoint) / 5;
      medalType = k >= 1 ? std::to_string(k) : std::string();
    }
  }
  return road;
}

float TrophyScrollPosition(int countItem, int currentPoint) {
  // Also keeps the divisor below at 1 or more.
  if (countItem < 7) return 1.0f;
  // With 106 items and 52 current points this is 50 / 100, the middle of the road.
  const double position = (1.0 / (countItem - 6)) * (static_cast<double>(currentPoint) - 2);
  return static_cast<float>(std::clamp(position, 0.0, 1.0));
}

std::string TrophySeasonText(const eng::text::TimeSpan& left) {
  std::string text;
  if (left.Days() > 0) text += std::to_string(left.Days()) + "D ";
  if (left.Hours() > 0) text += std::to_string(left.Hours()) + "H ";
  if (left.Minutes() > 0) text += std::to_string(left.Minutes()) + "M ";
  return text;
}
