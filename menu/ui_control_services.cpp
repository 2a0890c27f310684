// The menu shell's small shared services: the notification form, the click
// sound, removal of child objects, timed locks and number helpers.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "menu/ui_control.hpp"

void UIcontrol::ShowNotify(std::string_view text) {
  eng::Log::Info("notice shown: " + std::string(text));
  // The text is copied into a string of its own because the routine runs on for 20 seconds, after
  // the caller's view may have ended.
  StartCoroutine(NotifyFor20s(std::string(text)));
}

eng::Routine UIcontrol::NotifyFor20s(std::string text) {
  screen::ShowText(txtNotify, text);
  screen::Show(formNotify, true);
  co_await eng::WaitSeconds(20);
  screen::Show(formNotify, false);
}

void UIcontrol::ClickButton() {
  if (eng::AudioSource* click = UIClick.get()) click->Play();
}

void UIcontrol::DestroyAllChildren(eng::Transform* parent) {
  if (!parent) return;
  for (eng::Transform* child : parent->children()) world().Destroy(&child->gameObject());
}

void UIcontrol::DeactiveButtonForSeconds(eng::ui::Button* button) {
  if (!button) return;
  // The button goes in as a parameter, which the routine keeps for itself; a capture would die
  // with the temporary lambda at the first wait. The reference is read again after the wait
  // because the button may be gone by then.
  StartCoroutine([](eng::Ref<eng::ui::Button> locked) -> eng::Routine {
    if (eng::ui::Button* b = locked.get()) b->SetInteractable(false);
    co_await eng::WaitSeconds(2);
    if (eng::ui::Button* b = locked.get()) b->SetInteractable(true);
  }(button));
}

// One lock runs at a time: a new call first ends the running one and frees its group, so a null
// group only releases the earlier lock.
void UIcontrol::DisableInterableForSeconds(eng::ui::CanvasGroup* group) {
  if (DisableCoroutine.running()) {
    StopCoroutine(DisableCoroutine);
    // The stopped lock's group would otherwise stay locked for good.
    if (eng::ui::CanvasGroup* stopped = lockedGroup_.get()) stopped->interactable = true;
  }
  if (!group) return;
  lockedGroup_ = group;
  DisableCoroutine = StartCoroutine(LockGroup(group));
}

eng::Routine UIcontrol::LockGroup(eng::Ref<eng::ui::CanvasGroup> group) {
  if (eng::ui::CanvasGroup* g = group.get()) g->interactable = false;
  co_await eng::WaitSeconds(2);
  if (eng::ui::CanvasGroup* g = group.get()) g->interactable = true;
}

// Halves round up, so 2.5 gives 3, but anything above 0 up to 1 gives 1: 0.2 doesn't vanish.
// Negative values and NaN give 0. The upper limit is tested before the cast, which is undefined
// for a float beyond int.
int UIcontrol::Round2Int(float value) {
  if (value > 0 && value <= 1) return 1;
  if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value > 1) return static_cast<int>(value + 0.5f);
  return 0;
}

// Only whole elapsed seconds count: 60 left at clock time 100.0 reads 48 at 112.7. The result goes
// below zero once the time has run out.
std::chrono::seconds UIcontrol::getTimeLeft(int timeLeft, double timeFromGameStart) const {
  const double elapsed = std::trunc(world().clock().realtimeSinceStartup - timeFromGameStart);
  return std::chrono::seconds(static_cast<long long>(timeLeft) - static_cast<long long>(elapsed));
}
