#pragma once
// The room a successful "team_joinroom" reply opens. When the reply arrives
// the screens that can start a join offer their room, in this order: the
// invitation list an invitation accepted on it while it shows, then the mode
// choice the number typed on it. The first offer is kept; the menu shell then
// opens that room's lobby (its step comes at reaction_order::kShell).
#include <optional>

#include "engine/core/per_world.hpp"
#include "net/reactions.hpp"

struct JoinedTeamRoom {
  // Order keys on the reply: the kept room is cleared first, then the offers.
  static constexpr int kClear = OSNet::reaction_order::kFirst;
  static constexpr int kInvitation = kClear + 1;
  static constexpr int kTyped = kClear + 2;

  static inline eng::PerWorld<std::optional<int>> room;

  // Kept unless a room is already kept; no room and -1 offer nothing.
  static void Offer(std::optional<int> offered) {
    if (!room->has_value() && offered && *offered != -1) room = offered;
  }
};
