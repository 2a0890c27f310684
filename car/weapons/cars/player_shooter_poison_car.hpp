#pragma once
// The Poison car: an auto-aimed basic shot, a ground cloud placed with the
// area marker (skill 1), whose point rides the car's aim record to the
// copies, and two straight shots aimed by direction sticks (skills 2 and 3).
// The frame plays every cast by its control; the car adds its turret.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Poison_car : public PlayerShooterCar {
 public:
  PlayerShooter_Poison_car() : PlayerShooterCar("Poison") {}

  eng::Ref<eng::GameObject> turret1;

  // The area marker hidden (owner, local); the aimed skill stays.
  void Rpc_OffReg() { HideAreaPreview(); }

 protected:
  eng::Transform* AimTurret() const override { return turret1 ? &turret1->transform() : nullptr; }
};
