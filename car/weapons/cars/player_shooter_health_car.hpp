#pragma once
// The Health car: an auto-aimed basic shot, a defence buff (skill 1), speed
// and an immediate heal around the car (skill 2), and an aimed shot (skill
// 3). The buffs apply on the owner; their effects show on every client. The
// frame plays the two shots, the sticks and the heal's ring by their
// controls; the car adds the buffs.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Health_car : public PlayerShooterCar {
 public:
  PlayerShooter_Health_car() : PlayerShooterCar("Health") {}

  eng::Ref<eng::GameObject> turret, flashGun2, flashGun3, muzzleGun;

  void Start() override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;

  static constexpr float kHealShown = 0.5f;  // after the first 0.05 s

  // Skill 2's heal: `share` of the maximum health, truncated.
  static int HealOf(float share, int maxHealth);

 protected:
  eng::Transform* AimTurret() const override { return turret ? &turret->transform() : nullptr; }
  void AfterShot(int, std::int32_t) override;

 private:
  eng::Routine IEShowRegionShooter1_2(eng::Ref<eng::GameObject> flashGun, std::int16_t skillIndex);
  eng::Routine WaitGetRange();
};
