#pragma once
// The Sword car: a slash on a side each client draws for itself (basic
// attack), a forward push dash that drives the car's own body (skill 1), a
// third strike around the car (skill 2, aimed by nothing but a ring) and a
// star dash (skill 3): a star projectile, then five straight legs with
// 144-degree turns, after which the car is put back where it started. The
// star dash's sending is the car's own: a tap sends (3, true, false), a drag
// (3, false, true) only when the car may cast.
#include "car/weapons/cars/player_shooter_car.hpp"
#include "engine/physics/collider.hpp"

class PlayerShooter_Sword_car : public PlayerShooterCar {
 public:
  PlayerShooter_Sword_car() : PlayerShooterCar("Sword") {}

  eng::Ref<eng::GameObject> turret, bullet_L1, bullet_L2, bullet_L3;
  eng::Ref<eng::BoxCollider> boxPlayer;

  static constexpr float timeMove = 0.05f;  // seconds per star-dash leg
  static constexpr float timeWait = 0.1f;   // from one leg to the next
  static constexpr float kLeg = 7;          // length of a star-dash leg
  static constexpr float kStarTurn = 144;

  void Start() override;
  void AttackSkill(std::int16_t skillIndex, bool isClick) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void Rpc_On_Off(std::int16_t type, bool setBool) override;
  void FixedUpdate() override;

  bool dashing() const { return isAttack1; }
  bool starDashing() const { return inStar_; }

 protected:
  eng::Transform* AimTurret() const override { return turret ? &turret->transform() : nullptr; }
  void Shooting(int) override {}

 private:
  eng::Transform* Turret() const { return AimTurret(); }
  void SpawnBullet2();
  void SpawnStarBullet(int skillIndex);
  void RotationCar();
  void TurnToTurret();
  eng::Routine WaitGetRange();
  eng::Routine IEAttackBox1();
  eng::Routine IEAttack1();
  eng::Routine IEPush(int skillIndex);
  eng::Routine SpawnBullet3();
  eng::Routine IESkillStar(int skillIndex);
  eng::Routine IECamFolow();
  eng::Routine IEShowRegionShooter(float timer);

  eng::Vector3 oldPosition;
  eng::RoutineHandle hideControll;
  bool inStar_ = false;
};
