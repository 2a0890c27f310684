// Health, shields, labels, counters and kill streaks of a car.
#include "combat/attacked_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/hud/score_controller.hpp"
#include "match/pool/object_pooler.hpp"
#include "platform/room/room_client.hpp"

using plat::room::RpcTarget;

namespace {
constexpr float kHealthNumberHeight = 2.5f;
constexpr float kHealEffectSeconds = 0.5f;

// The maximum goes in before the value, so that a value above the old maximum is set against the
// new one.
void SetBar(eng::ui::Slider* bar, float max, float value) {
  if (!bar) return;
  bar->SetMaxValue(max);
  bar->SetValue(value);
}
}  // namespace

// Each string must match the name a sender passes, as AddHealth does with "Rpc_ShowHealth" through
// SendRpc. A car without a network view registers nothing.
void AttackedManager::Awake() {
  plat::room::NetworkView* view = View();
  if (!view) return;
  view->RegisterRpc("AddDeath", &AttackedManager::AddDeath, this);
  view->RegisterRpc("Rpc_ShowHealth", &AttackedManager::Rpc_ShowHealth, this);
  view->RegisterRpc("Rpc_ShowHealEffect", &AttackedManager::Rpc_ShowHealEffect, this);
  view->RegisterRpc("ShowStunEffect", &AttackedManager::ShowStunEffect, this);
  view->RegisterRpc("ShowIceBallEffect", &AttackedManager::ShowIceBallEffect, this);
  view->RegisterRpc("ShowPoisonEffect", &AttackedManager::ShowPoisonEffect, this);
  view->RegisterRpc("PushBack", &AttackedManager::PushBack, this);
  view->RegisterRpc("RPCDoUp", &AttackedManager::RPCDoUp, this);
  view->RegisterRpc("RPCShowEffect", &AttackedManager::RPCShowEffect, this);
  view->RegisterRpc("RPCBulletCrane", &AttackedManager::RPCBulletCrane, this);
  view->RegisterRpc("RPC_SpeedBuff", &AttackedManager::RPC_SpeedBuff, this);
  view->RegisterRpc("RPC_DameBuff", &AttackedManager::RPC_DameBuff, this);
  view->RegisterRpc("RPC_DefBuff", &AttackedManager::RPC_DefBuff, this);
  view->RegisterRpc("RPC_PowerUpBuff", &AttackedManager::RPC_PowerUpBuff, this);
}

plat::room::NetworkView* AttackedManager::View() const { return gameObject().GetComponent<plat::room::NetworkView>(); }

bool AttackedManager::IsMine() const {
  const plat::room::NetworkView* view = View();
  return !view || view->viewId() == 0 || view->IsMine();
}

// A call without a sender is refused and logged as actor 0.
bool AttackedManager::FromOwner(const plat::room::MessageInfo& info, const char* method) const {
  const plat::room::NetworkView* view = View();
  const int controller = view ? view->controllerActor() : 0;
  if (info.sender && info.sender->actorNumber == controller) return true;
  eng::Log::Warning(std::string("combat: \"") + method + "\" on " + gameObject().name() + " from actor " +
                    std::to_string(info.sender ? info.sender->actorNumber : 0) + ", not its owner " +
                    std::to_string(controller) + "; ignored");
  return false;
}

// Three tests in order: the owner is paused now, the call was sent between the last pause and the
// end of the grace time, or the sender is the owner. With a pause at 10000 ms and a resume at
// 15000 ms, another client's call sent at 15800 still counts, while one sent at 16200 is left to
// FromOwner.
bool AttackedManager::FromJudge(const plat::room::MessageInfo& info, const char* method) const {
  // While the owner is paused, the client whose projectile hit judges the hit.
  if (isIdlePause && info.sender) return true;
  // A judge's call that was sent during the pause, or before the resume could
  // reach its sender, still counts when it arrives after the resume.
  if (hasPaused_ && info.sender) {
    // The subtraction is done unsigned and read back as signed, so it stays right when the
    // millisecond clock wraps: from 2147483600 to -2147483600 gives 96, where plain int arithmetic
    // would overflow.
    const auto since = [&](int ms) {
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(info.sentServerTimestamp) -
                                       static_cast<std::uint32_t>(ms));
    };
    if (since(pausedAtMs_) >= 0 && since(resumedAtMs_) <= kResumeGraceMs) return true;
  }
  return FromOwner(info, method);
}

// The times kept are those of sending, not of arrival, because FromJudge compares them with the
// send time of other calls. hasPaused_ stays true after the first pause; until then the two times
// hold no real moment and are not consulted.
void AttackedManager::SetOwnerPause(bool isPause, int sentServerMs) {
  isIdlePause = isPause;
  if (isPause) {
    hasPaused_ = true;
    pausedAtMs_ = sentServerMs;
  } else {
    resumedAtMs_ = sentServerMs;
  }
}

