#pragma once
// Sends an event to the handlers of one object, or of the first object up
// the hierarchy that has one. Handlers that throw are logged and skipped.
#include <exception>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace eng::ui {

template <class Handler>
bool HasHandler(const GameObject& go) {
  for (auto& c : go.components())
    if (c->isActiveAndEnabled() && !go.destroyPending() && ComponentAs<Handler>(c.get())) return true;
  return false;
}

// Calls fn(handler) on every active and enabled handler of the object.
template <class Handler, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
  if (!go || !go->alive()) return false;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (ComponentAs<Handler>(c.get())) targets.emplace_back(c.get());
  bool any = false;
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    any = true;
    try {
      fn(*ComponentAs<Handler>(c));
    } catch (const std::exception& e) {
      Log::Error("UI event handler on \"" + go->name() + "\" failed: " + e.what());
    }
  }
  return any;
}

// The object itself or its nearest parent with an active handler.
template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
  GameObject* target = GetEventHandler<Handler>(go);
  if (target) Execute<Handler>(target, fn);
  return target;
}

}  // namespace eng::ui
