#include "data/json_reader.hpp"

#include <cmath>
#include <limits>
#include <memory>

#include <simdjson.h>

#include "engine/core/bounded_json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"
#include "engine/text/number_format.hpp"
#include "engine/text/number_parse.hpp"

namespace jr {
namespace {

const Json& NullJson() {
  static const Json kNull;
  return kNull;
}

const Json& EmptyArray() {
  static const Json kEmpty = Json::array();
  return kEmpty;
}

std::int64_t Truncate(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kMax = 9.2233720368547748e18;
  if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);  // truncates toward zero
}

std::int64_t TextNumber(std::string_view text) {
  if (auto whole = eng::text::ParseInt64(text)) return *whole;
  if (auto real = eng::text::ParseDouble(text)) return Truncate(*real);
  return 0;
}

void WarnTooDeep() {
  eng::Log::Warning("JSON text nested deeper than " + std::to_string(kMaxDepth) + " levels refused");
}

std::optional<Json> ParseWithTreeParser(std::string_view text, eng::JsonFault& fault) {
  auto tree = eng::ParseJson(text, &fault, kMaxDepth);
  if (fault == eng::JsonFault::TooDeep) WarnTooDeep();
  return tree;
}

// This client's fast parser, kept for its buffers (they grow to the longest
// text read). Its depth counts the document itself as a level.
// Nothing when its buffers cannot be had.
simdjson::dom::parser* FastParser() {
  static eng::PerWorld<std::shared_ptr<simdjson::dom::parser>> parser;
  std::shared_ptr<simdjson::dom::parser>& held = *parser;
  if (!held) {
    held = std::make_shared<simdjson::dom::parser>();
    if (held->allocate(simdjson::SIMDJSON_PADDING, kMaxDepth + 1)) held.reset();
  }
  return held.get();
}

// The tree the tree parser builds of the same text: non-negative integers
// unsigned, the last of a repeated key wins.
Json TreeOf(simdjson::dom::element element) {
  using Type = simdjson::dom::element_type;
  switch (element.type()) {
    case Type::ARRAY: {
      Json out = Json::array();
      simdjson::dom::array array;
      if (element.get(array)) return out;
      for (simdjson::dom::element child : array) out.push_back(TreeOf(child));
      return out;
    }
    case Type::OBJECT: {
      Json out = Json::object();
      simdjson::dom::object object;
      if (element.get(object)) return out;
      for (const simdjson::dom::key_value_pair field : object) out[std::string(field.key)] = TreeOf(field.value);
      return out;
    }
    case Type::INT64: {
      std::int64_t value = 0;
      if (element.get(value)) return nullptr;
      if (value >= 0) return static_cast<std::uint64_t>(value);
      return value;
    }
    case Type::UINT64: {
      std::uint64_t value = 0;
      if (element.get(value)) return nullptr;
      return value;
    }
    case Type::DOUBLE: {
      double value = 0;
      if (element.get(value)) return nullptr;
      return value;
    }
    case Type::STRING: {
      std::string_view value;
      if (element.get(value)) return nullptr;
      return std::string(value);
    }
    case Type::BOOL: {
      bool value = false;
      if (element.get(value)) return nullptr;
      return value;
    }
    case Type::NULL_VALUE: return nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, eng::JsonFault* why) {
  eng::JsonFault fault = eng::JsonFault::Malformed;
  const auto answer = [&](std::optional<Json> tree) {
    if (why) *why = fault;
    return tree;
  };
  if (text.empty()) return answer(std::nullopt);
  // The fast parser reads the common, well-formed text; anything it refuses
  // for another reason than the nesting bound (malformed text, numbers past
  // 64 bits) is read by the engine's tree parser itself, so both give the
  // same trees and refuse the same texts.
  simdjson::dom::parser* parser = FastParser();
  if (!parser) return answer(ParseWithTreeParser(text, fault));
  simdjson::dom::element root;
  const simdjson::error_code error = parser->parse(text.data(), text.size()).get(root);
  if (!error) {
    fault = eng::JsonFault::None;
    return answer(TreeOf(root));
  }
  if (error == simdjson::DEPTH_ERROR) {
    fault = eng::JsonFault::TooDeep;
    WarnTooDeep();
    return answer(std::nullopt);
  }
  return answer(ParseWithTreeParser(text, fault));
}

std::optional<Json> Parse(const rec::Text& text) {
  if (!text) return std::nullopt;
  return Parse(std::string_view(*text));
}

const Json& Get(const Json& node, std::string_view key) {
  if (!node.is_object()) return NullJson();
  auto found = node.find(key);
  return found == node.end() ? NullJson() : *found;
}

bool IsNull(const Json& value) { return value.is_null(); }
bool IsObject(const Json& value) { return value.is_object(); }
bool IsArray(const Json& value) { return value.is_array(); }
std::string Dump(const Json& value) { return value.dump(); }

std::size_t Count(const Json& node) { return node.is_array() || node.is_object() ? node.size() : 0; }

const Json& Elements(const Json& node) { return node.is_array() ? node : EmptyArray(); }

std::int64_t Long(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_integer: return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
      auto u = value.get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 ? std::numeric_limits<std::int64_t>::max()
                 : static_cast<std::int64_t>(u);
    }
    case Json::value_t::number_float: return Truncate(value.get<double>());
    case Json::value_t::string: return TextNumber(value.get_ref<const std::string&>());
    default: return 0;
  }
}

