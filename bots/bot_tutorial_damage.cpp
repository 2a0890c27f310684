// The tutorial enemy's damage: hits in the tutorial match come here instead
// of the normal damage path.
#include <algorithm>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_tutorial_damage.hpp"
#include "combat/bullet.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/tutorial/tutorial.hpp"
#include "match/tutorial_enemy_hits.hpp"

namespace {

class BotTutorialHits final : public TutorialEnemyHits {
 public:
  void CalculateDameTut(eng::GameObject& bot, Bullet* bullet, const std::string& tag) override {
    if (auto* damage = bot.GetComponent<BotAttackedManager>()) damage->CalculateDameTut(bullet, tag);
  }
};

}  // namespace

void BotAttackedManager::CalculateDameTut(Bullet* bullet, const std::string& tag) {
  if (!bullet || IsDead()) return;  // the dead enemy takes no further hit
  // A defence of 1 or more blocks everything; it never amplifies.
  const float def = IsReady() ? std::clamp(profile->profileBot.leveItem.def, 0.0f, 1.0f) : 0.0f;
  const float dame = static_cast<float>(bullet->damageSkill) * (1 - def);
  const int whole = static_cast<int>(dame);
  MinusHealth(whole);
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->CountDamage(whole);
  SetCurrentHealth();
  ShowBulletEffect(bullet, tag, false, false, true);
  if (currentHealth > 0) return;
  SpawnDeadCarEffect();
  for (const auto& part : allObj_Off)
    if (eng::GameObject* o = part.get()) o->SetActive(false);
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->FinishedEnemy(false);
}

void RegisterBotTutorialHits() { TutorialEnemyHits::Provide<BotTutorialHits>(); }
