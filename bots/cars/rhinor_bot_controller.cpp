/*
 * Builds the rhino's four attacks from objects on the car and one pooled strip. The horn strike
 * goes out as RPC_Attack1 and is shown and hidden on the receiving side. Skills 2 and 4 share
 * SteerAndTurn, which stops and turns the car before the attack proper; IEAttack2 or IEAttack4
 * then does the dash or lays the strip. Start also launches a routine that shifts the horn's side
 * effects once the ranges are known.
 */
#include "bots/cars/rhinor_bot_controller.hpp"

#include <cmath>

#include "combat/bullet.hpp"
#include "combat/bullet_name.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/pool/object_pooler.hpp"

void RhinorBotController::Awake() {
  BotCarFrame::Awake();
  isRhinorBot = true;
  UseCarTurn({2, 4});
  GetComponent<plat::room::NetworkView>()->RegisterRpc("RPC_Attack1", &RhinorBotController::RPC_Attack1, this);
}

void RhinorBotController::Start() {
  BotCarFrame::Start();
  StartCoroutine(MoveEffects());
}

eng::Routine RhinorBotController::MoveEffects() {
  // rangeSKill is read just after this wait, since the offset depends on the loaded range.
  co_await eng::WaitUntil([this] { return isRangeReady; });
  SetEffectOffsets();
}

// The square root shows that rangeSKill[0] holds a squared distance. A reach of 2 units gives an
// offset of (2 - 1) * 2.55 = 2.55, and a reach of 1 or less moves nothing. Translate adds to the
// current position, so a second call would push the effects out again.
void RhinorBotController::SetEffectOffsets() {
  const float rank = std::sqrt(rangeSKill[0]) / Bullet::distance_unit;
  if (rank <= 1) return;
  const float d = (rank - 1) * 2.55f;
  if (eng::GameObject* left = effectSkill01Left.get()) left->transform().Translate({0, 0, d});
  if (eng::GameObject* right = effectSkill01Right.get()) right->transform().Translate({0, 0, -d});
}

eng::Routine RhinorBotController::Attack1() {
  timerAttack[0] = 0;
  canAttack[0] = false;
  co_await eng::WaitSeconds(0);
  SendAll("RPC_Attack1", true);
}

