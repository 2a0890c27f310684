#pragma once
// The buffs a pickup hands to the car that drives through it, on the car's
// damage manager. Each acts only on the client that owns the car; the other
// clients see the result through the car's state.
#include "engine/core/game_object.hpp"

class PickupBuffs {
 public:
  virtual ~PickupBuffs() = default;
  // 30 % of the maximum hit points healed.
  virtual void HealthBuff(eng::GameObject& item) = 0;
  // +20 % speed for 15 s.
  virtual void SpeedBuff(eng::GameObject& item) = 0;
  // +1.0 damage factor on the basic attack for 15 s.
  virtual void DamageBuff() = 0;
  // A shield of 20 % of the maximum hit points for 20 s.
  virtual void DefBuff() = 0;
  // +10 % maximum hit points and +0.1 damage factor on every skill for 20 s.
  virtual void PowerUpBuff() = 0;
};
