// A bot's timed bonuses: damage per attack, defence through its health
// manager, speed with healing, and reach per attack. Each routine takes off
// only the amount its buff added.
#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"

namespace {
// An index of -1 means all attacks at once, and 0 to 3 a single one. The check also keeps the
// array accesses below in range.
bool BuffSkill(int skillIndex) { return skillIndex >= -1 && skillIndex <= 3; }
}  // namespace

void BotController::BuffDamage(float percentDame, float activeTime, int skillIndex) {
  if (percentDame <= 0 || !BuffSkill(skillIndex)) return;
  if (skillIndex == -1)
    for (float& bonus : listPercentDameSkills) bonus += percentDame;
  else
    listPercentDameSkills[static_cast<std::size_t>(skillIndex)] += percentDame;
  StartCoroutine(IEAddDame(activeTime, percentDame, skillIndex));
}

eng::Routine BotController::IEAddDame(float time, float percentDame, int skillIndex) {
  co_await eng::WaitSeconds(time);
  const auto takeOff = [percentDame](float& bonus) {
    bonus -= percentDame;
    // Adding and subtracting floats can leave a tiny negative remainder, so the bonus is held at
    // 0.
    if (bonus < 0) bonus = 0;
  };
  if (skillIndex == -1)
    for (float& bonus : listPercentDameSkills) takeOff(bonus);
  else if (BuffSkill(skillIndex))
    takeOff(listPercentDameSkills[static_cast<std::size_t>(skillIndex)]);
}

void BotController::BuffDef(float percentDef, float activeTime) {
  if (percentDef <= 0) return;
  if (BotAttackedManager* health = botHealth.get()) health->DefBuff(percentDef, activeTime);
}

// Speed and healing are independent, so one call may start both, one or neither. The speed bonus
// is set rather than added, and ends when IEAddSpeed clears speedUpSkill; percentAddSpeed keeps
// its last value.
void BotController::BuffPower(float percentSpeed, int addHealth, float activeTime, float activeDame, bool isDirect) {
  if (percentSpeed > 0) {
    percentAddSpeed = percentSpeed;
    speedUpSkill = true;
    StartCoroutine(IEAddSpeed(activeTime));
  }
  if (addHealth > 0 && botHealth) StartCoroutine(IEAddHealth(addHealth, activeTime, activeDame, isDirect));
}

eng::Routine BotController::IEAddSpeed(float time) {
  co_await eng::WaitSeconds(time);
  speedUpSkill = false;
}

eng::Routine BotController::IEAddHealth(int addHealth, float activeTime, float activeDame, bool isDirect) {
  // Ticks with no interval would heal forever in one frame: they heal once.
  if (isDirect || activeDame <= 0) {
    if (BotAttackedManager* health = botHealth.get()) health->AddHealth(addHealth);
    co_await eng::NextFrame();
    co_return;
  }
  // The first heal comes at once and the end is inclusive: an activeTime of 3 with an interval of
  // 1 heals four times, at 0, 1, 2 and 3 s.
  for (float t = 0; t <= activeTime; t += activeDame) {
    // Fetched again on each tick, because the health manager may go away during the wait.
    BotAttackedManager* health = botHealth.get();
    if (!health) co_return;
    health->AddHealth(addHealth);
    co_await eng::WaitSeconds(activeDame);
  }
}

void BotController::BuffRange(float addRange, float activeTime, int skillIndex) {
  if (addRange <= 0) return;
  const float reach = addRange * Bullet::distance_unit;
  // The bonus is squared before it is added, so a reach of 3 adds 9 to the stored range. The same
  // d goes to IEAddRange, which takes off exactly that amount.
  const float d = reach * reach;
  if (skillIndex == -1) {
    for (float& r : rangeSKill) r += d;
    // rangeSKill accumulates the bonuses, whereas listAddRanges holds just the latest one.
    listAddRanges.fill(d);
  } else if (BuffSkill(skillIndex)) {
    rangeSKill[static_cast<std::size_t>(skillIndex)] += d;
    listAddRanges[static_cast<std::size_t>(skillIndex)] = d;
  }
  StartCoroutine(IEAddRange(d, activeTime, skillIndex));
}

eng::Routine BotController::IEAddRange(float addRange, float activeTime, int skillIndex) {
  co_await eng::WaitSeconds(activeTime);
  // The index must be the one the bonus was added with, so that the same entries are reduced.
  if (skillIndex == -1) {
    for (float& r : rangeSKill) r -= addRange;
    listAddRanges.fill(0);
  } else if (BuffSkill(skillIndex)) {
    rangeSKill[static_cast<std::size_t>(skillIndex)] -= addRange;
    listAddRanges[static_cast<std::size_t>(skillIndex)] = 0;
  }
}
