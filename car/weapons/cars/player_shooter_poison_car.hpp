#pragma once
// The Poison car: an auto-aimed basic shot, a ground cloud placed with the
// area marker (skill 1), whose point rides the car's aim record to the
// copies, and two straight shots aimed by direction sticks (skills 2 and 3).
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Poison_car : public PlayerShooterCar {
 public:
  PlayerShooter_Poison_car() : PlayerShooterCar(CarSoundLink::Family::Poison, 1) {}

  eng::Ref<eng::GameObject> turret1;

  void FindTarget(int _skill) override;
  void SetDataSkill() override;
  void SetClick(bool isClick) override;
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t type, bool setBool) override;
  void Rpc_OffReg();
  void FixedUpdate() override;

 protected:
  std::vector<eng::Transform*> AimParts() override { return {Turret()}; }
  void WriteExtra(plat::room::SerializeStream& stream) override { stream.SendNext(blSpawnPos2); }
  void ReadExtra(plat::room::SerializeStream& stream) override { blSpawnPos2 = stream.ReceiveNext<eng::Vector3>(); }
  void Shooting(int skillIndex) override;

 private:
  eng::Transform* Turret() const { return turret1 ? &turret1->transform() : nullptr; }
  void SpawnStraight(int skillIndex);
  void SpawnCloud(eng::Vector3 at);
};
