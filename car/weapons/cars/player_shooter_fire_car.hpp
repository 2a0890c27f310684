#pragma once
// The Fire car: an auto-aimed basic shot, the flamethrower (skill 1) held
// while its stick is down and switched on and off on every client through
// the server, the red gun (skill 2) that raises the basic shot's damage, and
// an aimed shot (skill 3). The frame plays the two shots and the aimed
// shot's preview by their controls; the car adds the flame and the red gun.
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Fire_car : public PlayerShooterCar {
 public:
  PlayerShooter_Fire_car() : PlayerShooterCar("Fire") {}

  eng::Ref<eng::GameObject> turret, fire_Gun, red_Gun, flashGun0;
  std::vector<eng::Ref<eng::GameObject>> buffEffect;

  void Awake() override;
  void Start() override;
  void FindTarget(int _skill) override;
  void AttackSk(int _skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t attack, bool setBool) override;

  void Rpc_FireGunSkillOn();
  void Rpc_FireGunSkillOff();
  bool flamePressed() const { return isCheckFireGunCooldown; }

 protected:
  eng::Transform* AimTurret() const override { return turret ? &turret->transform() : nullptr; }
  void AfterShot(int, std::int32_t) override;

 private:
  void CmdFireOn();
  void CmdFireOff();
  void AttackSk2();
  void ShowBuffEffect(bool isBuff);
  void FlameCall(bool on, const plat::room::MessageInfo& info);
  void FlameOnReceived(const plat::room::MessageInfo& info);
  void FlameOffReceived(const plat::room::MessageInfo& info);
  eng::Routine IECoolDownFireGunBox();
  eng::Routine CoolDownRedGun();
  eng::Routine HideLineDirLater();
  bool isCheckFireGunCooldown = false;
};
