/*
 * Sets the types of four skills and fires the first attack within a single coroutine step.
 */
#include "bots/fire_bot_controller.hpp"

#include "combat/bullet_name.hpp"

void FireBotController::Start() {
  BotController::Start();
  typeSkill = {TypeSkill::AUTO, TypeSkill::STRAIGHT, TypeSkill::BUFF, TypeSkill::STRAIGHT};
}

eng::Routine FireBotController::IEAttack1() {
  // A zero or negative percentage counts as no bonus.
  const float bonus = listPercentDameSkills[0] > 0 ? listPercentDameSkills[0] : 0;
  eng::GameObject* spawn = bullet_Spawn1.get();
  if (spawn) RespawnBullet(std::string(BulletName::Bullet_Fire1), &spawn->transform(), false, offset1, bonus, 0);
  co_return;
}
