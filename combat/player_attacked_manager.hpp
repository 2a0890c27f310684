#pragma once
// The damage manager of a car. This holds the battle-reward values that the
// end-of-battle replies write for the end screens; the combat flow fills in
// the rest.
#include <cstdint>

#include "engine/core/world.hpp"

class PlayerAttackedManager : public eng::Component {
 public:
  // Coin and gem amounts are 64-bit, as the wallet's are.
  std::int64_t coinUser = 0;    // the user's coin total
  std::int64_t gemUser = 0;     // the user's gem total
  std::int64_t respawnGem = 0;  // gem price of a respawn (free-for-all)
  std::int64_t gifCoin = 0;     // coins won in the battle
  int typeBox = 0;
};
