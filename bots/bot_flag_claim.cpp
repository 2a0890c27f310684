// A bot's claim on the team battle's flag. The claim and its abort go through
// the server, as a player's do, so every client sees competing claims in one
// order: the first claims the flag everywhere, the later ones find it taken.
#include "bots/bot_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "match/flag.hpp"

using plat::room::RpcTarget;

namespace {
bool SentByController(const plat::room::NetworkView* view, const plat::room::MessageInfo& info) {
  return !view || !view->viewId() || !info.sender || info.sender->actorNumber == view->controllerActor();
}
}  // namespace

void BotAttackedManager::RegisterFlagCalls(plat::room::NetworkView& view) {
  view.RegisterRpc("RPC_ShowTimeActive", &BotAttackedManager::RPC_ShowTimeActive, this);
  view.RegisterRpc("RPC_ReTimeActive", &BotAttackedManager::RPC_ReTimeActive, this);
}

void BotAttackedManager::Active() {
  plat::room::NetworkView* view = View();
  if (view && view->viewId())
    view->RPC("RPC_ShowTimeActive", RpcTarget::AllViaServer);
  else
    RPC_ShowTimeActive({});
}

void BotAttackedManager::UnActive() {
  plat::room::NetworkView* view = View();
  if (view && view->viewId())
    view->RPC("RPC_ReTimeActive", RpcTarget::AllViaServer);
  else
    RPC_ReTimeActive({});
}

void BotAttackedManager::RPC_ShowTimeActive(const plat::room::MessageInfo& info) {
  if (!SentByController(View(), info)) return;
  Flag* flag = Flag::Instance.get();
  if (flag && flag->CanActive()) flag->ShowTimeActive(GetTeamID(), &gameObject());
}

void BotAttackedManager::RPC_ReTimeActive(const plat::room::MessageInfo& info) {
  if (!SentByController(View(), info)) return;
  if (Flag* flag = Flag::Instance.get()) flag->ReTimeActive();
}
