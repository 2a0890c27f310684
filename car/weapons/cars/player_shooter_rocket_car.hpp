#pragma once
// The Rocket car: an auto-aimed gun (basic attack), a ground-area rocket
// placed with the area marker and announced by four launcher flashes
// (skill 1), a recoil shot that throws the car against the turret's aim
// (skill 2) and a missile (skill 3).
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Rocket_car : public PlayerShooterCar {
 public:
  PlayerShooter_Rocket_car() : PlayerShooterCar("Rocket") {}

  eng::Ref<eng::GameObject> turret1, turret2;
  eng::Ref<eng::GameObject> flashGun2_1, flashGun2_2, flashGun2_3, flashGun2_4, flashGun2_5, flashGun2_6, flashGun3;

  void FindTarget(int _skill) override;
  void SetDataSkill() override;
  void SetClick(bool isClick) override;
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t type, bool setBool) override;
  void Rpc_OffRe();
  void FixedUpdate() override;

 protected:
  std::vector<eng::Transform*> AimParts() override { return {Turret()}; }
  void WriteExtra(plat::room::SerializeStream& stream) override { stream.SendNext(blSpawnPos2); }
  void ReadExtra(plat::room::SerializeStream& stream) override { blSpawnPos2 = stream.ReceiveNext<eng::Vector3>(); }
  void Shooting(int skillIndex) override;
  void HideAreaPreview() override { Rpc_OffRe(); }

 private:
  eng::Transform* Turret() const { return turret1 ? &turret1->transform() : nullptr; }
  void FireArea(eng::Vector3 at);
  void SpawnBullet3(int skillIndex);
  void SpawnBullet4(int skillIndex);
  void StopSpawnBullet3();
  eng::Routine IEHoldSpeed(float timer);
  eng::Routine IEFlashGunOnOffAttack2();
  eng::Routine IEFlashGunOnOffAttack3();
};