int Int(const Json& value) {
  std::int64_t v = Long(value);
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

float Float(const Json& value) {
  switch (value.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return static_cast<float>(value.get<double>());
    case Json::value_t::string: {
      auto real = eng::text::ParseDouble(value.get_ref<const std::string&>());
      return real ? static_cast<float>(*real) : 0.0f;
    }
    default: return 0.0f;
  }
}

bool Flag(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: return false;
    case Json::value_t::boolean: return value.get<bool>();
    case Json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      if (text == "true") return true;
      if (text == "false") return false;
      return !text.empty();
    }
    default: return true;  // numbers, arrays and objects have a non-empty text
  }
}

rec::Text Str(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded: return std::nullopt;
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float: return eng::text::FormatDouble(value.get<double>(), "R");
    default: return value.dump();
  }
}

bool FitsNumber(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return true;
    case Json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      return eng::text::ParseInt64(text).has_value() || eng::text::ParseDouble(text).has_value();
    }
    default: return false;
  }
}

bool FitsText(const Json& value) { return !value.is_array() && !value.is_object(); }

const Json& Refusals::List(const Json& node, std::string_view key) {
  const Json& value = Get(node, key);
  if (!value.is_null() && !value.is_array()) RefuseList(key);
  return Elements(value);
}

std::string Refusals::Name(std::string_view where, std::string_view key) {
  std::string name(where);
  if (!name.empty()) name += '.';
  name += key;
  return name;
}

void Refusals::Refuse(std::string name) {
  for (auto& [known, count] : counts_)
    if (known == name) {
      ++count;
      return;
    }
  counts_.emplace_back(std::move(name), 1);
}

void Refusals::Log(std::string_view source) const {
  for (const auto& [name, count] : counts_)
    eng::Log::Warning(std::string(source) + ": wrong type for \"" + name + "\" (" + std::to_string(count) +
                      "x), read as 0 or empty");
}

void Assign(const Json& value, int& out) { out = Int(value); }
void Assign(const Json& value, std::int64_t& out) { out = Long(value); }
void Assign(const Json& value, std::uint8_t& out) { out = static_cast<std::uint8_t>(Long(value) & 0xFF); }
void Assign(const Json& value, float& out) { out = Float(value); }
void Assign(const Json& value, bool& out) { out = Flag(value); }
void Assign(const Json& value, rec::Text& out) { out = Str(value); }

}  // namespace jr
