#pragma once
// The Rocket car: an auto-aimed gun (basic attack), a ground-area rocket
// placed with the area marker and announced by four launcher flashes
// (skill 1), a recoil shot that throws the car against the turret's aim
// (skill 2) and a missile (skill 3). The frame plays the gun, the area and
// the missile by their controls; the car adds the recoil shot and its flashes.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Rocket_car : public PlayerShooterCar {
 public:
  PlayerShooter_Rocket_car() : PlayerShooterCar("Rocket") {}

  eng::Ref<eng::GameObject> turret1, turret2;
  eng::Ref<eng::GameObject> flashGun2_1, flashGun2_2, flashGun2_3, flashGun2_4, flashGun2_5, flashGun2_6, flashGun3;

  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  // The area marker hidden, the aimed skill forgotten (owner, local).
  void Rpc_OffRe() { HideAreaPreview(); }

 protected:
  eng::Transform* AimTurret() const override { return turret1 ? &turret1->transform() : nullptr; }
  void AfterShot(int index, std::int32_t control) override;

 private:
  void SpawnBullet3(int skillIndex);
  void StopSpawnBullet3();
  eng::Routine IEHoldSpeed(float timer);
  eng::Routine IEFlashGunOnOffAttack2();
  eng::Routine IEFlashGunOnOffAttack3();
};