// ---- health and shield --------------------------------------------------

void AttackedManager::WriteHealthText() {
  if (eng::ui::Text* text = txtHealth.get()) text->SetText(std::to_string(currentHealth));
}

// Heals the hit points only and leaves the shield as it is. With 950 of 1000 hit points, a shield
// of 200 and a heal of 100, hit points become 1000 and currentHealth 1200.
void AttackedManager::AddHealth(int addHealth) {
  if (addHealth <= 0 || IsDead() || HitPoints() >= maxHealth) return;
  std::scoped_lock lock(**objLock);
  // The number shown on the clients is the heal asked for, before the cap.
  SendRpc("Rpc_ShowHealth", RpcTarget::All, static_cast<std::int16_t>(addHealth), true);
  // The bar's clamp at its maximum caps the heal.
  const int hitPoints = std::clamp(HitPoints() + addHealth, 0, std::max(0, maxHealth));
  if (eng::ui::Slider* bar = healthbar.get()) bar->SetValue(static_cast<float>(hitPoints));
  currentHealth = extraHealth + hitPoints;
  WriteHealthText();
  SetHealthDef();
}

// The hit comes off both currentHealth and extraHealth, so hit points stay unchanged while the
// shield covers it. With 500 hit points and a shield of 200, a hit of 300 takes currentHealth from
// 700 to 400 and extraHealth to 0, which leaves 400 hit points. Bars and labels are not redrawn
// here.
void AttackedManager::MinusHealth(int minusHealth) {
  std::scoped_lock lock(**objLock);
  if (minusHealth <= 0 || IsDead()) return;
  // Health never goes below 0: a hit beyond it leaves the car at 0.
  currentHealth = std::max(0, currentHealth - minusHealth);
  extraHealth -= minusHealth;
  if (extraHealth <= 0) {
    extraHealth = 0;
    // Items marked as spent take nothing away when their time runs out; without this,
    // IEDefBuffTimeOut would count them against a later shield.
    for (BuffDefItem& item : listExtraHealth) item.isMinus = false;
    return;
  }
  int remaining = minusHealth;
  // Splits the hit over the items so that their sum keeps up with extraHealth. With items of 100
  // and 150, a hit of 120 empties the first and leaves 130 in the second.
  for (BuffDefItem& item : listExtraHealth) {
    if (!item.isMinus) continue;
    if (remaining < item.extraHealth) {
      item.extraHealth -= remaining;
      return;
    }
    remaining -= item.extraHealth;
    item.extraHealth = 0;
    item.isMinus = false;
  }
}

// The amount is cut to a whole number, and a result of 0 or less adds no item. The same amount
// goes onto currentHealth and extraHealth, so hit points do not move.
void AttackedManager::CallDefBuff(float percentDef, float time) {
  const int amount = static_cast<int>(static_cast<float>(maxHealth) * percentDef);
  if (amount <= 0 || IsDead()) return;
  std::scoped_lock lock(**objLock);
  // The timeout finds its item by this key, since positions in the list shift when earlier items
  // are erased.
  BuffDefItem item{"extra" + std::to_string(nextShieldKey_++), amount, true};
  // Copied before the move, after which the item's own key can no longer be relied on.
  const std::string key = item.key;
  listExtraHealth.push_back(std::move(item));
  StartCoroutine(IEDefBuffTimeOut(time, key));
  currentHealth += amount;
  extraHealth += amount;
  if (eng::ui::Slider* bar = healthbar.get()) bar->SetValue(static_cast<float>(HitPoints()));
  WriteHealthText();
  SetHealthDef();
}

// The key is taken by value because the coroutine outlives the call that started it. The lock is
// taken only after the wait, so it is never held while the coroutine sleeps.
eng::Routine AttackedManager::IEDefBuffTimeOut(float time, std::string key) {
  co_await eng::WaitSeconds(time);
  std::scoped_lock lock(**objLock);
  auto it = std::find_if(listExtraHealth.begin(), listExtraHealth.end(),
                         [&](const BuffDefItem& item) { return item.key == key; });
  if (it == listExtraHealth.end()) co_return;
  if (it->isMinus) {
    // Only what the item has left is removed, and from both numbers: an item of 250 that absorbed
    // 100 takes 150 off each, and hit points stay the same.
    const int removed = std::clamp(it->extraHealth, 0, extraHealth);
    extraHealth -= removed;
    currentHealth -= removed;
    if (eng::ui::Slider* bar = healthbar.get()) bar->SetValue(static_cast<float>(HitPoints()));
    WriteHealthText();
    SetHealthDef();
  }
  listExtraHealth.erase(it);
}

