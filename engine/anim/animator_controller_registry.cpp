/*
 * Keeps the controllers of each world in a map of their own, written and searched by name in the
 * current world.
 */
#include "engine/anim/animator_controller_registry.hpp"

#include <map>

#include "engine/core/per_world.hpp"

namespace eng {
namespace {

PerWorld<std::map<std::string, AnimatorControllerPtr, std::less<>>> controllers;

}  // namespace

void RegisterAnimatorController(std::string name, AnimatorControllerPtr controller) {
  (*controllers)[std::move(name)] = std::move(controller);
}

AnimatorControllerPtr FindAnimatorController(std::string_view name) {
  // std::less<> lets a string_view search the map without building a std::string.
  auto it = controllers->find(name);
  return it == controllers->end() ? nullptr : it->second;
}

}  // namespace eng
