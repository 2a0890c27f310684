#pragma once
// The Rhino car: a melee basic attack (a hit box on the car's front for
// 0.8 s), a forward charge that drives the car's own body behind a pushing
// hit box (skill 1), a damage upgrade of the basic attack (skill 2) and a big
// shot that hides parts of the car while it fires (skill 3). It also shows
// the engine flame on every client as its owner's driving tells it ("Fire").
#include "car/weapons/cars/player_shooter_car.hpp"

class PlayerShooter_Rhino_car : public PlayerShooterCar {
 public:
  PlayerShooter_Rhino_car() : PlayerShooterCar("Rhino") {}

  eng::Ref<eng::GameObject> bullet_L1, turret1, fire_engine, bullet_rhinor2;
  eng::Ref<eng::GameObject> effectSkill01Left, effectSkill01Right, effectSkill03Left, effectSkill03Right;
  std::vector<eng::Ref<eng::GameObject>> hidenAlwayObject, hidenLevelObject;

  static constexpr float kEffectShift = 2.55f;   // basic-attack effects per range unit above 1
  static constexpr float kAttackBoxTime = 0.8f;  // basic-attack hit box

  void Awake() override;
  void Start() override;
  void AttackSkill(std::int16_t skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void FixedUpdate() override;
  // Owner: tells every client, through the server, whether the car stands.
  void FireEngine(bool isFire);
  void Fire(bool isFire);

  bool charging() const { return isAttack1; }

 protected:
  eng::Transform* AimTurret() const override { return turret1 ? &turret1->transform() : nullptr; }
  void Shooting(int) override {}

 private:
  eng::Transform* Turret() const { return AimTurret(); }
  void FireReceived(bool isFire, const plat::room::MessageInfo& info);
  void CastBox();
  void CastUpgrade();
  void SpawnBullet2();
  void HoldSpeed(bool stop, float seconds, bool record);
  void ArmHitBox(eng::GameObject* box, int skillIndex);
  eng::Routine WaitGetRange();
  eng::Routine IEAttackBox1();
  eng::Routine IEPush(int skillIndex);
  eng::Routine CoolDownUpgrade();
  eng::Routine IEAttack4(int skillIndex);
  eng::Routine IEShowRegionShooter(bool stop, float timer);
  eng::Routine IEShowRegionShooter1(float timer);

  eng::RoutineHandle hideControll;
};
