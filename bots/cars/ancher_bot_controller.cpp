/*
 * Runs the third attack as two routines: the attack body returns after 0.1 s, while the second
 * buffs damage, keeps the killing gun shown for the skill's time and then hides it.
 */
#include "bots/cars/ancher_bot_controller.hpp"

#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"

eng::Routine AncherBotController::IEAttack3() {
  if (RespawnBullet(KillingGun.get(), 0)) StartCoroutine(IEActiveKillingGun());
  co_await eng::WaitSeconds(0.1);
}

eng::Routine AncherBotController::IEActiveKillingGun() {
  const Bullet* part = KillingGun ? KillingGun->GetComponent<Bullet>() : nullptr;
  const float t = part ? part->active_timeSkill : 0;
  if (part) BuffDamage(part->dame_increase, t, 0);
  // A gun whose record gives no duration still shows for 3 s.
  co_await eng::WaitSeconds(t == 0 ? 3 : t);
  if (eng::GameObject* gun = KillingGun.get()) gun->SetActive(false);
}
