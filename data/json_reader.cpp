#include "data/json_reader.hpp"

#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/core/bounded_json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"
#include "engine/text/number_format.hpp"
#include "engine/text/number_parse.hpp"

namespace jr {

// The library's value that a view shows.
using Value = nlohmann::json;

static_assert(kMaxDepth == eng::kMaxJsonDepth);
static_assert(static_cast<int>(Fault::None) == static_cast<int>(eng::JsonFault::None) &&
              static_cast<int>(Fault::Malformed) == static_cast<int>(eng::JsonFault::Malformed) &&
              static_cast<int>(Fault::TooDeep) == static_cast<int>(eng::JsonFault::TooDeep) &&
              static_cast<int>(Fault::NumberOutOfRange) == static_cast<int>(eng::JsonFault::NumberOutOfRange));

struct Access {
  // The library's value a view shows, or nullptr for an absent one.
  static const Value* Pointer(Json value) { return static_cast<const Value*>(value.node_); }
  static Json View(const Value& node) { return Json(&node); }
  static List Elements(const Value& array) {
    const auto& elements = array.get_ref<const Value::array_t&>();
    return elements.empty() ? List() : List(elements.data(), elements.size(), sizeof(Value));
  }
  static Tree Hold(Value tree) {
    Tree held;
    auto doc = std::make_shared<const Value>(std::move(tree));
    held.root_ = View(*doc);
    held.doc_ = std::move(doc);
    return held;
  }
};

namespace {

const Value& NullJson() {
  static const Value kNull;
  return kNull;
}

// The value a view shows, a null for an absent one.
const Value& Of(Json value) {
  const Value* node = Access::Pointer(value);
  return node ? *node : NullJson();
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

std::optional<Value> ParseWithTreeParser(std::string_view text, eng::JsonFault& fault) {
  auto tree = eng::ParseJson(text, &fault, kMaxDepth);
  if (fault == eng::JsonFault::TooDeep) WarnTooDeep();
  return tree;
}

// This client's fast parser, kept for its buffers (they grow to the longest
// text read). Its depth counts a value inside the innermost array or object
// as a level, but not an empty innermost one: the tree is bounded again as it
// is built (see TreeOf). Nothing when its buffers cannot be had.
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
// unsigned, the last of a repeated key wins. `depth` counts the arrays and
// objects around this value; one that opens at the bound sets `tooDeep`.
Value TreeOf(simdjson::dom::element element, int depth, bool& tooDeep) {
  using Type = simdjson::dom::element_type;
  switch (element.type()) {
    case Type::ARRAY: {
      Value out = Value::array();
      simdjson::dom::array array;
      if (depth >= kMaxDepth) tooDeep = true;
      if (tooDeep || element.get(array)) return out;
      for (simdjson::dom::element child : array) out.push_back(TreeOf(child, depth + 1, tooDeep));
      return out;
    }
    case Type::OBJECT: {
      Value out = Value::object();
      simdjson::dom::object object;
      if (depth >= kMaxDepth) tooDeep = true;
      if (tooDeep || element.get(object)) return out;
      for (const simdjson::dom::key_value_pair field : object)
        out[std::string(field.key)] = TreeOf(field.value, depth + 1, tooDeep);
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

std::string DescribeFault(Fault fault) { return eng::DescribeJsonFault(static_cast<eng::JsonFault>(fault), kMaxDepth); }

Tree Parse(std::string_view text, Fault* why) {
  eng::JsonFault fault = eng::JsonFault::Malformed;
  const auto answer = [&](std::optional<Value> tree) {
    if (why) *why = static_cast<Fault>(fault);
    return tree ? Access::Hold(std::move(*tree)) : Tree();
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
  bool tooDeep = false;
  Value tree = error ? Value() : TreeOf(root, 0, tooDeep);
  if (!error && !tooDeep) {
    fault = eng::JsonFault::None;
    return answer(std::move(tree));
  }
  if (tooDeep || error == simdjson::DEPTH_ERROR) {
    fault = eng::JsonFault::TooDeep;
    WarnTooDeep();
    return answer(std::nullopt);
  }
  return answer(ParseWithTreeParser(text, fault));
}

Tree Parse(const rec::Text& text) {
  if (!text) return Tree();
  return Parse(std::string_view(*text));
}

Json Get(Json node, std::string_view key) {
  const Value& tree = Of(node);
  if (!tree.is_object()) return Json();
  auto found = tree.find(key);
  return found == tree.end() ? Json() : Access::View(*found);
}

bool Has(Json node, std::string_view key) { return Access::Pointer(Get(node, key)) != nullptr; }

Kind KindOf(Json value) {
  switch (Of(value).type()) {
    case Value::value_t::boolean: return Kind::Flag;
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return Kind::Integer;
    case Value::value_t::number_float: return Kind::Real;
    case Value::value_t::string: return Kind::Text;
    case Value::value_t::array: return Kind::Array;
    case Value::value_t::object: return Kind::Object;
    default: return Kind::Null;  // null, and the library's discarded value
  }
}

std::string Dump(Json value) { return Of(value).dump(); }

std::size_t Count(Json node) {
  const Value& tree = Of(node);
  return tree.is_array() || tree.is_object() ? tree.size() : 0;
}

List Elements(Json node) {
  const Value& tree = Of(node);
  return tree.is_array() ? Access::Elements(tree) : List();
}

std::int64_t Long(Json node) {
  const Value& value = Of(node);
  switch (value.type()) {
    case Value::value_t::number_integer: return value.get<std::int64_t>();
    case Value::value_t::number_unsigned: {
      auto u = value.get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 ? std::numeric_limits<std::int64_t>::max()
                 : static_cast<std::int64_t>(u);
    }
    case Value::value_t::number_float: return Truncate(value.get<double>());
    case Value::value_t::string: return TextNumber(value.get_ref<const std::string&>());
    default: return 0;
  }
}

int Int(Json value) {
  std::int64_t v = Long(value);
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

float Float(Json node) {
  const Value& value = Of(node);
  switch (value.type()) {
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned:
    case Value::value_t::number_float: return static_cast<float>(value.get<double>());
    case Value::value_t::string: {
      auto real = eng::text::ParseDouble(value.get_ref<const std::string&>());
      return real ? static_cast<float>(*real) : 0.0f;
    }
    default: return 0.0f;
  }
}

bool Flag(Json node) {
  const Value& value = Of(node);
  switch (value.type()) {
    case Value::value_t::null:
    case Value::value_t::discarded: return false;
    case Value::value_t::boolean: return value.get<bool>();
    case Value::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      if (text == "true") return true;
      if (text == "false") return false;
      return !text.empty();
    }
    default: return true;  // numbers, arrays and objects have a non-empty text
  }
}

rec::Text Str(Json node) {
  const Value& value = Of(node);
  switch (value.type()) {
    case Value::value_t::null:
    case Value::value_t::discarded: return std::nullopt;
    case Value::value_t::string: return value.get<std::string>();
    case Value::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Value::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
    case Value::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case Value::value_t::number_float: return eng::text::FormatDouble(value.get<double>(), "R");
    default: return value.dump();
  }
}

bool FitsNumber(Json node) {
  const Value& value = Of(node);
  switch (value.type()) {
    case Value::value_t::null:
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned:
    case Value::value_t::number_float: return true;
    case Value::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      return eng::text::ParseInt64(text).has_value() || eng::text::ParseDouble(text).has_value();
    }
    default: return false;
  }
}

bool FitsText(Json value) { return !IsArray(value) && !IsObject(value); }

List Refusals::List(Json node, std::string_view key) {
  const Json value = Get(node, key);
  if (!IsNull(value) && !IsArray(value)) RefuseList(key);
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

void Assign(Json value, int& out) { out = Int(value); }
void Assign(Json value, std::int64_t& out) { out = Long(value); }
void Assign(Json value, std::uint8_t& out) { out = static_cast<std::uint8_t>(Long(value) & 0xFF); }
void Assign(Json value, float& out) { out = Float(value); }
void Assign(Json value, bool& out) { out = Flag(value); }
void Assign(Json value, rec::Text& out) { out = Str(value); }

}  // namespace jr
