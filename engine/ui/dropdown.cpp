/*
 * Keeps the option list, the chosen index and the open flag, and copies the chosen option into the
 * caption text and image. Changes to the options or the index end in RefreshShownValue, so the
 * caption follows them; of these methods only Set raises onValueChanged.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

namespace eng::ui {

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options_.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 for
  // an empty list.
  const int n = std::clamp(v, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (n == value_) return;
  value_ = n;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // An index outside the list, such as 0 in an empty one, blanks the text and turns the image off.
  const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (auto* t = captionText.get()) t->SetText(shown ? shown->text : "");
  if (auto* i = captionImage.get()) {
    i->SetSprite(shown ? shown->image : Sprite{});
    i->SetEnabled(shown && !shown->image.empty());
  }
}

void Dropdown::Show() {
  if (IsActive() && IsInteractable()) expanded_ = true;
}

void Dropdown::ChooseOption(int index) {
  // Checked here because SetValue would clamp a bad index to a real option.
  if (index < 0 || index >= static_cast<int>(options_.size())) {
    Log::Warning("dropdown \"" + gameObject().name() + "\": no option " + std::to_string(index));
    return;
  }
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  if (expanded_)
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  expanded_ = false;
}

}  // namespace eng::ui
