#pragma once
// A list of types, for the message catalogues.
#include <cstddef>

namespace OSNet {

template <class... T>
struct TypeList {
  static constexpr std::size_t size = sizeof...(T);
};

}  // namespace OSNet
