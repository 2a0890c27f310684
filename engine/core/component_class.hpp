#pragma once
// What the engine knows of a component's concrete class, made once per class
// when its first component is added: the per-frame hooks it overrides and
// every class a component of it is one of (itself and each public,
// unambiguous base, interfaces included), each with its type number and the
// cast from the object's Component part to that class. GetComponent<Base>
// finds a Derived by comparing numbers, with no run-time type information.
//
// The classes' bases come from the compiler (GCC's base list of a class).
// A compiler without it (clang, used for the fuzz builds) keeps only the
// class itself in the table and casts with dynamic_cast instead
// (component_class_fallback.hpp).
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/type_id.hpp"

#if defined(__GNUC__) && !defined(__clang__)
#define CB_COMPILER_BASE_LISTS 1
#else
#define CB_COMPILER_BASE_LISTS 0
#endif

namespace eng {

class Component;

struct ComponentKind {
  TypeId id;
  void* (*cast)(Component*);  // to the class of that number
};

struct ComponentClass {
  TypeId id = 0;  // the concrete class
  std::uint8_t frameHooks = 0;
  std::vector<ComponentKind> kinds;  // the class itself first

  // The component as the class of that number, or nullptr when it is not one.
  void* As(Component* c, TypeId kind) const {
    for (const ComponentKind& k : kinds)
      if (k.id == kind) return k.cast(c);
    return nullptr;
  }
  bool Is(TypeId kind) const {
    for (const ComponentKind& k : kinds)
      if (k.id == kind) return true;
    return false;
  }
};

namespace detail {

template <class T, class B>
void* CastComponentTo(Component* c) {
  return static_cast<void*>(static_cast<B*>(static_cast<T*>(c)));
}

template <class T, class... Bases>
struct KindsOf {
  static std::vector<ComponentKind> Make() {
    std::vector<ComponentKind> kinds{{TypeIdOf<T>(), &CastComponentTo<T, T>}};
    (Add<Bases>(kinds), ...);
    return kinds;
  }
  template <class B>
  static void Add(std::vector<ComponentKind>& kinds) {
    // A private or ambiguous base is not one a lookup may find (as with dynamic_cast).
    if constexpr (std::is_convertible_v<T*, B*>) {
      const TypeId id = TypeIdOf<B>();
      for (const ComponentKind& k : kinds)
        if (k.id == id) return;  // a virtual base listed twice
      kinds.push_back({id, &CastComponentTo<T, B>});
    }
  }
};

#if CB_COMPILER_BASE_LISTS
template <class T>
struct KindsWithBases {
  using type = KindsOf<T, __bases(T)...>;
};
#else
template <class T>
struct KindsWithBases {
  using type = KindsOf<T>;
};
#endif

}  // namespace detail

}  // namespace eng
