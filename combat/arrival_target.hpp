#pragma once
// One target of the tutorial: a trigger area that stops the player's car
// driving into it and tells the tutorial which target was reached. Bots,
// projectiles and scenery entering it change nothing.
#include <cstdint>

#include "engine/core/world.hpp"
#include "engine/physics/physics_listener.hpp"

class ArrivalTarget : public eng::Component, public eng::PhysicsListener {
 public:
  std::int32_t TargetID = 0;

  void OnTriggerEnter(eng::Collider& other) override;
};
