#pragma once
// A list of types, for the message catalogues.
#include <cstddef>

namespace OSNet {

template <class... T>
struct TypeList {
  static constexpr std::size_t size = sizeof...(T);
};

// The list without its first type: the catalogues expand their tables after a
// leading `void` (each entry gives ", Class").
template <class List>
struct TypeListTail;
template <class First, class... Rest>
struct TypeListTail<TypeList<First, Rest...>> {
  using type = TypeList<Rest...>;
};

}  // namespace OSNet
