#pragma once
// The trophy road as data: one node per point from 0 to one past the start of
// the last rank (and on to one past the last trophy when trophies lie
// further). Node k describes point k with its bar, reward card and claim
// button, and point k - 1 with its star or medal (the carried values).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/records/progression_records.hpp"
#include "engine/text/time_span.hpp"

struct TrophyNode {
  int point = 0;
  std::optional<std::size_t> trophy;  // position in the walked trophy list
  bool isClaimed = false;
  // The star or medal, describing the point before.
  int medalId = 0;
  std::string medalType;
  bool isReach = false, isCurReach = false;
  // This point: a rank medal sits here; its card is reachable; its bar.
  bool isMedal = false;
  bool reachable = false;
  int barState = 0;  // 0 within the current points, 1 above the top points, 2 between
  bool last = false;
  bool hidden = false;  // node 0 has no star or medal
};

struct TrophyRoad {
  std::vector<TrophyNode> nodes;
  std::vector<RovarkGenericInfor::TrophyDetail> trophies;  // in ascending point order
  int countItem = 0;
};

// The most nodes a road holds; a ladder or trophy further out is cut there.
inline constexpr int kMaxTrophyNodes = 5000;

// The road for the ladder `ranks`, the trophies and the player's standing;
// empty without ranks. Ranks and trophies are walked in ascending point order.
TrophyRoad BuildTrophyRoad(std::vector<RovarkGenericInfor::GameRank> ranks,
                           std::vector<RovarkGenericInfor::TrophyDetail> trophies,
                           const RovarkGenericInfor::CurrentUserTropies& user);

// The initial horizontal scroll position (0 left end, 1 right end).
float TrophyScrollPosition(int countItem, int currentPoint);

// The season's time left as the trophy tab writes it: the days, the hours
// (0 to 23) and the minutes (0 to 59), each followed by "D ", "H " or "M "
// and only when above 0.
std::string TrophySeasonText(const eng::text::TimeSpan& left);
