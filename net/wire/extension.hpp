#pragma once
// Type tests used by the wire codec.
#include "data/fields/types.hpp"

#include <memory>
#include <string>
#include <type_traits>

namespace OSNet::Extension {

// True exactly for the standard list of the records (rec::List<T>), not for
// another collection or a type derived from it.
template <class T>
inline constexpr bool IsGenericList = false;
template <class T>
inline constexpr bool IsGenericList<rec::List<T>> = true;

// The element type of a list.
template <class T>
struct ListElement;
template <class T>
struct ListElement<rec::List<T>> {
  using type = T;
};

// Scalars: booleans, integers of every width, floats and text. Character
// types are left out: no record holds one.
template <class T>
inline constexpr bool IsScalar = std::is_same_v<T, bool> || std::is_same_v<T, rec::Text> ||
                                 std::is_floating_point_v<T> ||
                                 (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                                  !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                                  !std::is_same_v<T, char32_t>);

// A nested record field: a shared, possibly null, record.
template <class T>
inline constexpr bool IsNestedRecord = false;
template <class T>
inline constexpr bool IsNestedRecord<std::shared_ptr<T>> = true;

}  // namespace OSNet::Extension