// Raises the maximum and the hit points by the same amount: 600 of 1000 with 200 added becomes 800
// of 1200. The hit points are worked out before maxHealth changes, because the sum adds the bonus
// to the old maximum itself.
void AttackedManager::PowerUpHealth(int addHealth) {
  std::scoped_lock lock(**objLock);
  // A dead car's maximum grows, its hit points stay at 0.
  const int hitPoints = IsDead() ? 0 : std::clamp(HitPoints() + addHealth, 0, std::max(0, maxHealth + addHealth));
  maxHealth += addHealth;
  SetBar(healthbar.get(), static_cast<float>(maxHealth), static_cast<float>(hitPoints));
  for (eng::ui::Slider* bar : {healthDefLeft.get(), healthDefRight.get()})
    if (bar) bar->SetMaxValue(static_cast<float>(maxHealth));
  currentHealth = extraHealth + hitPoints;
  WriteHealthText();
  SetHealthDef();
}

// Lowers the maximum but does not take the bonus back from the hit points: at 1200 less 200, 800
// hit points stay 800, while 1150 drop to 1000.
void AttackedManager::PowerUpOff(int minusHealth) {
  std::scoped_lock lock(**objLock);
  maxHealth -= minusHealth;
  // Hit points above the new maximum are lost.
  const int hitPoints = std::clamp(HitPoints(), 0, std::max(0, maxHealth));
  SetBar(healthbar.get(), static_cast<float>(maxHealth), static_cast<float>(hitPoints));
  for (eng::ui::Slider* bar : {healthDefLeft.get(), healthDefRight.get()})
    if (bar) bar->SetMaxValue(static_cast<float>(maxHealth));
  currentHealth = extraHealth + hitPoints;
  WriteHealthText();
  SetHealthDef();
}

void AttackedManager::DecodeCurrentHealth(std::int16_t currentHealth_, std::int16_t extraHealth_) {
  // What a peer sends is shown as health never below 0.
  currentHealth = std::max<int>(0, currentHealth_);
  // Relies on currentHealth having been set just above. A shield larger than the total is cut to
  // it, so HitPoints() cannot go negative: 300 and 500 are stored as 300 and 300.
  extraHealth = std::clamp<int>(extraHealth_, 0, currentHealth);
}

// The items are marked spent along with the totals, so a timeout still running finds nothing to
// subtract. The redraw then also takes down the shield visuals.
void AttackedManager::MarkDead() {
  std::scoped_lock lock(**objLock);
  currentHealth = extraHealth = 0;
  for (BuffDefItem& item : listExtraHealth) item.isMinus = false;
  SetCurrentHealth();
}

void AttackedManager::DecodeReceiveData(std::int16_t maxHealth_, std::int16_t score_, std::int16_t kill_,
                                        std::int16_t deathNm_, std::int16_t supPortNm_) {
  maxHealth = maxHealth_;
  score = score_;
  kill = kill_;
  deathNm = deathNm_;
  supPortNm = supPortNm_;
  SetCurrentHealth();
}

// Redraws every bar and label from the stored fields; the maximums are set first because
// SetHealthDef writes only values.
void AttackedManager::SetCurrentHealth() {
  SetBar(healthbar.get(), static_cast<float>(maxHealth), static_cast<float>(HitPoints()));
  for (eng::ui::Slider* bar : {healthDefLeft.get(), healthDefRight.get()})
    if (bar) bar->SetMaxValue(static_cast<float>(maxHealth));
  SetHealthDef();
  WriteHealthText();
  if (eng::ui::Text* text = txtScore.get()) text->SetText(std::to_string(score) + "_" + playerName);
  // OnChangeScore builds its label from the object's name, so the two labels agree once the name
  // is set here.
  if (!playerName.empty()) gameObject().SetName(playerName);
}

// Shows the shield on one of two bars. Below full hit points the left bar shows hit points plus
// shield: 600 of 1000 with a shield of 200 gives 800. At full hit points the right bar shows the
// shield alone, 200.
void AttackedManager::SetHealthDef() {
  eng::ui::Slider* left = healthDefLeft.get();
  eng::ui::Slider* right = healthDefRight.get();
  if (extraHealth <= 0) {
    // The shield visuals switch themselves off at their next step.
    for (const auto& visual : listBuffDef)
      if (eng::GameObject* object = visual.get()) object->SetActive(false);
    listBuffDef.clear();
    if (left) left->SetValue(0);
    if (right) right->SetValue(0);
    return;
  }
  const bool full = HitPoints() >= maxHealth;
  if (left) left->SetValue(full ? 0.f : static_cast<float>(currentHealth));
  if (right) right->SetValue(full ? static_cast<float>(extraHealth) : 0.f);
}

