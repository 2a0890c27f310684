/*
 * Switches the button's object active or inactive on request, and does nothing while
 * buttonClimbBonus refers to no object.
 */
#pragma once
// Shows and hides the climb bonus button.
#include "engine/core/world.hpp"

class ClimbButtonControl : public eng::Component {
 public:
  eng::Ref<eng::GameObject> buttonClimbBonus;

  void EnableClimbButton() { Show(true); }
  void DisableClimbButton() { Show(false); }

 private:
  void Show(bool shown) {
    if (eng::GameObject* button = buttonClimbBonus.get()) button->SetActive(shown);
  }
};
