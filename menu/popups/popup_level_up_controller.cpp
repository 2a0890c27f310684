/*
 * Writes the level-up texts and plays a timed reveal over them. BindLevelUpInfor and
 * SetupLevelupInfor fill the texts and then call ShowLevelupPopup, which activates the object and
 * starts the Reveal coroutine. OnDisable puts back the scroll position, panel, button and animator
 * that Reveal changed, so closing the popup through ClosePopup also prepares the next showing.
 */
#include "menu/popups/popup_level_up_controller.hpp"

#include <cstdint>

#include "common/screen_widgets.hpp"
#include "engine/anim/animator.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween.hpp"

namespace {

// 64-bit difference: the values come from the server.
std::string Gain(int previous, int current) { return std::to_string(std::int64_t(current) - previous); }

}  // namespace

// A previous value of 50, a current one of 60 and 100 seconds read as 50(+10)/100s, with the
// bracketed part coloured.
std::string PopupLevelUpController::IncomeText(int previous, int current, int seconds) {
  return std::to_string(previous) + "<color=#1EF33C>(+" + Gain(previous, current) + ")</color>/" +
         std::to_string(seconds) + "s";
}

void PopupLevelUpController::BindLevelUpInfor(int levelPrevious, int levelCurrent, int autoBattleCarSlotPrevious,
                                              int autoBattleCarSlotCurrent, int /*maxLevelCarPrevious*/,
                                              int /*maxLevelCarCurrent*/, int coinPrevious, int coinCurrent,
                                              int expPrevious, int expCurrent, int carPrevious, int carCurrent,
                                              int coinTime, int expTime, int carTime) {
  screen::ShowText(txtPrevLevel, std::to_string(levelPrevious));
  screen::ShowText(txtCurLevel, std::to_string(levelCurrent));
  screen::ShowText(txtSlotIncrease, "(+" + Gain(autoBattleCarSlotPrevious, autoBattleCarSlotCurrent) + ")");
  screen::ShowText(txtCoin, IncomeText(coinPrevious, coinCurrent, coinTime));
  screen::ShowText(txtExp, IncomeText(expPrevious, expCurrent, expTime));
  screen::ShowText(txtCarPart, IncomeText(carPrevious, carCurrent, carTime));
  ShowLevelupPopup();
}

void PopupLevelUpController::ShowLevelupPopup() {
  gameObject().SetActive(true);
  StartCoroutine(Reveal());
}

// With timeWait at 1, the scroll starts at 1 s, the emblem moves at 1.6 s, and the panel and
// button appear at 2.1 s.
eng::Routine PopupLevelUpController::Reveal() {
  co_await eng::WaitSeconds(timeWait);
  // Stays off for the rest of the showing; OnDisable switches it on again.
  if (auto* animator = GetComponent<eng::Animator>()) animator->SetEnabled(false);
  if (eng::ui::ScrollRect* scroll = scrollViewLevel.get()) {
    // The tween's callbacks run on later frames, so they hold a Ref and test it instead of keeping
    // the raw pointer.
    eng::Ref<eng::ui::ScrollRect> held = scroll;
    eng::tween::To([held] { return held ? held->verticalNormalizedPosition() : 0.0f; },
                   [held](float v) {
                     if (held) held->SetVerticalNormalizedPosition(v);
                   },
                   0.0f, 0.4f, *scroll);
  }
  // Longer than the 0.4 s scroll, which leaves 0.2 s of rest before the emblem moves.
  co_await eng::WaitSeconds(0.6);
  eng::GameObject* skull = SkullLevelUp.get();
  const eng::GameObject* target = targetPosition.get();
  // The target's local position is used unconverted, so the emblem lands on it when both parents
  // share the same frame.
  if (skull && target) eng::tween::LocalMove(skull->transform(), target->transform().localPosition(), 0.5f);
  co_await eng::WaitSeconds(0.5);
  screen::Show(panelLevelUpInfor, true);
  screen::Show(btnConfirm, true);
}

void PopupLevelUpController::OnDisable() {
  if (eng::ui::ScrollRect* scroll = scrollViewLevel.get()) {
    // Killed before the reset, since a scroll tween still running would overwrite the position set
    // next.
    eng::tween::Kill(*scroll);
    scroll->SetVerticalNormalizedPosition(1);
  }
  screen::Show(panelLevelUpInfor, false);
  screen::Show(btnConfirm, false);
  if (auto* animator = GetComponent<eng::Animator>()) animator->SetEnabled(true);
}

void PopupLevelUpController::ClosePopup() { gameObject().SetActive(false); }

void PopupLevelUpController::SetupLevelupInfor() {
  screen::ShowText(txtPrevLevel, "1");
  screen::ShowText(txtCurLevel, "10");
  screen::ShowText(txtSlotIncrease, "(+1)");
  const std::string sample = IncomeText(50, 60, 100);
  screen::ShowText(txtCoin, sample);
  screen::ShowText(txtExp, sample);
  screen::ShowText(txtCarPart, sample);
  ShowLevelupPopup();
}
