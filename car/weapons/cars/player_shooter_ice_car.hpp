#pragma once
// The Ice car: an auto-aimed basic shot, two straight shots aimed by
// direction sticks (skills 1 and 2) and a ground area placed with the area
// marker (skill 3), whose point rides the car's aim record to the copies.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Ice_car : public PlayerShooterCar {
 public:
  PlayerShooter_Ice_car() : PlayerShooterCar(CarSoundLink::Family::Ice, 3) {}

  eng::Ref<eng::GameObject> turret1, turret2, flashGun1, flashGun3_1, flashGun3_2, flashGun3_3;

  void FindTarget(int _skill) override;
  void SetDataSkill() override;
  void SetClick(bool isClick) override;
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t attack, bool setBool) override;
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
  void SpawnStraight(int skillIndex);
  void SpawnArea(eng::Vector3 at);
  eng::Routine IEFlashGunOnOff1_2();
  eng::Routine IEFlashGunOnOffAttack4();
};