// Calls that do not come from the owner are dropped before anything plays. The horn gets its
// attributes before it is activated, and IEAttackBox1 hides it again.
void RhinorBotController::RPC_Attack1(const plat::room::MessageInfo& info) {
  if (!FromOwner(info)) {
    eng::Log::Warning("bots: \"RPC_Attack1\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_PlaySound(1);
  if (!Ready()) return;
  if (eng::GameObject* horn = Bullet_Rhinor1.get()) {
    if (auto* b = horn->GetComponent<Bullet>()) AssignAttribute(*b, 0, BonusOf(1), 0);
    horn->SetActive(true);
  }
  StartCoroutine(IEAttackBox1());
  ShowAnim(1);
}

eng::Routine RhinorBotController::IEAttackBox1() {
  for (auto* e : {&effectSkill01Left, &effectSkill01Right})
    if (eng::GameObject* o = e->get()) o->SetActive(true);
  co_await eng::WaitSeconds(0.8);
  // The horn was switched on by the RPC handler but is switched off here, together with both side
  // effects, after 0.8 s.
  for (auto* e : {&Bullet_Rhinor1, &effectSkill01Left, &effectSkill01Right})
    if (eng::GameObject* o = e->get()) o->SetActive(false);
}

eng::Routine RhinorBotController::Shoot2() { co_await SteerAndTurn(2); }
eng::Routine RhinorBotController::Shoot4() { co_await SteerAndTurn(4); }

// Shared approach for skills 2 and 4. The target's position is stored first, then the car turns,
// and the 0.3 s pause gives the turn time before the attack starts. A failed turn ends through
// EndEarly, so the car does not stay stopped.
eng::Routine RhinorBotController::SteerAndTurn(int n) {
  if (!player) co_return;
  StopToShoot();
  previousLocation = player->transform().position();
  co_await eng::WaitSeconds(0.1);
  if (!RotateCar()) {
    EndEarly();
    co_return;
  }
  co_await eng::WaitSeconds(0.3);
  if (n == 2)
    co_await Attack2(true, false);
  else
    co_await Attack4(true, false);
  // No aim went out (the target was lost): no dash or strip frees the car.
  if (!lastAimSent) EndEarly();
}

void RhinorBotController::RotateTurret(eng::Vector3 position, int index) {
  // Each skill has its own remote call name, and other indexes send nothing.
  if (index == 2) SendAll("RotateCarAfter2", false, position);
  if (index == 4) SendAll("RotateCarAfter4", false, position);
}

eng::Routine RhinorBotController::IEAttack2() { co_await IEDash(Bullet_Rhinor2, BonusOf(2)); }

eng::Routine RhinorBotController::IEAttack4() {
  if (!Ready()) {
    // The flag has to be cleared on this early exit too, because the normal clearing near the end
    // is not reached.
    isRocketBotRotate = false;
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  eng::tween::Rotate(transform(), {0, transform().eulerAngles().y, 0}, 0.02f);
  co_await eng::WaitSeconds(0.2);
  // Started without waiting, so the parts stay hidden for 0.8 s while this routine needs 0.5 + 0.1
  // = 0.6 s more; they return about 0.2 s after it ends.
  StartCoroutine(IEShowRegionShooter4(0.8f));
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  eng::GameObject* strip = pool ? pool->GetBullet(PoolKey(), BulletName::Bullet_Rhinor4) : nullptr;
  // A pool that cannot serve the strip leaves the attack without it.
  if (eng::GameObject* spawn = bullet_Spawn4.get(); strip && spawn) {
    strip->transform().SetPositionAndRotation(spawn->transform().position(), spawn->transform().rotation());
    if (auto* b = strip->GetComponent<Bullet>()) AssignAttribute(*b, 0, BonusOf(4), 0);
    strip->SetActive(true);
  }
  co_await eng::WaitSeconds(0.5);
  if (eng::GameObject* dash = Bullet_Rhinor2.get()) dash->SetActive(false);
  isRocketBotRotate = false;
  co_await eng::WaitSeconds(0.1);
}

// Two lists with different rules: hidenAlwayObject entries are all switched on again, while
// hidenLevelObject entries return just if they were active before. Without wereActive, parts that
// were off at the start would appear after the attack.
eng::Routine RhinorBotController::IEShowRegionShooter4(float timer) {
  for (auto& o : hidenAlwayObject)
    if (eng::GameObject* g = o.get()) g->SetActive(false);
  std::vector<eng::Ref<eng::GameObject>> wereActive;
  for (auto& o : hidenLevelObject)
    if (eng::GameObject* g = o.get()) {
      if (g->activeSelf()) wereActive.emplace_back(g);
      g->SetActive(false);
    }
  co_await eng::WaitSeconds(timer);
  for (auto& o : hidenAlwayObject)
    if (eng::GameObject* g = o.get()) g->SetActive(true);
  for (auto& o : wereActive)
    if (eng::GameObject* g = o.get()) g->SetActive(true);
}

eng::Routine RhinorBotController::IEAttack3() {
  if (eng::GameObject* left = effectSkill03Left.get()) left->SetActive(true);
  if (RespawnBullet(effectSkill03Right.get(), 0)) StartCoroutine(CoolDownUpgrade());
  co_await eng::WaitSeconds(0.1);
}

// The right effect carries the Bullet part whose values set the buff's strength and time; both
// effects are hidden when that time is up.
eng::Routine RhinorBotController::CoolDownUpgrade() {
  const Bullet* part = effectSkill03Right ? effectSkill03Right->GetComponent<Bullet>() : nullptr;
  const float t = part ? part->active_timeSkill : 0;
  if (part) BuffDamage(part->dame_increase, t, 0);
  co_await eng::WaitSeconds(t);
  for (auto* e : {&effectSkill03Left, &effectSkill03Right})
    if (eng::GameObject* o = e->get()) o->SetActive(false);
}

// The flag is inverted: true hides the fire and false shows it.
void RhinorBotController::FireEngine(bool isFire) {
  if (eng::GameObject* fire = fire_engine.get()) fire->SetActive(!isFire);
}
