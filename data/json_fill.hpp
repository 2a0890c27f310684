#pragma once
// Fills an existing record from a JSON object by the names of its field table:
// a key present in the object replaces its field (a nested record is filled
// the same way, a list is rebuilt from the array), an absent key keeps the
// field as it was. Values read by the lenient rules of json_reader.hpp; an
// enumeration takes its number, or its name where the enumeration has a
// `FromName(text, value)` beside it.
#include <string>
#include <type_traits>
#include <vector>

#include "data/fields/field_table.hpp"
#include "data/json_reader.hpp"

namespace jr {

template <rec::Reflected T>
void FillByName(Json node, T& target);

namespace fill_detail {

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
void Put(Json value, T& out) {
  if constexpr (rec::Reflected<T>) {
    FillByName(value, out);
  } else if constexpr (kIsVector<T>) {
    out.clear();
    for (const auto& element : Elements(value)) {
      typename T::value_type item{};
      Put(element, item);
      out.push_back(std::move(item));
    }
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (requires(T e) { FromName(std::string_view(), e); }) {
      if (IsText(value) && FromName(rec::TextView(Str(value)), out)) return;
    }
    out = static_cast<T>(Int(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = rec::TextString(Str(value));
  } else {
    Assign(value, out);
  }
}

}  // namespace fill_detail

template <rec::Reflected T>
void FillByName(Json node, T& target) {
  if (!IsObject(node)) return;
  rec::ForEachOwnEntry<T>([&](const auto& entry) {
    if constexpr (rec::kIsMember<std::remove_cvref_t<decltype(entry)>>) {
      if (Has(node, entry.name)) fill_detail::Put(Get(node, entry.name), target.*(entry.ptr));
    }
  });
}

}  // namespace jr
