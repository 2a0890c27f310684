// The player car in a healing zone of its team: the owner's client heals the
// car by a fifth of its maximum each second until it is full or leaves, and
// shows each heal once on every client; the health reaches the other clients
// with the owner's periodic state.
#include <algorithm>

#include "combat/items.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "match/object_pooler.hpp"

using plat::room::RpcTarget;

namespace {
constexpr const char* kHealerTag = "Healer";
constexpr const char* kHealerEffect = "Healer_Effect";
}  // namespace

void PlayerAttackedManager::OnTriggerEnter(eng::Collider& other) { TouchHealer(other); }
void PlayerAttackedManager::OnTriggerStay(eng::Collider& other) { TouchHealer(other); }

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
  if (!other.gameObject().CompareTag(kHealerTag) || !repairRoutine.running()) return;
  StopCoroutine(repairRoutine);
  repairRoutine = {};
  if (eng::GameObject* effect = healer_Effect.get()) effect->SetActive(false);
}

eng::Routine PlayerAttackedManager::Repair() {
  while (currentHealth < maxHealth) {
    co_await eng::WaitSeconds(kHealSeconds);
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
