#pragma once
// The Panther car: a basic attack of two homing missiles (only the first
// deals damage), two ground areas placed with the area marker (skills 1 and
// 3) and a dash (skill 2) that turns the car to the aim and drives it forward
// behind a push projectile with its driving locked. A tapped dash points the
// car straight away from the nearest enemy.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Panther_car : public PlayerShooterCar {
 public:
  PlayerShooter_Panther_car() : PlayerShooterCar("Panther") {}

  eng::Ref<eng::GameObject> turret1, turret2, positionSpawnSkill0_2;

  // The dash's seconds per push range.
  static constexpr float kPushRangePerSecond = 15;

  void Awake() override;
  void FindTarget(int _skill) override;
  void SetClick(bool isClick) override;
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t attack, bool setBool) override;
  void Rpc_OnReg(std::int16_t skillIndex, bool isActive);
  void FixedUpdate() override;

  bool dashing() const { return isAttack2; }

 protected:
  eng::Transform* AimTurret() const override { return turret1 ? &turret1->transform() : nullptr; }
  void WriteExtra(plat::room::SerializeStream& stream) override { stream.SendNext(blSpawnPos2); }
  void ReadExtra(plat::room::SerializeStream& stream) override { blSpawnPos2 = stream.ReceiveNext<eng::Vector3>(); }
  void Shooting(int skillIndex) override;

 private:
  eng::Transform* Turret() const { return AimTurret(); }
  void OnRegReceived(std::int16_t skillIndex, bool isActive, const plat::room::MessageInfo& info);
  void CastDash(bool isClick, bool canSpanwBullet);
  void TurnAway();
  void SpawnBullet3();
  void HoldSpeed(float seconds);
  void FireMissile(eng::Transform* from, eng::GameObject* target, eng::Vector3 aim, bool hasDame);
  eng::Routine IEShootingNextFrame(int skillIndex);
  eng::Routine IEHoldSpeed(float seconds);
  eng::Routine IEPush(int skillIndex);
  eng::Routine IEEndShot();

  bool isCollision = false;
  bool isAttack2 = false;
  eng::RoutineHandle hideControll;
  eng::Vector3 directionPush;
};
