#pragma once
// The Ice car: an auto-aimed basic shot, two straight shots aimed by
// direction sticks (skills 1 and 2) and a ground area placed with the area
// marker (skill 3), whose point rides the car's aim record to the copies.
// The frame plays every cast by its control; the car adds its turret and
// its muzzle flashes.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Ice_car : public PlayerShooterCar {
 public:
  PlayerShooter_Ice_car() : PlayerShooterCar("Ice") {}

  eng::Ref<eng::GameObject> turret1, turret2, flashGun1, flashGun3_1, flashGun3_2, flashGun3_3;

  // The area marker hidden, the aimed skill forgotten (owner, local).
  void Rpc_OffRe() { HideAreaPreview(); }

 protected:
  eng::Transform* AimTurret() const override { return turret1 ? &turret1->transform() : nullptr; }
  void AfterShot(int index, std::int32_t control) override;

 private:
  eng::Routine IEFlashGunOnOff1_2();
  eng::Routine IEFlashGunOnOffAttack4();
};
