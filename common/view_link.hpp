#pragma once
// The one implementation of an interface that a lower layer calls and a higher
// one provides (the menu shell, the start-up controller, the store's screens).
// The provider registers a stateless implementation once at composition,
// before any world runs; the lower layer reads it from every client world.
template <class Interface>
class ViewLink {
 public:
  static void Register(Interface* implementation) { implementation_ = implementation; }
  // The registered implementation, whether or not its view is up.
  static Interface* Registered() { return implementation_; }
  // The registered implementation while its view is up in the current world
  // (for interfaces with `bool Up() const`).
  static Interface* Current() { return implementation_ && implementation_->Up() ? implementation_ : nullptr; }

 private:
  static inline Interface* implementation_ = nullptr;
};
