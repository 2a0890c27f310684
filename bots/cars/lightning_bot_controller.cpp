/*
 * Fires pooled shots joined to the car by a lightning bolt, and runs a timed range buff. IEAttack1
 * and IEAttack4 both go through SpawnBullet1, which places the shot, ties the bolt's ends to it
 * and starts UpdateBullet1 to hide the bolt once the shot is gone. Both attacks share the one
 * sparkElectricity object. IEAttack3 shows the charge object and leaves its buff and hiding to a
 * second routine.
 */
#include "bots/cars/lightning_bot_controller.hpp"

#include "combat/bullet.hpp"
#include "combat/bullet_name.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "match/pool/object_pooler.hpp"

eng::Routine LightningBotController::IEAttack1() {
  eng::GameObject* spawn = bullet_Spawn1.get();
  // A negative added range counts as 0, so it cannot shorten the shot.
  const float range = listAddRanges[0] > 0 ? listAddRanges[0] : 0;
  if (spawn) SpawnBullet1(spawn, BulletName::Bullet_Lightning1, &spawn->transform(), BonusOf(1), range);
  co_await eng::WaitSeconds(0.1);
}

eng::Routine LightningBotController::IEAttack4() {
  // The shot leaves the first spawn point while its bolt starts at the fourth.
  eng::GameObject* spawn = bullet_Spawn1.get();
  if (spawn) SpawnBullet1(bullet_Spawn4.get(), BulletName::Bullet_Lightning4, &spawn->transform(), BonusOf(4), 0);
  co_await eng::WaitSeconds(0.1);
}

// source is where the bolt starts, while blSpawnPos gives the shot its position and rotation; the
// two may be different objects, as in attack 4.
void LightningBotController::SpawnBullet1(eng::GameObject* source, std::string_view bulletName,
                                          eng::Transform* blSpawnPos, float perCentAddDame, float addRange) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool || !profile || !profile->isReady || !blSpawnPos) return;
  eng::GameObject* shot = pool->GetBullet(PoolKey(), bulletName);
  // A pool that cannot serve the shot places nothing and draws no bolt.
  if (!shot) return;
  bullet = shot;
  shot->transform().SetPositionAndRotation(blSpawnPos->position(), blSpawnPos->rotation());
  if (auto* b = shot->GetComponent<Bullet>()) AssignAttribute(*b, 0, perCentAddDame, addRange);
  shot->SetActive(true);
  if (eng::GameObject* spark = sparkElectricity.get()) {
    if (auto* bolt = spark->GetComponent<eng::LightningBolt>()) bolt->SetEnds(source, shot);
    spark->SetActive(true);
  }
  StartCoroutine(UpdateBullet1(shot));
}

// The shot is held as a Ref because it may be destroyed during the wait; either that or its
// deactivation ends the loop. The bolt stays for another 0.1 s.
eng::Routine LightningBotController::UpdateBullet1(eng::Ref<eng::GameObject> shot) {
  while (shot && shot->activeSelf()) co_await eng::NextFrame();
  co_await eng::WaitSeconds(0.1);
  if (eng::GameObject* spark = sparkElectricity.get()) spark->SetActive(false);
}

eng::Routine LightningBotController::IEAttack3() {
  if (RespawnBullet(lightningAttack.get(), 0)) StartCoroutine(IEWaitToHideLightningAttack());
  co_await eng::WaitSeconds(0.1);
}

eng::Routine LightningBotController::IEWaitToHideLightningAttack() {
  const Bullet* part = lightningAttack ? lightningAttack->GetComponent<Bullet>() : nullptr;
  const float t = part ? part->active_timeSkill : 0;
  // The buff and the charge object share the duration t, read before the wait.
  if (part) BuffRange(2, t, 0);
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* charge = lightningAttack.get()) charge->SetActive(false);
}
