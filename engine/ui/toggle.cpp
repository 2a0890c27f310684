/*
 * Switches toggles and keeps a group's choice exclusive. Clicks and setters end in Toggle::Set,
 * which, for an active toggle in an active group, has the group turn the others off before showing
 * its own graphic and raising its own event. Toggles join their group when enabled and leave it
 * when disabled, so a disabled one does not count as the group's choice.
 */
#include "engine/ui/toggle.hpp"

#include <algorithm>

namespace eng::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  if (auto* old = group_.get()) old->UnregisterToggle(*this);
  group_ = group;
  // A disabled toggle is left out here; OnEnable registers it later.
  if (group && isActiveAndEnabled()) group->RegisterToggle(*this);
  if (group && isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::OnEnable() {
  if (auto* g = group_.get()) g->RegisterToggle(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (auto* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
  if (auto* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is told: the others, on being turned off, look for a toggle that is on
  // and would switch themselves back on if this one did not count yet.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;  // the last toggle of a group that must keep one stays on
      g->NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (auto* gr = graphic.get()) gr->SetCanvasRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left || !IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool old = allowSwitchOff;
  // Lifted for the loop, as the last toggle would otherwise refuse to go off in Toggle::Set.
  allowSwitchOff = true;
  auto list = toggles_;
  for (auto& t : list)
    if (t) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // A copy, because listeners run by the loop may register or unregister toggles and so change
  // toggles_.
  auto list = toggles_;
  for (auto& t : list) {
    if (!t || t.get() == &toggle) continue;
    notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle& t) {
  for (auto& r : toggles_)
    if (r.get() == &t) return;
  toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
  // Also sweeps out entries whose toggle no longer exists.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

}  // namespace eng::ui
