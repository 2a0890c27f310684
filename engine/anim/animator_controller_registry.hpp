#pragma once
// Named animator controllers (from content/animators descriptions), one table
// per world like its scenes and templates: a new world starts with none.
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.hpp"

namespace eng {

// Adds or replaces the controller of that name in the current world.
void RegisterAnimatorController(std::string name, AnimatorControllerPtr controller);
// nullptr when the current world has no controller of that name.
AnimatorControllerPtr FindAnimatorController(std::string_view name);

}  // namespace eng
