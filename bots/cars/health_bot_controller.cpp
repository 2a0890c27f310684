/*
 * Runs the healer's shield and power-up, each as a routine that shows an object, applies its buff
 * and hides the object again. Both give up after 0.1 s if RespawnBullet fails, and both take their
 * strengths from the object's Bullet part.
 */
#include "bots/cars/health_bot_controller.hpp"

#include "bots/bot_attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"

eng::Routine HealthBotController::IEAttack2() {
  if (!RespawnBullet(Bullet_Health2.get(), 0)) {
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  const Bullet* part = Bullet_Health2 ? Bullet_Health2->GetComponent<Bullet>() : nullptr;
  // A shield whose record gives no duration lasts 4 s.
  const float t = !part ? 0 : (part->active_timeSkill == 0 ? 4 : part->active_timeSkill);
  // The buff is applied just where IsMine() holds; showing and hiding the shield does not depend
  // on it.
  if (part && IsMine()) BuffDef(part->def_increase, t);
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* shield = Bullet_Health2.get()) shield->SetActive(false);
  co_await eng::WaitSeconds(0.1);
}

eng::Routine HealthBotController::IEAttack3() {
  if (!RespawnBullet(Bullet_Health3.get(), 0)) {
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  const Bullet* part = Bullet_Health3 ? Bullet_Health3->GetComponent<Bullet>() : nullptr;
  if (part && IsMine()) {
    const BotAttackedManager* health = botHealth.get();
    // The heal is a share of maximum health, cut to a whole number: 0.25 of 1001 gives 250.
    const int h = health ? static_cast<int>(part->health_increase * static_cast<float>(health->maxHealth)) : 0;
    BuffPower(part->speed_increase, h, 0.5f, part->active_dameSkill, true);
  }
  co_await eng::WaitSeconds(0.5);
  if (eng::GameObject* power = Bullet_Health3.get()) power->SetActive(false);
  co_await eng::WaitSeconds(0.1);
}
