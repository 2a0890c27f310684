/*
 * Adds a burning flame and a timed damage buff to the frame's attack path. Attack2 resets the
 * skill's timer and sends RPC_Attack2, whose handler lights the flame and starts the routine that
 * puts it out. isAttack3 ties the parts together: it is true while the flame burns, stops
 * SelectAttack from choosing, and lets a receiving client apply the turret rotation it reads. The
 * buff runs apart from this, from IEAttack3 to the end of CoolDownRedGun.
 */
#include "bots/cars/fire_bot_controller.hpp"

#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"

void FireBotController::Awake() {
  BotCarFrame::Awake();
  auto* view = GetComponent<plat::room::NetworkView>();
  // The name must match the string that Attack2 passes to SendAll, or the call finds no handler.
  view->RegisterRpc("RPC_Attack2", &FireBotController::RPC_Attack2, this);
  view->Observe(this);
}

void FireBotController::Start() {
  BotCarFrame::Start();
  isFire = true;
}

eng::Routine FireBotController::SelectAttack(bool value1, bool value2, bool value3, bool value4) {
  const int n = GetRandomBullet(value1, value2, value3, value4);
  // While the flame burns the random choice performs nothing.
  if (n < 1 || isAttack3) co_return;
  co_await PerformanceAttack(n);
}

eng::Routine FireBotController::Attack2(bool, bool) {
  timerAttack[1] = 0;
  canAttack[1] = false;
  co_await eng::NextFrame();
  SendAll("RPC_Attack2", true);
  ShowAnim(2);
}

// The sender check comes first, so a call from anyone but the owner changes no state. The sound
// needs no ready profile or flame object, while the flame needs both. Its attributes are assigned
// before SetActive, so it never appears with those of the previous burn.
void FireBotController::RPC_Attack2(const plat::room::MessageInfo& info) {
  if (!FromOwner(info)) {
    eng::Log::Warning("bots: \"RPC_Attack2\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_PlaySound(2);
  eng::GameObject* flame = Bulet_Fire.get();
  if (!Ready() || !flame) return;
  offset2 = MuzzleOffset(bullet_Spawn2.get());
  if (auto* b = flame->GetComponent<Bullet>()) AssignAttribute(*b, offset2, BonusOf(2), 0);
  flame->SetActive(true);
  StartCoroutine(IECoolDownFireGunBox());
}

// A flame without a Bullet part burns for 0 s. isSkill[1] is false during the burn, true for the
// 1.3 s after it, then false again.
eng::Routine FireBotController::IECoolDownFireGunBox() {
  isSkill[1] = false;
  isAttack3 = true;
  const Bullet* part = Bulet_Fire ? Bulet_Fire->GetComponent<Bullet>() : nullptr;
  co_await eng::WaitSeconds(part ? part->active_timeSkill : 0);
  isFireFind = false;
  isAttack3 = false;
  if (eng::GameObject* flame = Bulet_Fire.get()) flame->SetActive(false);
  isLookAt[1] = false;
  isSkill[1] = true;
  co_await eng::WaitSeconds(1.3);
  isSkill[1] = false;
}

void FireBotController::FireAttack() {
  const eng::GameObject* target = player.get();
  eng::Transform* turret = TurretOf(3);
  if (!target || !turret) return;
  const eng::Vector3 p = target->transform().position();
  // Aiming at the turret's own height keeps it level: with the turret at y 1 and the target at y
  // 3, it looks at y 1.
  turret->LookAt({p.x, turret->position().y, p.z});
}

void FireBotController::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) {
  eng::Transform* turret = TurretOf(3);
  if (stream.IsWriting()) {
    // Identity stands in for an absent turret, so the record holds one rotation either way.
    stream.SendNext(turret ? turret->localRotation() : eng::Quaternion::identity());
    return;
  }
  eng::Quaternion rotation = eng::Quaternion::identity();
  if (!stream.TryReceiveNext(rotation)) {
    eng::Log::Warning("bots: flame turret record of " + gameObject().name() + " dropped");
    return;
  }
  // Another client's turret follows the owner's only while its own flame burns.
  if (turret && isAttack3) turret->SetLocalRotation(rotation);
}

eng::Routine FireBotController::IEAttack3() {
  if (RespawnBullet(red_Gun.get(), 0)) {
    ShowBuffEffect(true);
    StartCoroutine(CoolDownRedGun());
  }
  co_await eng::WaitSeconds(0.1);
}

eng::Routine FireBotController::CoolDownRedGun() {
  const Bullet* part = red_Gun ? red_Gun->GetComponent<Bullet>() : nullptr;
  // The same t times the buff and the gun's display, so both end together.
  const float t = part ? part->active_timeSkill : 0;
  if (part) BuffDamage(part->dame_increase, t, 0);
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* gun = red_Gun.get()) gun->SetActive(false);
  ShowBuffEffect(false);
}

void FireBotController::ShowBuffEffect(bool isBuff) {
  for (auto& e : buffEffect)
    if (eng::GameObject* o = e.get()) o->SetActive(isBuff);
}

BotCarFrame::Flash FireBotController::FlashOf(int) { return {false, 0.5f, 0, "", {{flashGun0}}}; }
