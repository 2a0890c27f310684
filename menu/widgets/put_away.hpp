#pragma once
// A tab screen that lives from the menu's start (so it binds itself and
// receives the start replies) without showing: its animator goes back to its
// first state and stops, as the screen switcher puts a tab screen away.
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"

namespace menu_screen {

inline void PutAway(eng::GameObject& screen) {
  if (auto* animator = screen.GetComponent<eng::Animator>()) {
    animator->Rebind();
    animator->SetEnabled(false);
  }
}

}  // namespace menu_screen
