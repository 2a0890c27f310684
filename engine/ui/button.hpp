#pragma once
// A button: a click (or Press from code) calls onClick while the button is
// active and interactable.
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  // Presses the button from code; false (nothing called) when it is inactive
  // or not interactable.
  bool Press();
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace eng::ui
