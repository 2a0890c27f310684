#pragma once
// Base of scene managers that any code may reach without a reference. The
// instance is the cached one while its object lives, else the first active
// one in the loaded scenes, else a new bare object carrying only a T. The
// object created last becomes the cached instance; earlier ones stay.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

template <class T>
class Singleton : public eng::Component {
 public:
  static T* Instance() {
    if (T* cached = _instance().get()) return cached;
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    if (T* found = world->FindObjectOfType<T>()) {
      _instance() = found;
      return found;
    }
    T* made = world->CreateObject()->AddComponent<T>();
    _instance() = made;
    return made;
  }

  void Awake() override { _instance() = static_cast<T*>(this); }

 protected:
  // The cached instance: one per T and per client world.
  static eng::Ref<T>& _instance() {
    static eng::PerWorld<eng::Ref<T>> instance;
    return instance.value();
  }
};
