/*
 * Keeps a widget's press, hover and selection flags up to date from pointer and selection events.
 * A left press or Select() only asks the EventSystem to select the object; hasSelection_ itself
 * changes in OnSelect, OnDeselect and OnDisable.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

RectTransform& Selectable::rectTransform() { return RequireRect(gameObject()); }

void Selectable::Select() {
  auto& es = world().service<EventSystem>();
  es.SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  if (IsInteractable() && e.eventSystem) e.eventSystem->SetSelectedGameObject(&gameObject());
  // Set even when the widget is not interactable: the flag records the press, not whether it had
  // an effect.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(BaseEventData&) { hasSelection_ = false; }

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  // Clears the event system's selection only while it still points at this object, so one that has
  // moved elsewhere is kept.
  if (hasSelection_)
    if (auto* es = world().findService<EventSystem>(); es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);
  hasSelection_ = false;
}

}  // namespace eng::ui
