// The timed damage, defence, power and range buffs, and the short stop of a
// cast. Each buff is taken off by its own timer, so bonuses of several calls
// add up and run out one by one.
#include <algorithm>

#include "car/player_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/car_combat_link.hpp"

namespace {
// As an index this selects every skill's entry instead of a single one.
constexpr int kAllSkills = -1;

void ShowBuffEffect(int skillIndex, float activeTime) {
  if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->ShowBuffEffect(skillIndex, activeTime);
}
}  // namespace

// Adds to the damage bonus and starts a timer holding the same amount. Buffs of 0.2 for 5 s and
// 0.3 for 3 s give 0.5 together, 0.2 after 3 s and 0 after 5 s. Before the lists are loaded no
// bonus is recorded, though the HUD effect can still show.
void PlayerShooterManager::BuffDamage(float percentDame, float activeTime, int index, bool isShowEffect) {
  // Written as a negation so that NaN is turned away along with zero and negative values.
  if (!(percentDame > 0)) return;
  if (listPercentDameSkills && (index == kAllSkills || IsSkill(index))) {
    auto& bonus = *listPercentDameSkills;
    if (index == kAllSkills)
      for (float& entry : bonus) entry += percentDame;
    else
      bonus[static_cast<std::size_t>(index)] += percentDame;
    StartCoroutine(IEAddDame(percentDame, activeTime, index));
  }
  if (isMine && isShowEffect) ShowBuffEffect(index, activeTime);
}

eng::Routine PlayerShooterManager::IEAddDame(float percentDame, float activeTime, int index) {
  co_await eng::WaitSeconds(activeTime);
  if (!listPercentDameSkills) co_return;
  auto& bonus = *listPercentDameSkills;
  // The floor at 0 keeps rounding in the repeated additions and subtractions from leaving a small
  // negative bonus.
  const auto takeOff = [percentDame](float& entry) { entry = std::max(0.0f, entry - percentDame); };
  if (index == kAllSkills)
    std::for_each(bonus.begin(), bonus.end(), takeOff);
  else if (IsSkill(index))
    takeOff(bonus[static_cast<std::size_t>(index)]);
}

void PlayerShooterManager::BuffDef(float percentDef, float activeTime) {
  // The duration is handed over with the bonus; no timer for it runs in this class.
  if (percentDef > 0) CarCombatLink::Get().DefBuff(gameObject(), percentDef, activeTime);
}

void PlayerShooterManager::BuffPower(float percentSpeed, int addHealth, float activeTime, float activeDame,
                                     bool isDirect) {
  if (percentSpeed > 0)
    if (PlayerController* driver = control.get()) {
      // The bonus is a share of maxSpeed, not of the current speed: with a maxSpeed of 10, a value
      // of 0.3 adds 3.
      driver->speed += driver->maxSpeed * percentSpeed;
      StartCoroutine(IEAddSpeed(activeTime));
    }
  // Healing is independent of the speed part and starts only for a car that has a combat status.
  if (addHealth > 0 && CarCombatLink::Get().StatusOf(gameObject()))
    StartCoroutine(IEAddHealth(addHealth, activeTime, activeDame, isDirect));
}

eng::Routine PlayerShooterManager::IEAddSpeed(float activeTime) {
  co_await eng::WaitSeconds(activeTime);
  if (PlayerController* driver = control.get()) driver->speed = driver->maxSpeed;  // set back, not subtracted
}

