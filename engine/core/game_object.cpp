/*
 * Attaches components to an object, switches the object on and off, and delivers messages by name.
 * A new component is always registered with the world, but woken here only when no build is in
 * progress and the object is active. Messages run synchronously, parent before children.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentClass& componentClass) {
  Component* c = component.get();
  // Owner and class are filled in before the world sees the component, so code run from Register
  // or Wake can already rely on them.
  c->owner_ = this;
  c->class_ = &componentClass;
  c->frameHooks_ = componentClass.frameHooks;
  components_.push_back(std::move(component));
  world_.Register(c);
  if (world_.building_ == 0 && activeInHierarchy_) {
    world_.Wake(c);
    // The flags are read again because Wake may have changed them: a component disabled or
    // destroyed meanwhile gets no enable call.
    if (c->enabled_ && activeInHierarchy_ && !c->destroyPending_) world_.DeliverEnable(c);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_.RefreshActive(this);
}

bool GameObject::SendMessage(std::string_view name, const std::any& arg) {
  bool handled = false;
  // Handlers may add components: walk by index over the ones present now.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i].get();
    if (c->destroyPending_) continue;
    // A handler that throws a std::exception is logged and the remaining components still get the
    // message; other exception types pass through to the caller.
    try {
      handled |= c->ReceiveMessage(name, arg);
    } catch (const std::exception& e) {
      Log::Error("message \"" + std::string(name) + "\" on \"" + name_ + "\" failed: " + e.what());
    }
  }
  return handled;
}

void GameObject::BroadcastMessage(std::string_view name, const std::any& arg) {
  if (!activeInHierarchy_) return;
  SendMessage(name, arg);
  // This is a copy of the list, so a handler that reparents a child does not disturb the loop. An
  // inactive child returns at once, which skips its whole subtree.
  auto children = transform_.children();
  for (auto* child : children) child->gameObject().BroadcastMessage(name, arg);
}

}  // namespace eng
