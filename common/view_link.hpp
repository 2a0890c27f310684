#pragma once
// The one implementation of an interface that a lower layer calls and a higher
// one provides (the menu shell, the start-up controller, the store's screens).
// The provider registers a stateless implementation once at composition,
// before any world runs; the lower layer reads it from every client world.
// This is process-wide wiring, not client state: it is written only by the
// composition and holds no data of a client.
#include <concepts>

template <class Interface>
class ViewLink {
 public:
  // Makes a stateless Impl the registered implementation.
  template <std::derived_from<Interface> Impl>
  static void Provide() {
    static Impl implementation;
    implementation_ = &implementation;
  }
  // The registered implementation, whether or not its view is up.
  static Interface* Registered() { return implementation_; }
  // The registered implementation, or the interface's own do-nothing one.
  static Interface& RegisteredOrEmpty() {
    static Interface empty;
    return implementation_ ? *implementation_ : empty;
  }
  // The registered implementation while its view is up in the current world
  // (for interfaces with `bool Up() const`).
  static Interface* Current() { return implementation_ && implementation_->Up() ? implementation_ : nullptr; }

 private:
  static inline Interface* implementation_ = nullptr;
};
