// The status effects as a bot takes them (slow, stun, silence) and its flag
// claim; without a controller the effects do nothing.
#include <string>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/nav_agent.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/team/flag_link.hpp"

using plat::room::RpcTarget;

// Any stun value other than kStun counts as a slow. It sets percentSpeed from the base speed, so a
// speed of 4 with percent 0.5 gives 2. The movement changes are made directly on this copy of the
// bot, and the visuals go out as remote calls. Each branch starts the routine that undoes its own
// change after timer seconds.
void BotAttackedManager::MissSpeed(int stun, float percent, float timer, int effect, eng::Vector3 direction) {
  BotController* ctrl = botCtrl.get();
  if (!ctrl) return;
  if (stun != kStun) {
    ctrl->percentSpeed = ctrl->speed * percent;
    StartCoroutine(EndSlow(timer));
  } else {
    isStun = true;
    switch (effect) {
      case kThrowUp: SendRpc("RPCDoUp", RpcTarget::All); break;
      case kPushBack: SendRpc("PushBack", RpcTarget::All, direction); break;
      case kFreeze:
        if (eng::Animator* animator = ctrl->anim.get()) animator->speed = 0;
        SendRpc("ShowIceBallEffect", RpcTarget::AllViaServer, timer);
        break;
      default: break;
    }
    // Speed, the stopped flag and the velocity are all set, so neither the path nor leftover
    // motion carries the stunned bot on. The stopped flag is touched only on an enabled agent, and
    // EndStun keeps the same condition.
    if (eng::NavMeshAgent* agent = ctrl->nav.get()) {
      agent->SetSpeed(0);
      if (agent->enabled()) agent->SetStopped(true);
      agent->SetVelocity({});
    }
    ctrl->timerFreeze = timer;
    ctrl->isIdle = true;
    ctrl->SetAnim();
    StartCoroutine(EndStun(timer));
  }
  SendRpc("ShowStunEffect", RpcTarget::AllViaServer, timer, static_cast<std::int16_t>(stun));
}

eng::Routine BotAttackedManager::EndSlow(float timer) {
  co_await eng::WaitSeconds(timer);
  // The full speed comes from the controller's base value, not from a copy saved before the slow.
  // The controller is looked up again because it may have gone during the wait.
  if (BotController* ctrl = botCtrl.get()) ctrl->percentSpeed = ctrl->speed;
}

eng::Routine BotAttackedManager::EndStun(float timer) {
  co_await eng::WaitSeconds(timer);
  // Cleared before the controller check, so the stun flag cannot stay set when the controller has
  // gone.
  isStun = false;
  BotController* ctrl = botCtrl.get();
  if (!ctrl) co_return;
  // Restored whatever the effect was, because this routine is not told which one it ends; only
  // kFreeze had set it to 0.
  if (eng::Animator* animator = ctrl->anim.get()) animator->speed = 1;
  if (eng::NavMeshAgent* agent = ctrl->nav.get(); agent && agent->enabled()) {
    agent->SetSpeed(ctrl->speed);
    agent->SetStopped(false);
  }
}

eng::Routine BotAttackedManager::PoisonMinus(eng::Ref<Bullet> bullet, float activeDame, float activeTime) {
  // A tick interval of 0 or less (or not a number) would tick every frame
  // without end: such a poison deals nothing.
  if (!(activeDame > 0)) {
    eng::Log::Warning("bots: poison with tick interval " + std::to_string(activeDame) + " on " + gameObject().name() +
                      " ignored");
    co_return;
  }
  SendRpc("ShowPoisonEffect", RpcTarget::All, activeTime);
  // The wait comes first and the end is exclusive: an interval of 1 with an activeTime of 3 hits
  // after 1 s and 2 s, and stops at 3 s without a hit.
  for (float elapsed = 0;;) {
    co_await eng::WaitSeconds(activeDame);
    elapsed += activeDame;
    if (!(elapsed < activeTime)) co_return;
    // Both are fetched again on each tick, since the bot's health part or the bullet may disappear
    // between ticks; the poison then ends.
    auto* entry = GetComponent<HealthBot>();
    Bullet* shot = bullet.get();
    if (!entry || !shot) co_return;
    entry->TakeDamage(shot, {}, false, true, false, true);
  }
}

void BotAttackedManager::Silent(float timer) {
  BotController* ctrl = botCtrl.get();
  if (!ctrl) return;
  isSlient = true;
  // Entry 0 is left alone, so silence blocks attacks 1 to 3 only. EndSilence opens the same three
  // again.
  ctrl->canAttack[1] = ctrl->canAttack[2] = ctrl->canAttack[3] = false;
  SendRpc("ShowStunEffect", RpcTarget::AllViaServer, timer, static_cast<std::int16_t>(kSilence));
  StartCoroutine(EndSilence(timer));
}

eng::Routine BotAttackedManager::EndSilence(float timer) {
  co_await eng::WaitSeconds(timer);
  isSlient = false;
  if (BotController* ctrl = botCtrl.get()) ctrl->canAttack[1] = ctrl->canAttack[2] = ctrl->canAttack[3] = true;
}

void BotAttackedManager::Active() { SendRpc("RPC_ShowTimeActive", RpcTarget::AllViaServer); }

void BotAttackedManager::UnActive() { SendRpc("RPC_ReTimeActive", RpcTarget::AllViaServer); }

void BotAttackedManager::RPC_ShowTimeActive(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_ShowTimeActive")) return;
  // Relayed by the server, competing claims reach every client in one
  // order: the first claims the flag everywhere.
  FlagLink* flag = FlagLink::instance.get();
  // CanActive is asked on receipt rather than before sending, because the flag may have been
  // claimed while this call was on its way.
  if (flag && flag->CanActive()) flag->ShowTimeActive(GetTeamID(), gameObject());
}

void BotAttackedManager::RPC_ReTimeActive(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_ReTimeActive")) return;
  if (FlagLink* flag = FlagLink::instance.get()) flag->ReTimeActive();
}
