#pragma once
// A value of which each client world has its own copy: the form of a game
// class's static state.
//
//   static inline eng::PerWorld<std::string> uid;
//   static inline eng::PerWorld<int> sttPlayer{0};
//   static inline eng::PerWorld<eng::Ref<UIcontrol>> _uiControl;
//
//   *NetwowkData::uid = "x";  NetwowkData::uid = "x";  NetwowkData::uid->size();
//   _uiControl = this;  if (_uiControl) _uiControl->Show();  _uiControl.get();
//
// The value lives in a slot of the current world (World::Current(), which is
// thread_local). It is made from the initial value on first access in that
// world and destroyed with the world, so a new world starts fresh. With no
// current world, access goes to a slot table of the thread itself (silently:
// record tests run without a world); it lives until the thread ends.
// A world is used on one thread at a time, so access takes no lock: it is an
// index into the current table.
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.hpp"
#include "engine/core/world_slots.hpp"

namespace eng {

namespace detail {

template <class T>
class PerWorldBase {
 public:
  PerWorldBase() requires std::is_default_constructible_v<T>
  = default;
  template <class... Args>
  requires std::is_constructible_v<T, Args&&...> PerWorldBase(Args&&... args) : initial_(std::forward<Args>(args)...) {}
  PerWorldBase(const PerWorldBase&) = delete;
  PerWorldBase& operator=(const PerWorldBase&) = delete;

  // This world's value, copied from the initial one on first access.
  T& value() const {
    WorldSlots& slots = CurrentWorldSlots();
    if (auto* slot = slots.Find(index_)) return static_cast<Held&>(*slot).value;
    return static_cast<Held&>(slots.Put(index_, std::make_unique<Held>(initial_))).value;
  }
  const T& initial() const { return initial_; }

 protected:
  template <class U>
  void Assign(U&& v) const {
    value() = std::forward<U>(v);
  }

 private:
  struct Held : WorldSlots::Slot {
    explicit Held(const T& v) : value(v) {}
    T value;
  };
  T initial_{};
  std::size_t index_ = WorldSlots::NextIndex();
};

}  // namespace detail

template <class T>
class PerWorld : public detail::PerWorldBase<T> {
 public:
  using detail::PerWorldBase<T>::PerWorldBase;
  using detail::PerWorldBase<T>::value;

  T& operator*() const { return value(); }
  T* operator->() const { return &value(); }
  // One static assigned from another copies this world's value.
  PerWorld& operator=(const PerWorld& o) {
    if (this != &o) this->Assign(T(o.value()));
    return *this;
  }
  template <class U>
  requires std::is_assignable_v<T&, U&&> PerWorld& operator=(U&& v) {
    this->Assign(std::forward<U>(v));
    return *this;
  }
};

// A per-world handle keeps the handle's own interface, so code written
// against a `Ref<X>` static reads the same.
template <class X>
class PerWorld<Ref<X>> : public detail::PerWorldBase<Ref<X>> {
 public:
  using detail::PerWorldBase<Ref<X>>::PerWorldBase;
  using detail::PerWorldBase<Ref<X>>::value;

  X* get() const { return value().get(); }
  X* operator->() const { return get(); }
  X& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator const Ref<X>&() const { return value(); }
  void reset() { value().reset(); }
  template <class U>
  Ref<U> As() const {
    return value().template As<U>();
  }

  PerWorld& operator=(const PerWorld& o) {
    this->Assign(Ref<X>(o.value()));
    return *this;
  }
  PerWorld& operator=(X* p) {
    this->Assign(Ref<X>(p));
    return *this;
  }
  PerWorld& operator=(std::nullptr_t) {
    value().reset();
    return *this;
  }
  template <class U>
  requires std::is_convertible_v<U*, X*> PerWorld& operator=(const Ref<U>& r) {
    this->Assign(Ref<X>(r));
    return *this;
  }

  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const X* p) const { return get() == p; }
  template <class U>
  bool operator==(const Ref<U>& r) const {
    return value() == r;
  }
  template <class U>
  bool operator==(const PerWorld<Ref<U>>& o) const {
    return value() == o.value();
  }
};

}  // namespace eng
