#pragma once
// The sword car's bot: a melee slash of its own loop, a steered dash that a
// combo can chain twice, a slash around the car, and a star run by the car
// itself over a pentagon area.
#include "bots/cars/bot_car_frame.hpp"
#include "engine/physics/collider.hpp"

class SwordBotController : public BotCarFrame {
 public:
  static constexpr float timeMove = 0.05f, timeWait = 0.1f;

  eng::Ref<eng::BoxCollider> boxPlayer;
  eng::Ref<eng::GameObject> Bullet_Sword1, Bullet_Sword2, Bullet_Sword3;
  eng::Vector3 oldPosition{};

  SwordBotController() : BotCarFrame(bot_kinds::Sword()) {}
  void Awake() override;
  void Start() override;

  eng::Routine Shoot() override;
  eng::Routine Shoot1() override;
  eng::Routine Shoot2() override;
  eng::Routine Shoot4() override;
  eng::Routine Attack1() override;
  eng::Routine IEAttack2() override;
  eng::Routine IEAttack3() override;
  eng::Routine Attack4(bool isNeedPrePosition, bool isRegion) override;
  eng::Routine IEAttack4() override;
  void RotateTurret(eng::Vector3 position, int index) override;
  eng::Routine SwordBotShoot1() override;

  // The melee trigger: a ready slash at a target within 2.5 units and 30°.
  bool CheckShoot1() const;
  void RPC_Attack1(const plat::room::MessageInfo& info);

 private:
  eng::Routine SteerAndTurn(int n);
  eng::Routine IEAttackBox1();
  eng::Routine IESpawnAttack1();
  eng::Routine IESkillStar();
  eng::Routine IECamFolow();
  void RotationCar();
  void SpawnStarBullet();
};
