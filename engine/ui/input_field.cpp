/*
 * Keeps the stored text, the focus flag and the two linked visuals in step. Changes to the text go
 * through Set, which cuts to characterLimit, drops equal text, refreshes the label and only then
 * may notify. Selection or a left click starts the edit, and losing selection or being disabled
 * ends it.
 */
#include "engine/ui/input_field.hpp"

namespace eng::ui {

namespace {
// The longest prefix of s with at most `limit` code points (limit 0: all).
std::string_view Limit(std::string_view s, int limit) {
  if (limit <= 0) return s;
  int count = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a code point and are not counted, so the cut never
    // splits one: "aéb" with limit 2 is cut at byte 3, before the b.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && count++ == limit) return s.substr(0, i);
  }
  return s;
}
}  // namespace

void InputField::Set(std::string_view s, bool notify) {
  std::string_view limited = Limit(s, characterLimit);
  if (limited == text_) return;
  text_ = std::string(limited);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
  if (!focused_ || !IsInteractable()) return;
  Set(text_ + std::string(typed), true);
}

void InputField::UpdateLabel() {
  if (auto* t = textComponent.get()) t->SetText(text_);
  if (auto* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (IsActive() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deactivates the field again returns early and the
  // edit ends once.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == InputButton::Left) ActivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace eng::ui
