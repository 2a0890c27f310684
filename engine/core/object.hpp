#pragma once
// Base of scene objects and components, and the handle that outlives them.
// A destroyed object reads as absent through every handle that still holds it,
// wherever the handle is kept (a static, a list, a map value).
#include <compare>
#include <cstddef>
#include <memory>

namespace eng {

// Shared between an object and its handles; `alive` turns false when the
// object is really destroyed (at the end of the frame of its destroy call).
struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<Lifetime>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  bool alive() const { return life_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

 private:
  std::shared_ptr<Lifetime> life_;
};

// A weak handle to an object or component. Empty, or pointing at an object
// that has been destroyed, it converts to false and get() gives nullptr.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->lifetime() : nullptr) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
      : ptr_(o.get()), life_(o.get() ? o.lifetime() : nullptr) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

  // Two handles are equal when they point at the same live object, or both
  // read as absent (as an engine null comparison does).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<Lifetime> life_;
};

}  // namespace eng