// Heals once when isDirect is set, otherwise repeatedly, with activeDame as the pause in seconds
// between two heals.
eng::Routine PlayerShooterManager::IEAddHealth(int addHealth, float activeTime, float activeDame, bool isDirect) {
  CarCombatLink& combat = CarCombatLink::Get();
  if (isDirect) {
    combat.AddHealth(gameObject(), addHealth);
    co_return;
  }
  // A heal interval of 0 or less would never end: one heal, then stop.
  if (!(activeDame > 0)) {
    eng::Log::Warning("weapons: heal interval " + std::to_string(activeDame) + " is not positive; healed once");
    combat.AddHealth(gameObject(), addHealth);
    co_return;
  }
  // Both ends count: an activeTime of 5 with a pause of 1 heals at 0, 1, 2, 3, 4 and 5 seconds,
  // six times in all.
  for (float elapsed = 0; elapsed <= activeTime; elapsed += activeDame) {
    if (!combat.AddHealth(gameObject(), addHealth)) co_return;  // the damage component is gone
    co_await eng::WaitSeconds(activeDame);
  }
}

// A negative amount takes a bonus off again. Callers must run SetScaleRegionSkill afterwards,
// since the ring scales are derived from these ranges.
void PlayerShooterManager::AddRangeTo(int index, float amount) {
  switch (index) {
    case 0:
      rangeSkill0 += amount;
      // radiusShoot is a stored product of rangeSkill0 and has to follow it; the other ranges are
      // converted when a cast needs them.
      radiusShoot = rangeSkill0 * kDistanceUnit;
      break;
    case 1: rangeSkill1 += amount; break;
    case 2: rangeSkill2 += amount; break;
    case 3: rangeSkill3 += amount; break;
    default: break;
  }
}

void PlayerShooterManager::BuffRange(float addRange, float activeTime, int index) {
  if (!(addRange > 0)) return;
  if (isMine) ShowBuffEffect(index, activeTime);
  // Before the ranges load there is no bonus list to record the bonus in.
  if (!listAddRanges) return;
  auto& added = *listAddRanges;
  eng::GameObject* ring = regionSellect.get();
  if (index == kAllSkills) {
    for (int i = 0; i < 4; ++i) AddRangeTo(i, addRange);
    std::fill(added.begin(), added.end(), addRange);
  } else {
    if (IsSkill(index)) {
      AddRangeTo(index, addRange);
      added[static_cast<std::size_t>(index)] = addRange;
    }
    if (isMine && ring) ring->SetActive(true);
  }
  // Has to follow the range change and precede the next line, which reads the new scale; otherwise
  // the ring would show the old range.
  SetScaleRegionSkill();
  if (IsSkill(index) && ring) ring->transform().SetLocalScale(ScaleRegionOf(index));
  StartCoroutine(IEAddRange(addRange, activeTime, index));
}

eng::Routine PlayerShooterManager::IEAddRange(float addRange, float activeTime, int index) {
  co_await eng::WaitSeconds(activeTime);
  if (!listAddRanges) co_return;
  auto& added = *listAddRanges;
  if (index == kAllSkills) {
    // Subtracts the amount this timer was started with, the counterpart of the addition in
    // BuffRange.
    for (int i = 0; i < 4; ++i) AddRangeTo(i, -addRange);
    std::fill(added.begin(), added.end(), 0.0f);
  } else {
    // Only a buff of a single skill brings up the ring, so only that case hides it again.
    if (eng::GameObject* ring = regionSellect.get(); ring && ring->activeSelf()) ring->SetActive(false);
    if (IsSkill(index)) {
      AddRangeTo(index, -addRange);
      added[static_cast<std::size_t>(index)] = 0;
    }
  }
  SetScaleRegionSkill();
}

void PlayerShooterManager::StopToShoot(float time) {
  PlayerController* driver = control.get();
  if (!driver) return;
  // The car stands still until IENormalSpeed gives it back maxSpeed.
  driver->speed = 0;
  StartCoroutine(IENormalSpeed(time));
}

eng::Routine PlayerShooterManager::IENormalSpeed(float time) {
  co_await eng::WaitSeconds(time);
  // Fetched again after the wait, because the controller may have gone in the meantime.
  PlayerController* driver = control.get();
  if (!driver) co_return;
  driver->speed = driver->maxSpeed;
  if (eng::Animator* anim = driver->anim.get()) anim->speed = 1;
}
