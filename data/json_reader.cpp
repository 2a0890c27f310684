#include "data/json_reader.hpp"

#include <cmath>
#include <limits>
#include <memory>

#include <simdjson.h>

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

std::optional<Json> ParseWithTreeParser(std::string_view text) {
  // Values nested too deeply are dropped while parsing, and the text refused:
  // reading them back (text forms, copies) would recurse once per level.
  bool tooDeep = false;
  const Json::parser_callback_t bound = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    // `depth` counts the arrays and objects around the one that opens.
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (!opens || depth < kMaxDepth) return true;
    tooDeep = true;
    return false;
  };
  Json tree = Json::parse(text.begin(), text.end(), bound, /*allow_exceptions=*/false);
  if (tooDeep) {
    eng::Log::Warning("JSON text nested deeper than " + std::to_string(kMaxDepth) + " levels refused");
    return std::nullopt;
  }
  if (tree.is_discarded()) return std::nullopt;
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

std::optional<Json> Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The fast parser reads the common, well-formed text; anything it refuses
  // for another reason than the nesting bound (malformed text, numbers past
  // 64 bits) is read by the tree parser itself, so both give the same trees
  // and refuse the same texts.
  simdjson::dom::parser* parser = FastParser();
  if (!parser) return ParseWithTreeParser(text);
  simdjson::dom::element root;
  const simdjson::error_code error = parser->parse(text.data(), text.size()).get(root);
  if (!error) return TreeOf(root);
  if (error == simdjson::DEPTH_ERROR) {
    eng::Log::Warning("JSON text nested deeper than " + std::to_string(kMaxDepth) + " levels refused");
    return std::nullopt;
  }
  return ParseWithTreeParser(text);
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

void Assign(const Json& value, int& out) { out = Int(value); }
void Assign(const Json& value, std::int64_t& out) { out = Long(value); }
void Assign(const Json& value, std::uint8_t& out) { out = static_cast<std::uint8_t>(Long(value) & 0xFF); }
void Assign(const Json& value, float& out) { out = Float(value); }
void Assign(const Json& value, bool& out) { out = Flag(value); }
void Assign(const Json& value, rec::Text& out) { out = Str(value); }

}  // namespace jr
