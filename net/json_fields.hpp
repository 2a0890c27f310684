#pragma once
// Lenient reads of the JSON texts that travel inside reply fields: a text
// that does not parse gives nothing, a missing key or a value of another type
// reads as the empty value (0, no text, empty array), never an exception.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/fields/types.hpp"
#include "data/json_reader.hpp"

namespace OSNet::jsonf {

using Json = nlohmann::json;

// The parsed text, or nothing for a null, empty, malformed or too deeply
// nested text (the store's reader, with its nesting bound).
inline std::optional<Json> Parse(const rec::Text& text) { return jr::Parse(text); }

inline const Json* Member(const Json& node, std::string_view key) {
  if (!node.is_object()) return nullptr;
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

// An integer key: numbers are truncated toward zero and clamped to 32 bits;
// a decimal text is read as its number.
inline int Int(const Json& node, std::string_view key) {
  const Json* v = Member(node, key);
  if (!v) return 0;
  double d = 0;
  if (v->is_number_integer()) {
    const auto i = v->get<std::int64_t>();
    return i > INT32_MAX ? INT32_MAX : i < INT32_MIN ? INT32_MIN : static_cast<int>(i);
  }
  if (v->is_number())
    d = v->get<double>();
  else if (v->is_boolean())
    return v->get<bool>() ? 1 : 0;
  else if (v->is_string()) {
    try {
      d = std::stod(v->get<std::string>());
    } catch (...) {
      return 0;
    }
  } else {
    return 0;
  }
  if (!(d == d)) return 0;
  if (d >= 2147483647.0) return INT32_MAX;
  if (d <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(d);
}

inline double Number(const Json& node, std::string_view key) {
  const Json* v = Member(node, key);
  if (!v) return 0;
  if (v->is_number()) return v->get<double>();
  if (v->is_string()) {
    try {
      return std::stod(v->get<std::string>());
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

inline std::string Str(const Json& node, std::string_view key) {
  const Json* v = Member(node, key);
  if (!v || v->is_null()) return {};
  if (v->is_string()) return v->get<std::string>();
  return v->dump();
}

inline bool Has(const Json& node, std::string_view key) { return Member(node, key) != nullptr; }

// The array at a key, or an empty array.
inline const Json& Array(const Json& node, std::string_view key) {
  static const Json empty = Json::array();
  const Json* v = Member(node, key);
  return v && v->is_array() ? *v : empty;
}

// The elements of a top-level array (an empty one for anything else).
inline const Json& Elements(const Json& node) {
  static const Json empty = Json::array();
  return node.is_array() ? node : empty;
}

}  // namespace OSNet::jsonf
