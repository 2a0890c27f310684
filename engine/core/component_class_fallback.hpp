#pragma once
// Component casts for a compiler without base lists (see component_class.hpp):
// the language's dynamic_cast. GCC builds, the client's and the benchmarks',
// never include this file.
#include <type_traits>

namespace eng::detail {

template <class T, class C>
T* CastWithoutBaseLists(C* c) {
  return dynamic_cast<T*>(c);
}

}  // namespace eng::detail
