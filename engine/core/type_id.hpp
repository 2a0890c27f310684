#pragma once
// A number per class, the engine's own: component lookups and services
// compare these instead of asking the language's run-time type information.
// A class gets its number on first use; the same class has the same number
// in every library of the process (numbers are handed out by the class's
// name, once, from one table in the engine core).
#include <cstdint>
#include <typeinfo>

namespace eng {

using TypeId = std::uint32_t;

namespace detail {
// The number of the class of that (mangled) name, made on the first call.
TypeId TypeIdForName(const char* name);
}  // namespace detail

template <class T>
TypeId TypeIdOf() {
  // typeid of a class named here is the compiler's constant, not a look-up
  // at run time; it is read once per class and library.
  static const TypeId id = detail::TypeIdForName(typeid(T).name());
  return id;
}

}  // namespace eng
