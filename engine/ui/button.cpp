/*
 * Turns left clicks into presses, which call onClick only while the button is active and
 * interactable.
 */
#include "engine/ui/button.hpp"

namespace eng::ui {

bool Button::Press() {
  if (!IsActive() || !IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  Press();
}

}  // namespace eng::ui
