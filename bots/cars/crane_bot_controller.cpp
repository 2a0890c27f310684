/*
 * Runs the crane car's shield, quake and hook attacks. For the fourth, Shoot4 stops the car and
 * turns the turret, IEAttack4 throws a pooled hook, and FixedUpdate keeps the chain's far end on
 * that hook while checkshootChain is true. SetcheckshootChain hides the line again.
 */
#include "bots/cars/crane_bot_controller.hpp"

#include "combat/bullet.hpp"
#include "combat/bullet_name.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/pool/object_pooler.hpp"

eng::Routine CraneBotController::Shoot4() {
  // Returning before StopToShoot leaves nothing to free; later exits go through EndEarly, or the
  // car would stay stopped.
  if (!player) co_return;
  StopToShoot();
  previousLocation = player->transform().position();
  co_await eng::WaitSeconds(0.1);
  if (!RotateTurret4(typeSkill[3] == TypeSkill::STRAIGHT)) {
    EndEarly();
    co_return;
  }
  if (eng::LineRenderer* line = chain.get()) {
    line->SetPosition(0, {});
    line->SetPosition(1, {});
  }
  // Cleared so that FixedUpdate does not draw toward the previous hook during the wait.
  checkshootChain = false;
  co_await eng::WaitSeconds(0.2);
  co_await Attack4(true, false);
  co_await eng::WaitSeconds(0.5);
  EndEarly();
}

eng::Routine CraneBotController::IEAttack4() {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  eng::GameObject* spawn = bullet_Spawn4.get();
  eng::GameObject* hook =
      Ready() && pool && spawn ? pool->GetPooledObject(BulletName::Bullet_Crane4, nullptr) : nullptr;
  // No hook to throw (not ready, or the shared pool cannot serve one): the
  // chain stays as it was.
  if (!hook) {
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  hook->transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
  if (auto* part = hook->GetComponent<Bullet>()) {
    offset4 = MuzzleOffset(spawn);
    AssignAttribute(*part, offset4, BonusOf(4), 0);
    part->vectorStart = hook->transform().position();
    part->setParentShooterCraneBot(this, true);
  }
  transStart = hook->transform().position();
  transFinish = hook;
  // Switched on only now, when position, attributes and shooter are set.
  hook->SetActive(true);
  if (eng::LineRenderer* line = chain.get()) {
    line->SetPosition(0, transStart);
    line->gameObject().SetActive(true);
  }
  checkshootChain = true;
  co_await eng::WaitSeconds(0.1);
}

void CraneBotController::FixedUpdate() {
  // The base step must still run, as it moves the car during a dash.
  BotCarFrame::FixedUpdate();
  eng::GameObject* end = transFinish.get();
  if (!checkshootChain || !end) return;
  if (eng::LineRenderer* line = chain.get()) line->SetPosition(1, end->transform().position());
}

void CraneBotController::SetcheckshootChain(bool is) {
  checkshootChain = is;
  if (eng::LineRenderer* line = chain.get()) {
    line->SetPosition(1, {});
    line->gameObject().SetActive(false);
  }
}

eng::Routine CraneBotController::IEAttack2() {
  if (!RespawnBullet(ironShield.get(), 0)) {
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  const Bullet* part = ironShield ? ironShield->GetComponent<Bullet>() : nullptr;
  const float t = part ? part->active_timeSkill : 0;
  // A record without a duration gives 4 s, for the shield and the buff alike.
  const float T = t == 0 ? 4 : t;
  if (part && IsMine()) BuffDef(part->health_increase, T);
  co_await eng::WaitSeconds(T);
  if (eng::GameObject* shield = ironShield.get()) shield->SetActive(false);
  co_await eng::WaitSeconds(0.1);
}

eng::Routine CraneBotController::IEAttack3() {
  // The result is ignored: the body takes 0.1 s either way.
  RespawnBullet(earthQuake.get(), BonusOf(3));
  co_await eng::WaitSeconds(0.1);
}
