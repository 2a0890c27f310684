#include "combat/player_attacked_manager.hpp"

#include <algorithm>
#include <cmath>

#include "car/profile_player.hpp"
#include "engine/core/game_object.hpp"

void PlayerAttackedManager::DefBuff(float percentDef, float time) {
  const ProfilePlayer* profile = gameObject().GetComponent<ProfilePlayer>();
  if (!profile || !profile->isReady) return;
  const int shield = static_cast<int>(std::floor(static_cast<float>(maxHealth) * percentDef));
  if (shield <= 0) return;
  extraHealth += shield;
  StartCoroutine(RemoveShield(shield, time));
}

eng::Routine PlayerAttackedManager::RemoveShield(int amount, float time) {
  co_await eng::WaitSeconds(time);
  extraHealth = std::max(0, extraHealth - amount);
}

void PlayerAttackedManager::AddHealth(int addHealth) {
  if (addHealth <= 0 || currentHealth >= maxHealth) return;
  currentHealth = std::min(maxHealth, currentHealth + addHealth);
}
