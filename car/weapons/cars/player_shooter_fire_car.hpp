#pragma once
// The Fire car: an auto-aimed basic shot, the flamethrower (skill 1) held
// while its stick is down and switched on and off on every client through
// the server, the red gun (skill 2) that raises the basic shot's damage, and
// an aimed shot (skill 3).
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Fire_car : public PlayerShooterCar {
 public:
  PlayerShooter_Fire_car() : PlayerShooterCar("Fire") {}

  eng::Ref<eng::GameObject> turret, fire_Gun, red_Gun, flashGun0;
  std::vector<eng::Ref<eng::GameObject>> buffEffect;

  void Awake() override;
  void Start() override;
  void FindTarget(int _skill) override;
  void SetDataSkill() override;
  void SetClick(bool isClick) override;
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t attack, bool setBool) override;
  void FixedUpdate() override;

  void Rpc_FireGunSkillOn();
  void Rpc_FireGunSkillOff();
  bool flamePressed() const { return isCheckFireGunCooldown; }

 protected:
  std::vector<eng::Transform*> AimParts() override { return {turret ? &turret->transform() : nullptr}; }
  void Shooting(int skillIndex) override;

 private:
  eng::Transform* Turret() const { return turret ? &turret->transform() : nullptr; }
  void CmdFireOn();
  void CmdFireOff();
  void SpawnBullet3();
  void AttackSk2();
  void ShowBuffEffect(bool isBuff);
  void FlameCall(bool on, const plat::room::MessageInfo& info);
  void FlameOnReceived(const plat::room::MessageInfo& info);
  void FlameOffReceived(const plat::room::MessageInfo& info);
  eng::Routine IECoolDownFireGunBox();
  eng::Routine CoolDownRedGun();
  eng::Routine HideLineDirLater();
  eng::Routine WaitToSetRegion();
  bool isCheckFireGunCooldown = false;
};
