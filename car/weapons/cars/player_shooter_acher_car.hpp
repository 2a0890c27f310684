#pragma once
// The Acher car: an auto-aimed basic shot, two joystick-aimed arrows (skills
// 1 and 3, from one spawn point) and the killing gun (skill 2), which raises
// the basic shot's damage for a while on every client's copy.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Acher_car : public PlayerShooterCar {
 public:
  PlayerShooter_Acher_car() : PlayerShooterCar("Acher") {}

  eng::Ref<eng::GameObject> turret1;
  eng::Ref<eng::GameObject> KillingGun;

  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t attack, bool setBool) override;
  void FixedUpdate() override;

  static constexpr float kGunDefault = 3;  // seconds the gun shows when its time is 0

 protected:
  eng::Transform* AimTurret() const override { return turret1 ? &turret1->transform() : nullptr; }
  void Shooting(int skillIndex) override;

 private:
  eng::Transform* Turret() const { return AimTurret(); }
  void AttackSk13(const char* nameAnim, int skillIndex, bool isClick, bool canSpanwBullet);
  void SpawnBullet23(int skillIndex, const char* nameAnim);
  void AttackSk2();
  eng::Routine IEActiveKillingGun();
};
