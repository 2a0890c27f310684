#pragma once
// The Lightning car: spark shots (the basic attack and skill 3) whose bolt
// runs from the muzzle to the projectile while it flies, a straight shot
// (skill 1), and the aura (skill 2), which lengthens the basic attack's
// range by 2 range units for its time on every client's copy.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Lighning_car : public PlayerShooterCar {
 public:
  PlayerShooter_Lighning_car() : PlayerShooterCar("Lightning") {}

  eng::Ref<eng::GameObject> turret1, sparkElectricity, lightningAttack;

  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;

  static constexpr float kAuraRange = 2;       // range units the aura adds to the basic attack
  static constexpr float kSparkLinger = 0.1f;  // the bolt's time after its projectile is gone

 protected:
  eng::Transform* AimTurret() const override { return turret1 ? &turret1->transform() : nullptr; }
  void Shooting(int skillIndex) override;

 private:
  eng::Transform* Turret() const { return AimTurret(); }
  void SpawnBullet1(eng::GameObject* source, const char* nameAnim, int skillIndex, eng::Transform* spawn,
                    float addRange);
  void SpawnBullet2(int skillIndex);
  void SpawnBullet4(int skillIndex);
  eng::Routine UpdateBullet1(eng::Ref<eng::GameObject> projectile);
  eng::Routine IEWaitToHideLightningAttack();
  float AddRangeOf(int skillIndex) const;
};
