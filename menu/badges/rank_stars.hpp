#pragma once
// The stars of the rank badge and the count of claimable trophies, worked
// from the store's records alone.
#include <vector>

#include "data/records/progression_records.hpp"

namespace rank_badge {

struct RankStars {
  int stars = 0;                // star slots in use: 3 for rank 1, else 4
  bool fourthSlotShown = true;  // slot 3 (column 1, row 1)
  int lit = 0;                  // slots 0 .. lit - 1 show their lit star
};

// The stars of `rank` for a user holding `pointUser` points. A points span too
// small for the stars gives a step of 0: no star is lit.
RankStars StarsFor(int rank, const RovarkGenericInfor::GameRank& gameRank, int pointUser);

// Trophies not yet claimed whose points are within the season best, or within
// the all-time top while below the fourth rank's minimum. With fewer than four
// ranks only the season-best test applies.
int ClaimableTrophies(const RovarkGenericInfor::CurrentUserTropies& user,
                      const std::vector<RovarkGenericInfor::TrophyDetail>& trophies,
                      const std::vector<RovarkGenericInfor::GameRank>& ranks);

}  // namespace rank_badge
