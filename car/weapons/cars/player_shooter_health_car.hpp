#pragma once
// The Health car: an auto-aimed basic shot, a defence buff (skill 1), speed
// and an immediate heal around the car (skill 2), and an aimed shot (skill
// 3). The buffs apply on the owner; their effects show on every client.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Health_car : public PlayerShooterCar {
 public:
  PlayerShooter_Health_car() : PlayerShooterCar("Health") {}

  eng::Ref<eng::GameObject> turret, flashGun2, flashGun3, muzzleGun;

  void Start() override;
  void FindTarget(int _skill) override;
  void SetDataSkill() override;
  void SetClick(bool isClick) override;
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t attack, bool setBool) override;
  void FixedUpdate() override;

  static constexpr float kHealShown = 0.5f;  // after the first 0.05 s

  // Skill 2's heal: `share` of the maximum health, truncated.
  static int HealOf(float share, int maxHealth);

 protected:
  std::vector<eng::Transform*> AimParts() override { return {Turret()}; }
  void Shooting(int skillIndex) override;

 private:
  eng::Transform* Turret() const { return turret ? &turret->transform() : nullptr; }
  void SpawnBullet3(int skillIndex);
  eng::Routine IEShowRegionShooter1_2(eng::Ref<eng::GameObject> flashGun, std::int16_t skillIndex);
  eng::Routine WaitGetRange();
  eng::Routine WaitToSetRegion();
};
