#include "engine/anim/animator_controller_registry.hpp"

#include <map>
#include <mutex>

namespace eng {
namespace {

struct Controllers {
  std::mutex lock;
  std::map<std::string, AnimatorControllerPtr, std::less<>> byName;
};

Controllers& Table() {
  static Controllers table;
  return table;
}

}  // namespace

void RegisterAnimatorController(std::string name, AnimatorControllerPtr controller) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  t.byName[std::move(name)] = std::move(controller);
}

AnimatorControllerPtr FindAnimatorController(std::string_view name) {
  auto& t = Table();
  std::lock_guard guard(t.lock);
  auto it = t.byName.find(name);
  return it == t.byName.end() ? nullptr : it->second;
}

}  // namespace eng
