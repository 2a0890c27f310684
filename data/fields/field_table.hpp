#pragma once
// Field tables: each record or message declares its fields once, in order,
// and the declaration gives both the members and a table of them that generic
// code (the wire codec, the log redaction, tests) walks.
//
//   struct GameModeData {
//     CB_RECORD(GameModeData,
//       F(int, battleNumber),
//       F(int, killNumber))
//   };
//
// Entry kinds, all written as `KIND(type, name[, initial value])`:
//   F        a public instance field (travels, is decoded)
//   SECRET   the same, but its value is never written to a log
//   STATIC   a public static field of the class itself (one value per client
//            world: an eng::PerWorld of the current world)
//   CONSTANT a public constant of the class itself: `CONSTANT(type, name, value)`;
//            travels like a field, is never decoded
// The table order is the declaration order. A class whose fields follow those
// of a base class with its own table uses CB_RECORD_WITH_BASE(Class, Base, ...);
// the base's instance fields then come after the class's own.
#include "data/fields/pp_for_each.hpp"
#include "data/fields/types.hpp"
#include "engine/core/per_world.hpp"

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace rec {

template <class Owner, class T>
struct Member {
  using Type = T;
  std::string_view name;
  T Owner::*ptr;
  bool secret = false;
};

// Where a static field lives: a plain variable, or a per-world value that is
// looked up in the current world on each access. Reads as a pointer to T.
template <class T>
class StaticPlace {
 public:
  constexpr StaticPlace(T* plain) : plain_(plain) {}
  constexpr StaticPlace(eng::PerWorld<T>* perWorld) : perWorld_(perWorld) {}
  T& operator*() const { return perWorld_ ? perWorld_->value() : *plain_; }
  T* operator->() const { return &**this; }

 private:
  T* plain_ = nullptr;
  eng::PerWorld<T>* perWorld_ = nullptr;
};

template <class T>
struct Static {
  using Type = T;
  std::string_view name;
  StaticPlace<T> ptr;
  bool secret = false;
};

template <class T>
struct Constant {
  using Type = T;
  std::string_view name;
  const T* ptr;
};

template <class E>
inline constexpr bool kIsMember = false;
template <class O, class T>
inline constexpr bool kIsMember<Member<O, T>> = true;
template <class E>
inline constexpr bool kIsStatic = false;
template <class T>
inline constexpr bool kIsStatic<Static<T>> = true;
template <class E>
inline constexpr bool kIsConstant = false;
template <class T>
inline constexpr bool kIsConstant<Constant<T>> = true;

// A class that declares its own field table (not one inherited from a base).
template <class T>
concept HasFieldTable = requires {
  typename T::FieldOwner;
  typename T::FieldBase;
  T::Fields();
};
template <class T>
concept Reflected = HasFieldTable<T> && std::is_same_v<typename T::FieldOwner, T>;

// Calls fn(entry) for each entry of T's own table, in order.
template <Reflected T, class Fn>
void ForEachOwnEntry(Fn&& fn) {
  std::apply([&](const auto&... entry) { (fn(entry), ...); }, T::Fields());
}

template <Reflected T>
constexpr std::size_t OwnFieldCount() {
  return std::tuple_size_v<decltype(T::Fields())>;
}

}  // namespace rec

#if defined(F) || defined(SECRET) || defined(STATIC) || defined(CONSTANT)
#error "a macro named F, SECRET, STATIC or CONSTANT would break the field tables"
#endif

#define CB_FIELD_DECL(entry) CB_FIELD_DECL_##entry
#define CB_FIELD_DECL_F(type, name, ...) type name{__VA_ARGS__};
#define CB_FIELD_DECL_SECRET(type, name, ...) type name{__VA_ARGS__};
#define CB_FIELD_DECL_STATIC(type, name, ...) static inline ::eng::PerWorld<type> name{__VA_ARGS__};
#define CB_FIELD_DECL_CONSTANT(type, name, value) static constexpr type name = value;

#define CB_FIELD_ENTRY(entry) CB_FIELD_ENTRY_##entry
#define CB_FIELD_ENTRY_F(type, name, ...) \
  ::rec::Member<FieldOwner, type> { #name, &FieldOwner::name, false }
#define CB_FIELD_ENTRY_SECRET(type, name, ...) \
  ::rec::Member<FieldOwner, type> { #name, &FieldOwner::name, true }
#define CB_FIELD_ENTRY_STATIC(type, name, ...) \
  ::rec::Static<type> { #name, &FieldOwner::name, false }
#define CB_FIELD_ENTRY_CONSTANT(type, name, value) \
  ::rec::Constant<type> { #name, &FieldOwner::name }

#define CB_RECORD_WITH_BASE(Class, Base, ...)                                                \
  CB_PP_FOR_EACH(CB_FIELD_DECL __VA_OPT__(, ) __VA_ARGS__)                                   \
  using FieldOwner = Class;                                                                  \
  using FieldBase = Base;                                                                    \
  [[maybe_unused]] static constexpr std::string_view kClassName = #Class;                    \
  template <class Self = Class>                                                              \
  static auto Fields() {                                                                     \
    using FieldOwner [[maybe_unused]] = Self;                                                \
    return std::make_tuple(CB_PP_FOR_EACH_COMMA(CB_FIELD_ENTRY __VA_OPT__(, ) __VA_ARGS__)); \
  }

#define CB_RECORD(Class, ...) CB_RECORD_WITH_BASE(Class, void __VA_OPT__(, ) __VA_ARGS__)
