// The player car in a healing zone of its team: the owner's client heals the
// car by a fifth of its maximum each second until it is full or leaves, and
// shows each heal once on every client; the health reaches the other clients
// with the owner's periodic state. And the car's side of the team battle's
// flag: the zone's prompt, the activation that holds the car still, and its
// cancel.
#include <algorithm>

#include "car/player_controller.hpp"
#include "combat/items.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/object_pooler.hpp"

using plat::room::RpcTarget;

namespace {
constexpr const char* kHealerTag = "Healer";
constexpr const char* kHealerEffect = "Healer_Effect";
constexpr const char* kFlagTag = "Flag";

// Prompt `index` of a flag zone: child `index` of the zone's second child.
void ShowPrompt(eng::GameObject& zone, int index, bool show) {
  eng::Transform& t = zone.transform();
  if (t.childCount() < 2) return;
  eng::Transform* prompts = t.GetChild(1);
  if (prompts->childCount() > index) prompts->GetChild(index)->gameObject().SetActive(show);
}
}  // namespace

void PlayerAttackedManager::OnTriggerEnter(eng::Collider& other) {
  TouchHealer(other);
  TouchFlag(other, true);
}
void PlayerAttackedManager::OnTriggerStay(eng::Collider& other) {
  TouchHealer(other);
  TouchFlag(other, false);
}

void PlayerAttackedManager::TouchHealer(eng::Collider& other) {
  // Healing on every client that sees the car in the zone would heal it once
  // per client and show as many numbers: only the owner heals.
  if (!IsMine() || repairRoutine.running()) return;
  eng::GameObject& zone = other.gameObject();
  if (!zone.CompareTag(kHealerTag)) return;
  const auto* repair = zone.GetComponent<RepairController>();
  if (!repair || repair->teamID != teamID || currentHealth >= maxHealth || currentHealth <= 0) return;
  if (ObjectPooler* pool = ObjectPooler::sharedInstance.get())
    if (eng::GameObject* effect = pool->GetPooledObject(kHealerEffect, &transform())) {
      effect->transform().SetLocalPosition({});
      effect->SetActive(true);
      healer_Effect = effect;
    }
  repairRoutine = StartCoroutine(Repair());
}

void PlayerAttackedManager::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().CompareTag(kFlagTag) && IsMine()) {
    insideFlag = false;
    ShowPrompt(other.gameObject(), 0, false);
    ShowPrompt(other.gameObject(), 1, false);
  }
  if (!other.gameObject().CompareTag(kHealerTag) || !repairRoutine.running()) return;
  StopCoroutine(repairRoutine);
  repairRoutine = {};
  if (eng::GameObject* effect = healer_Effect.get()) effect->SetActive(false);
}

eng::Routine PlayerAttackedManager::Repair() {
  while (currentHealth < maxHealth) {
    co_await eng::WaitSeconds(kHealSeconds);
    if (IsDead()) break;  // a dead car is not healed until it respawns
    const int heal = static_cast<int>(static_cast<float>(maxHealth) * kHealShare);
    currentHealth += heal;
    if (currentHealth >= maxHealth) {
      currentHealth = maxHealth;
      if (eng::GameObject* effect = healer_Effect.get()) effect->SetActive(false);
    }
    SetCurrentHealth();
    if (currentHealth < maxHealth) SendRpc("Rpc_ShowHealth", RpcTarget::All, static_cast<std::int16_t>(heal), true);
    // A maximum below 5 heals nothing: the routine ends instead of waiting forever.
    if (heal <= 0) break;
  }
  repairRoutine = {};
}

// ---- the flag ------------------------------------------------------------------------

bool PlayerAttackedManager::IsAlive() const {
  const PlayerController* driver = pControl.get();
  return driver && !driver->isDead;
}

void PlayerAttackedManager::TouchFlag(eng::Collider& other, bool entering) {
  if (!other.gameObject().CompareTag(kFlagTag) || !IsMine() || !IsAlive() || !InTeamBattle()) return;
  const FlagLink* flag = FlagLink::instance.get();
  if (!flag || flag->flagOfTeam == teamID) return;
  // While staying, the prompt waits until no activation runs (the bar at rest).
  if (!entering && flag->ActivationBar() != FlagLink::kBarRest) return;
  insideFlag = true;
  ShowPrompt(other.gameObject(), 0, true);
}

void PlayerAttackedManager::Active() { SendRpc("RPC_ShowTimeActive", RpcTarget::AllViaServer); }

void PlayerAttackedManager::RPC_ShowTimeActive(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_ShowTimeActive")) return;
  FlagLink* flag = FlagLink::instance.get();
  // Through the server every client gets competing claims in one order: the
  // first claims the flag everywhere, the later ones find it claimed.
  if (!flag || !flag->CanActive()) return;
  if (IsMine()) {
    flag->ShowBtnUnActive();
    StopActiveFlag();
  }
  flag->ShowTimeActive(teamID, gameObject());
}

void PlayerAttackedManager::StopActiveFlag() {
  if (PlayerController* driver = pControl.get()) driver->speed = 0;
  isFlagActive = true;
  StartCoroutine(ResumeAfterActivation());
}

eng::Routine PlayerAttackedManager::ResumeAfterActivation() {
  co_await eng::WaitUntil([] {
    const FlagLink* flag = FlagLink::instance.get();
    return !flag || !flag->isActing();
  });
  if (!isFlagActive) co_return;
  if (PlayerController* driver = pControl.get()) driver->speed = driver->crrSpeed;
  isFlagActive = false;
}

void PlayerAttackedManager::UnActive() {
  SendRpc("RPC_ReTimeActive", RpcTarget::All);
  if (PlayerController* driver = pControl.get()) driver->speed = driver->crrSpeed;
  isFlagActive = false;
}

void PlayerAttackedManager::RPC_ReTimeActive(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_ReTimeActive")) return;
  if (FlagLink* flag = FlagLink::instance.get()) flag->ReTimeActive();
}

void PlayerAttackedManager::CheckFlagZone() {
  FlagLink* flag = FlagLink::instance.get();
  if (!flag || (insideFlag && IsAlive())) return;
  flag->IsCanvasScreen(false);
  if (flag->isActing() && flag->GetCarActiveFlag() == &gameObject()) UnActive();
}
