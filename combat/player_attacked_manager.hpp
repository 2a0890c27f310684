#pragma once
// The damage manager of a car. This holds the battle-reward values that the
// end-of-battle replies write for the end screens; the combat flow fills in
// the rest.
#include "engine/core/world.hpp"

class PlayerAttackedManager : public eng::Component {
 public:
  int coinUser = 0;
  int gemUser = 0;
  int respawnGem = 0;
  int gifCoin = 0;
  int typeBox = 0;
};
