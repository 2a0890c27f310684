// The status effects as a bot takes them (slow, stun, silence) and its flag
// claim; without a controller the effects do nothing.
#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "engine/nav/nav_agent.hpp"
#include "match/flag_link.hpp"

using plat::room::RpcTarget;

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
  if (BotController* ctrl = botCtrl.get()) ctrl->percentSpeed = ctrl->speed;
}

eng::Routine BotAttackedManager::EndStun(float timer) {
  co_await eng::WaitSeconds(timer);
  isStun = false;
  BotController* ctrl = botCtrl.get();
  if (!ctrl) co_return;
  if (eng::Animator* animator = ctrl->anim.get()) animator->speed = 1;
  if (eng::NavMeshAgent* agent = ctrl->nav.get(); agent && agent->enabled()) {
    agent->SetSpeed(ctrl->speed);
    agent->SetStopped(false);
  }
}

void BotAttackedManager::Silent(float timer) {
  BotController* ctrl = botCtrl.get();
  if (!ctrl) return;
  isSlient = true;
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
  if (flag && flag->CanActive()) flag->ShowTimeActive(GetTeamID(), gameObject());
}

void BotAttackedManager::RPC_ReTimeActive(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_ReTimeActive")) return;
  if (FlagLink* flag = FlagLink::instance.get()) flag->ReTimeActive();
}
