#pragma once
// The rhino car's bot: a horn strike with two side effects, the sword's
// steered dash, a buff of the basic attack, a shock strip laid while parts of
// the car are hidden, and an engine fire while it drives.
#include <vector>

#include "bots/cars/bot_car_frame.hpp"

class RhinorBotController : public BotCarFrame {
 public:
  eng::Ref<eng::GameObject> fire_engine;
  std::vector<eng::Ref<eng::GameObject>> hidenAlwayObject, hidenLevelObject;
  eng::Ref<eng::GameObject> Bullet_Rhinor1, Bullet_Rhinor2;
  eng::Ref<eng::GameObject> effectSkill01Left, effectSkill01Right, effectSkill03Left, effectSkill03Right;

  RhinorBotController() : BotCarFrame(bot_kinds::Rhino()) {}
  void Awake() override;
  void Start() override;

  eng::Routine Shoot1() override { return Attack1(); }
  eng::Routine Shoot2() override;
  eng::Routine Shoot4() override;
  eng::Routine Attack1() override;
  eng::Routine IEAttack2() override;
  eng::Routine IEAttack3() override;
  eng::Routine IEAttack4() override;
  void RotateTurret(eng::Vector3 position, int index) override;
  void FireEngine(bool isFire) override;

  void RPC_Attack1(const plat::room::MessageInfo& info);
  // Moves the horn's side effects out to the basic attack's reach.
  void SetEffectOffsets();

 private:
  eng::Routine SteerAndTurn(int n);
  eng::Routine MoveEffects();
  eng::Routine IEAttackBox1();
  eng::Routine CoolDownUpgrade();
  eng::Routine IEShowRegionShooter4(float timer);
};