// ---- counters and labels --------------------------------------------------

void AttackedManager::AddDeath(const plat::room::MessageInfo& info) {
  // The judge is accepted here too, since another client may decide the death while the owner is
  // paused.
  if (!FromJudge(info, "AddDeath")) return;
  ++deathNm;
}

void AttackedManager::OnChangeScore() {
  if (eng::ui::Text* text = txtScore.get()) text->SetText(std::to_string(score) + "_" + gameObject().name());
  RefreshScoreController();
}

void AttackedManager::RefreshScoreController() {
  if (ScoreController* board = ScoreController::Instance.get()) board->SetRefresh();
}

void AttackedManager::Rpc_ShowHealth(std::int16_t crrHealth, bool isAdd) {
  if (crrHealth <= 0) return;
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  eng::GameObject* number = pool->GetPooledObject("HealthShow", nullptr);
  if (!number) return;
  number->transform().SetPosition(transform().position() + eng::Vector3{0, kHealthNumberHeight, 0});
  number->transform().SetRotation(eng::Quaternion::identity());
  number->SetActive(true);
  // The text sits on the first child of the first child; if either is absent, the object still
  // appears with its text unchanged.
  eng::Transform* holder = number->transform().childCount() > 0 ? number->transform().GetChild(0) : nullptr;
  eng::Transform* label = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
  if (auto* text = label ? label->gameObject().GetComponent<eng::ui::Text>() : nullptr) {
    text->color = isAdd ? eng::Color::green() : eng::Color::red();
    text->SetText((isAdd ? "+" : "-") + std::to_string(crrHealth));
  }
}

void AttackedManager::Rpc_ShowHealEffect(std::int16_t addHealth) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (pool) {
    if (eng::GameObject* effect = pool->GetPooledObject("Healer_Effect", &transform())) {
      effect->transform().SetLocalPosition({});
      effect->SetActive(true);
      // Held as a Ref and checked again when the delay ends, because the object may be gone by
      // then.
      eng::Ref<eng::GameObject> shown(effect);
      Invoke(
          [shown] {
            if (eng::GameObject* object = shown.get()) object->SetActive(false);
          },
          kHealEffectSeconds);
    }
  }
  Rpc_ShowHealth(addHealth, true);
}

// ---- kill streaks -----------------------------------------------------

void AttackedManager::QueueKill(const std::string& user) {
  if (hasLock) {
    listWaitEnterLocks.push_back(user);
    return;
  }
  hasLock = true;
  StartChangeScore(user);
}

void AttackedManager::CheckListEnterLock() {
  if (listWaitEnterLocks.empty()) {
    hasLock = false;
    return;
  }
  // A copy, because erasing the front would leave a reference dangling. hasLock stays true
  // meanwhile, so a kill arriving now queues behind.
  const std::string next = listWaitEnterLocks.front();
  listWaitEnterLocks.erase(listWaitEnterLocks.begin());
  StartChangeScore(next);
}

// Handles a kill flagged by isCheckKill, then takes one frame's time off the streak timer, so it
// relies on being called once per frame. When the timer has run out, the streak length returns to
// 0.
void AttackedManager::CheckMultikill() {
  if (isCheckKill) {
    if (numKill == 0) {
      CallShowNotice(1);
      numKill = 1;
    }
    if (timerKill > 0) {
      // Notice and counter by the streak's length before this kill.
      struct Step {
        int notice;
        int AttackedManager::*counter;
      };
      static constexpr Step kSteps[] = {{2, &AttackedManager::doubleKill},
                                        {3, &AttackedManager::tripleKill},
                                        {4, &AttackedManager::quadraKill},
                                        {5, &AttackedManager::pentaKill}};
      // A first kill with the timer at 0 skips this block and leaves numKill at 1. The second kill
      // in the window sees 1 and gives notice 2, the fifth sees 4 and gives notice 5; from the
      // sixth on, the mega branch below applies.
      const int before = numKill++;
      if (before >= 1 && before <= 4) {
        const Step& step = kSteps[before - 1];
        CallShowNotice(step.notice);
        ++(this->*step.counter);
        CheckCarKill(step.notice);
      }
      if (numKill > 5) {
        CallShowNotice(6);
        ++megaKill;
        CheckCarKill(6);
      }
    }
    // Cleared before the next kill is started, so that a flag raised by that start is not lost.
    isCheckKill = false;
    timerKill = kStreakWindow;
    CheckListEnterLock();
  }
  if (timerKill > 0)
    timerKill -= world().clock().deltaTime;
  else
    numKill = 0;
}
