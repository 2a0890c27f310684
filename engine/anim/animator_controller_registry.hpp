#pragma once
// The process-wide table of named animator controllers, filled once at
// start-up (from content/animators descriptions) before worlds start.
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.hpp"

namespace eng {

// Adds or replaces the controller of that name.
void RegisterAnimatorController(std::string name, AnimatorControllerPtr controller);
// nullptr when no controller of that name is registered.
AnimatorControllerPtr FindAnimatorController(std::string_view name);

}  // namespace eng
