#pragma once
// The driving part of a player's car; its presence marks a car as a
// player's. The car's driving fills in the rest.
#include "engine/core/world.hpp"

class PlayerController : public eng::Component {
 public:
  bool isDead = false;
  // The current driving speed; 0 stops the car until the controller sets it again.
  float speed = 0;
};
