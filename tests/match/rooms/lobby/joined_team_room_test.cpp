// The lobby built alone: the room a "team_joinroom" reply opens is the first
// real offer; no room and -1 offer nothing.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/world.hpp"
#include "match/lobby/joined_team_room.hpp"

namespace joined_team_room_test {

TEST(JoinedTeamRoom, TheFirstRealOfferIsKept) {
  struct Case {
    std::vector<std::optional<int>> offers;
    std::optional<int> kept;
  };
  const Case cases[] = {
      {{}, std::nullopt}, {{std::nullopt, -1}, std::nullopt}, {{-1, 12}, 12}, {{7, 12}, 7}, {{std::nullopt, 0, 5}, 0},
  };
  for (const Case& c : cases) {
    eng::World world;
    for (const std::optional<int>& offer : c.offers) JoinedTeamRoom::Offer(offer);
    EXPECT_EQ(*JoinedTeamRoom::room, c.kept);
  }
}

}  // namespace joined_team_room_test
