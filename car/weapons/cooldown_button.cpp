/*
 * Runs one skill button through press, cast and cooldown, with timeCount as the gate: while it is
 * above 0, presses and releases are ignored. An accepted press sets isDown, and the release that
 * clears it starts the cooldown for every skill type, so a skill cast on touch-down also starts
 * cooling on release. The length comes from the Skillattributes two levels up, once that holds a
 * nonzero value.
 */
#include "car/weapons/cooldown_button.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "car/weapons/exitruntime_control.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "car/weapons/skillattributes.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

std::string SkillNumberText(float value) {
  std::array<char, 32> buffer{};
  // to_chars writes no terminating zero, so the string is built from the returned end pointer.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

std::string SkillCooldownText(float timeCount) {
  // Written as a negated test so that NaN also becomes 0 and shows "0.0s", like negative values.
  if (!(timeCount > 0)) timeCount = 0;
  // Whole seconds are cut, not rounded: 2.9 shows "2s" and 1.2 shows "1s", while exactly 1 falls
  // through to "1.0s".
  if (timeCount > 1) return std::to_string(static_cast<long long>(timeCount)) + "s";
  // A float shown with one decimal the way people read it: from its
  // 7-digit decimal form, halves away from zero (0.45 shows 0.5).
  char digits[32];
  // The float 0.45 is stored as about 0.44999999, which "%.1f" alone would show as 0.4. Seven
  // digits bring back "0.45", times 10 is 4.5, and round gives 5.
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(timeCount));
  const double tenths = std::round(std::strtod(digits, nullptr) * 10);
  char text[32];
  std::snprintf(text, sizeof text, "%.1fs", tenths / 10);
  return text;
}

namespace {

Skillattributes* SlotOfGrandparent(eng::Component& control) {
  eng::Transform* parent = control.transform().parent();
  eng::Transform* grandparent = parent ? parent->parent() : nullptr;
  return grandparent ? grandparent->gameObject().GetComponent<Skillattributes>() : nullptr;
}

}  // namespace

void CooldownButton::Start() {
  isDown = false;
  numberPointer = 3;
  imgItem = GetComponent<eng::ui::Image>();
  if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) {
    objExitcontrol = hud->exitControl;
    if (eng::GameObject* zone = objExitcontrol.get()) {
      exitControl = zone->GetComponent<ExitruntimeControl>();
      zone->SetActive(false);
    }
  }
  skillattributes = SlotOfGrandparent(*this);
  StartCoroutine(IESetcooldown());
}

eng::Routine CooldownButton::IESetcooldown() {
  // Until this passes, coolTime keeps its default of 1 s; with no slot found it never passes.
  co_await eng::WaitUntil([this] { return skillattributes && skillattributes->cooldown != 0; });
  coolTime = skillattributes->cooldown;
  if (txtTime) txtTime->SetText(SkillNumberText(coolTime));
}

void CooldownButton::SetImageTouchable(bool touchable) {
  if (imgItem) imgItem->raycastTarget = touchable;
}

void CooldownButton::OnEnable() {
  if (imgCover) imgCover->SetActive(false);
  SetImageTouchable(true);
}

void CooldownButton::OnPointerDown(eng::ui::PointerEventData&) {
  if (timeCount > 0) return;
  SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get();
  const int index = skillattributes ? skillattributes->index : 0;
  if (hud && !hud->CanUseSKill(index)) return;
  isDown = true;
  if (hud && skillattributes && skillattributes->skillType == 1) hud->Attack(index);
  if (imgItem) imgItem->color = colorDown;
}

void CooldownButton::OnPointerUp(eng::ui::PointerEventData&) {
  // Without the isDown test, releasing a press that CanUseSKill refused would still cast and start
  // a cooldown.
  if (timeCount > 0 || !isDown) return;
  isDown = false;
  SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get();
  if (hud) hud->PointerUp();
  if (ExitruntimeControl* zone = exitControl.get()) zone->cooldownBtn.reset();
  if (objExitcontrol) objExitcontrol->SetActive(false);
  if ((!skillattributes || skillattributes->skillType != 1) && timeCount == 0) {
    numberPointer = 3;
    if (hud) hud->Attack(skillattributes ? skillattributes->index : 0);
  }
  StartCoolDownTime();
}

void CooldownButton::StartCoolDownTime() {
  timeCount = coolTime;
  if (imgCover) imgCover->SetActive(true);
  StartCoroutine(IERunCoolDownTime());
}

eng::Routine CooldownButton::IERunCoolDownTime() {
  SetImageTouchable(false);
  while (timeCount > 0) {
    co_await eng::NextFrame();
    timeCount -= eng::Time().deltaTime;
    SetTextTime();
  }
  if (imgItem) imgItem->color = colorUp;
  // The last step usually overshoots, such as 0.01 - 0.016 = -0.006. OnPointerUp compares with
  // exactly 0 before it casts, so the remainder must be cleared.
  timeCount = 0;
  if (imgCover) imgCover->SetActive(false);
  SetImageTouchable(true);
}

void CooldownButton::SetTextTime() {
  if (txtTime) txtTime->SetText(SkillCooldownText(timeCount));
}

void CooldownButton::PoEnter() {
  if (imgCover) imgCover->SetActive(false);
  timeCount = 0;
  StopAllCoroutines();
  SetImageTouchable(true);
  if (imgItem) imgItem->color = colorUp;
}
