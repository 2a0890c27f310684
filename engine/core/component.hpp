#pragma once
// Behaviour attached to a scene object. Subclasses override the lifecycle
// hooks they need; the world calls them in the engine's order:
// Awake (once, when first active), OnEnable (every inactive->active change),
// Start (once, before the first update), FixedUpdate, Update, LateUpdate,
// OnDisable (every real active->inactive change), OnDestroy.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component_class.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#if !CB_COMPILER_BASE_LISTS
#include "engine/core/component_class_fallback.hpp"
#endif

namespace eng {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  // The table of this component's concrete class (see component_class.hpp).
  const ComponentClass& componentClass() const { return *class_; }

  template <class T>
  T* GetComponent() const;

  // Starts a routine owned by this component and hosted by its object. Does
  // nothing (and returns an empty handle) when the object is inactive.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();
  // Calls fn after delay scaled seconds (next frame for 0), then every
  // `repeat` seconds when repeat > 0, while the object stays active.
  RoutineHandle Invoke(std::function<void()> fn, float delay, float repeat = 0);

  // Named messages: SendMessage on the object calls every handler of that name.
  using MessageHandler = std::function<void(const std::any&)>;
  void OnMessage(std::string name, MessageHandler handler) {
    messages_.emplace_back(std::move(name), std::move(handler));
  }
  bool ReceiveMessage(std::string_view name, const std::any& arg);

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  const ComponentClass* class_ = nullptr;
  std::uint8_t frameHooks_ = 0;
  bool enabled_ = true;
  bool awakened_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  bool destroyPending_ = false;
  std::vector<std::pair<std::string, MessageHandler>> messages_;
};

// The per-frame hooks a component type overrides, found once per type when a
// component is added: the world calls each hook only on the components that
// have it. A hook counts as overridden unless T's name for it is the base's
// own (an override the check cannot see, such as a private one, counts).
enum FrameHook : std::uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };

template <class T>
constexpr std::uint8_t FrameHooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    hooks |= kFixedUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
    hooks |= kUpdateHook;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
    hooks |= kLateUpdateHook;
  return hooks;
}

// The one table of the concrete component class T.
template <class T>
const ComponentClass& ClassOf() {
  static const ComponentClass table{TypeIdOf<T>(), FrameHooksOf<T>(), detail::KindsWithBases<T>::type::Make()};
  return table;
}

// The component as a T (a component class or an interface), or nullptr when
// it is not one.
template <class T>
T* ComponentAs(Component* c) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<Plain, Component>) {
    return c;
  } else {
#if CB_COMPILER_BASE_LISTS
    return static_cast<T*>(c->componentClass().As(c, TypeIdOf<Plain>()));
#else
    return detail::CastWithoutBaseLists<T>(c);
#endif
  }
}
template <class T>
const T* ComponentAs(const Component* c) {
  return ComponentAs<const T>(const_cast<Component*>(c));
}

}  // namespace eng
