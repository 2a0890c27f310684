#include "data/json_reader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/core/bounded_json.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"
#include "engine/text/number_format.hpp"
#include "engine/text/number_parse.hpp"

namespace jr {

static_assert(kMaxDepth == eng::kMaxJsonDepth);
static_assert(static_cast<int>(Fault::None) == static_cast<int>(eng::JsonFault::None) &&
              static_cast<int>(Fault::Malformed) == static_cast<int>(eng::JsonFault::Malformed) &&
              static_cast<int>(Fault::TooDeep) == static_cast<int>(eng::JsonFault::TooDeep) &&
              static_cast<int>(Fault::NumberOutOfRange) == static_cast<int>(eng::JsonFault::NumberOutOfRange));

namespace {

using Document = simdjson::dom::document;
using Place = simdjson::internal::tape_ref;
using Type = simdjson::internal::tape_type;

// The fast parser's tree is its tape: one word a scalar (two a number), an
// array or object opens with a word that names the place after its close,
// an object's members are a key (a string) then its value. The root value
// sits at place 1.
constexpr std::size_t kRootPlace = 1;

Place PlaceOf(Node node) { return Place(static_cast<const Document*>(node.tree), node.at); }

// What sits at a place: a null for no value, and for the close of an array
// (where an index past its end lands).
Type TypeOf(Node node) {
  if (!node.tree) return Type::NULL_VALUE;
  const Type type = PlaceOf(node).tape_ref_type();
  return type == Type::END_ARRAY || type == Type::END_OBJECT || type == Type::ROOT ? Type::NULL_VALUE : type;
}

// The place of an array's or object's closing word.
std::size_t CloseOf(Node node) { return PlaceOf(node).matching_brace_index() - 1; }

std::string_view TextAt(Node node) { return PlaceOf(node).get_string_view(); }

// The place after the value at `at` (read straight off the tape: objects are
// searched member by member, so this is the reader's inner loop).
std::size_t After(const std::uint64_t* tape, std::size_t at) {
  switch (static_cast<Type>(tape[at] >> 56)) {
    case Type::START_ARRAY:
    case Type::START_OBJECT: return static_cast<std::uint32_t>(tape[at]);
    case Type::INT64:
    case Type::UINT64:
    case Type::DOUBLE: return at + 2;
    default: return at + 1;
  }
}

// Calls `visit(key, value)` for each member of an object, in text order.
template <class Visit>
void ForEachMember(Node object, Visit visit) {
  const std::uint64_t* tape = static_cast<const Document*>(object.tree)->tape.get();
  const std::size_t close = CloseOf(object);
  for (std::size_t at = object.at + 1; at < close; at = After(tape, at + 1))
    visit(TextAt(Node{object.tree, at}), Node{object.tree, at + 1});
}

// The elements of an array or the members of an object; the tape keeps the
// count unless it is very large.
std::size_t ScopeCount(Node node) {
  const std::uint32_t count = PlaceOf(node).scope_count();
  if (count < simdjson::internal::JSON_COUNT_MASK) return count;
  std::size_t counted = 0;
  const std::size_t close = CloseOf(node);
  for (std::size_t at = node.at + 1; at < close; at = NextPlace(Node{node.tree, at})) ++counted;
  return TypeOf(node) == Type::START_OBJECT ? counted / 2 : counted;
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

std::int64_t Int64At(Node node) { return PlaceOf(node).next_tape_value<std::int64_t>(); }
std::uint64_t Uint64At(Node node) { return PlaceOf(node).next_tape_value<std::uint64_t>(); }
double DoubleAt(Node node) { return PlaceOf(node).next_tape_value<double>(); }

void WarnTooDeep() {
  eng::Log::Warning("JSON text nested deeper than " + std::to_string(kMaxDepth) + " levels refused");
}

// This client's fast parser, kept for its buffers (they grow to the longest
// text read). Its depth counts a value inside the innermost array or object
// as a level, but not an empty innermost one, so a tree is measured again
// once parsed (Measure). Nothing when its buffers cannot be had.
simdjson::dom::parser* FastParser() {
  static eng::PerWorld<std::shared_ptr<simdjson::dom::parser>> parser;
  std::shared_ptr<simdjson::dom::parser>& held = *parser;
  if (!held) {
    held = std::make_shared<simdjson::dom::parser>();
    if (held->allocate(simdjson::SIMDJSON_PADDING, kMaxDepth + 1)) held.reset();
  }
  return held.get();
}

// What a parsed tree takes: its deepest nesting of arrays and objects, and
// the tape words and string bytes it uses.
struct Extent {
  int deepest = 0;
  std::size_t words = 0;
  std::size_t stringBytes = 0;
};
Extent Measure(const Document& doc) {
  Extent extent;
  int depth = 0;
  const std::size_t end = PlaceOf(Node{&doc, 0}).matching_brace_index();  // the root's closing word
  extent.words = end + 1;
  for (std::size_t at = kRootPlace; at < end; ++at) {
    const Place place = PlaceOf(Node{&doc, at});
    switch (place.tape_ref_type()) {
      case Type::START_ARRAY:
      case Type::START_OBJECT: extent.deepest = std::max(extent.deepest, ++depth); break;
      case Type::END_ARRAY:
      case Type::END_OBJECT: --depth; break;
      case Type::INT64:
      case Type::UINT64:
      case Type::DOUBLE: ++at; break;  // the number's own word
      case Type::STRING:               // its length (4 bytes), its bytes and a closing zero
        extent.stringBytes = std::max<std::size_t>(
            extent.stringBytes, place.tape_value() + sizeof(std::uint32_t) + place.get_string_length() + 1);
        break;
      default: break;
    }
  }
  return extent;
}

// Parses `text` into a tree of its own, sized to what it uses (the parser's
// own document is sized to the longest text read); a fault otherwise.
std::shared_ptr<const Document> FastParse(simdjson::dom::parser& parser, std::string_view text, eng::JsonFault& fault) {
  const simdjson::error_code error = parser.parse(text.data(), text.size()).error();
  if (error == simdjson::DEPTH_ERROR) fault = eng::JsonFault::TooDeep;
  if (error) return nullptr;
  const Document& parsed = parser.doc;
  const Extent extent = Measure(parsed);
  if (extent.deepest > kMaxDepth) {
    fault = eng::JsonFault::TooDeep;
    return nullptr;
  }
  auto doc = std::make_shared<Document>();
  doc->tape.reset(new (std::nothrow) std::uint64_t[extent.words]);
  doc->string_buf.reset(new (std::nothrow) std::uint8_t[std::max<std::size_t>(extent.stringBytes, 1)]);
  if (!doc->tape || !doc->string_buf) return nullptr;
  std::memcpy(doc->tape.get(), parsed.tape.get(), extent.words * sizeof(std::uint64_t));
  std::memcpy(doc->string_buf.get(), parsed.string_buf.get(), extent.stringBytes);
  fault = eng::JsonFault::None;
  return doc;
}

// The tree the tree parser builds of a value: non-negative integers
// unsigned, the last of a repeated key wins (for Dump and the texts that
// the fast parser refuses).
nlohmann::json TreeOf(Node node) {
  switch (TypeOf(node)) {
    case Type::START_ARRAY: {
      nlohmann::json out = nlohmann::json::array();
      const std::size_t close = CloseOf(node);
      for (std::size_t at = node.at + 1; at < close; at = NextPlace(Node{node.tree, at}))
        out.push_back(TreeOf(Node{node.tree, at}));
      return out;
    }
    case Type::START_OBJECT: {
      nlohmann::json out = nlohmann::json::object();
      ForEachMember(node, [&](std::string_view key, Node value) { out[std::string(key)] = TreeOf(value); });
      return out;
    }
    case Type::INT64: {
      const std::int64_t value = Int64At(node);
      if (value >= 0) return static_cast<std::uint64_t>(value);
      return value;
    }
    case Type::UINT64: return Uint64At(node);
    case Type::DOUBLE: return DoubleAt(node);
    case Type::STRING: return std::string(TextAt(node));
    case Type::TRUE_VALUE: return true;
    case Type::FALSE_VALUE: return false;
    default: return nullptr;
  }
}

}  // namespace

struct Access {
  static Node NodeOf(Json value) { return value.node_; }
  static Json View(Node node) { return Json(node); }
  static List Elements(Node array) {
    const std::size_t count = ScopeCount(array);
    return count == 0 ? List() : List(Node{array.tree, array.at + 1}, CloseOf(array), count);
  }
  static Tree Hold(std::shared_ptr<const Document> doc) {
    Tree held;
    held.root_ = View(Node{doc.get(), kRootPlace});
    held.doc_ = std::move(doc);
    return held;
  }
};

std::size_t NextPlace(Node node) {
  return node.tree ? After(static_cast<const Document*>(node.tree)->tape.get(), node.at) : node.at;
}

std::string DescribeFault(Fault fault) { return eng::DescribeJsonFault(static_cast<eng::JsonFault>(fault), kMaxDepth); }

namespace {

// The texts parsed in the open parse scopes, with what each gave.
struct Parsed {
  std::string text;
  Tree tree;
  Fault fault;
};
struct ParseMemo {
  int scopes = 0;
  std::vector<Parsed> texts;
  std::int64_t parsed = 0;
};
ParseMemo& Memo() {
  static eng::PerWorld<ParseMemo> memo;
  return *memo;
}

Tree ParseOnce(std::string_view text, Fault* why);

}  // namespace

ParseScope::ParseScope() { ++Memo().scopes; }
ParseScope::~ParseScope() {
  ParseMemo& memo = Memo();
  if (--memo.scopes == 0) memo.texts.clear();
}

std::int64_t TextsParsed() { return Memo().parsed; }

Tree Parse(std::string_view text, Fault* why) {
  ParseMemo& memo = Memo();
  if (memo.scopes == 0) return ParseOnce(text, why);
  for (const Parsed& parsed : memo.texts)
    if (parsed.text == text) {
      if (why) *why = parsed.fault;
      return parsed.tree;
    }
  Fault fault = Fault::Malformed;
  Tree tree = ParseOnce(text, &fault);
  if (why) *why = fault;
  memo.texts.push_back(Parsed{std::string(text), tree, fault});
  return tree;
}

namespace {

Tree ParseOnce(std::string_view text, Fault* why) {
  ++Memo().parsed;
  eng::JsonFault fault = eng::JsonFault::Malformed;
  const auto answer = [&](std::shared_ptr<const Document> doc) {
    if (why) *why = static_cast<Fault>(fault);
    return doc ? Access::Hold(std::move(doc)) : Tree();
  };
  if (text.empty()) return answer(nullptr);
  simdjson::dom::parser* parser = FastParser();
  if (parser) {
    if (auto doc = FastParse(*parser, text, fault)) return answer(std::move(doc));
    if (fault == eng::JsonFault::TooDeep) {
      WarnTooDeep();
      return answer(nullptr);
    }
  }
  // Text the fast parser refuses for another reason than the nesting bound
  // (malformed text, numbers past 64 bits) is read by the engine's tree
  // parser, so both refuse the same texts; what it reads is written out
  // again in the form the fast parser takes (a number past 64 bits as a
  // floating one).
  const auto tree = eng::ParseOrderedJson(text, &fault, kMaxDepth);
  if (fault == eng::JsonFault::TooDeep) WarnTooDeep();
  if (!tree || !parser) {
    if (tree) fault = eng::JsonFault::Malformed;  // no fast parser to hold the tree
    return answer(nullptr);
  }
  auto doc = FastParse(*parser, tree->dump(), fault);
  if (!doc && fault == eng::JsonFault::None) fault = eng::JsonFault::Malformed;
  return answer(std::move(doc));
}

}  // namespace

Tree Parse(const rec::Text& text) {
  if (!text) return Tree();
  return Parse(std::string_view(*text));
}

Json Get(Json node, std::string_view key) {
  const Node object = Access::NodeOf(node);
  if (TypeOf(object) != Type::START_OBJECT) return Json();
  // A key is a string word naming its place in the string buffer, where its
  // length (4 bytes) and its bytes sit; the last of a repeated key counts.
  const auto& doc = *static_cast<const Document*>(object.tree);
  const std::uint64_t* tape = doc.tape.get();
  const std::uint8_t* strings = doc.string_buf.get();
  const std::size_t close = CloseOf(object);
  Node found;
  for (std::size_t at = object.at + 1; at < close; at = After(tape, at + 1)) {
    const std::uint8_t* name = strings + (tape[at] & simdjson::internal::JSON_VALUE_MASK);
    std::uint32_t length = 0;
    std::memcpy(&length, name, sizeof length);
    if (length == key.size() && (length == 0 || (name[4] == static_cast<std::uint8_t>(key[0]) &&
                                                 std::memcmp(name + 4, key.data(), length) == 0)))
      found = Node{object.tree, at + 1};
  }
  return Access::View(found);
}

bool Has(Json node, std::string_view key) { return Access::NodeOf(Get(node, key)).tree != nullptr; }

Kind KindOf(Json value) {
  switch (TypeOf(Access::NodeOf(value))) {
    case Type::TRUE_VALUE:
    case Type::FALSE_VALUE: return Kind::Flag;
    case Type::INT64:
    case Type::UINT64: return Kind::Integer;
    case Type::DOUBLE: return Kind::Real;
    case Type::STRING: return Kind::Text;
    case Type::START_ARRAY: return Kind::Array;
    case Type::START_OBJECT: return Kind::Object;
    default: return Kind::Null;
  }
}

std::string Dump(Json value) { return TreeOf(Access::NodeOf(value)).dump(); }

std::size_t Count(Json value) {
  const Node node = Access::NodeOf(value);
  switch (TypeOf(node)) {
    case Type::START_ARRAY: return ScopeCount(node);
    case Type::START_OBJECT: {
      // Distinct keys: a repeated key is one member.
      std::vector<std::string_view> keys;
      keys.reserve(ScopeCount(node));
      ForEachMember(node, [&](std::string_view key, Node) { keys.push_back(key); });
      std::sort(keys.begin(), keys.end());
      return static_cast<std::size_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
    }
    default: return 0;
  }
}

List Elements(Json value) {
  const Node node = Access::NodeOf(value);
  return TypeOf(node) == Type::START_ARRAY ? Access::Elements(node) : List();
}

std::int64_t Long(Json value) {
  const Node node = Access::NodeOf(value);
  switch (TypeOf(node)) {
    case Type::INT64: return Int64At(node);
    case Type::UINT64: {
      const std::uint64_t u = Uint64At(node);
      return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 ? std::numeric_limits<std::int64_t>::max()
                 : static_cast<std::int64_t>(u);
    }
    case Type::DOUBLE: return Truncate(DoubleAt(node));
    case Type::STRING: return TextNumber(TextAt(node));
    default: return 0;
  }
}

int Int(Json value) {
  std::int64_t v = Long(value);
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

float Float(Json value) {
  const Node node = Access::NodeOf(value);
  switch (TypeOf(node)) {
    case Type::INT64: return static_cast<float>(static_cast<double>(Int64At(node)));
    case Type::UINT64: return static_cast<float>(static_cast<double>(Uint64At(node)));
    case Type::DOUBLE: return static_cast<float>(DoubleAt(node));
    case Type::STRING: {
      auto real = eng::text::ParseDouble(TextAt(node));
      return real ? static_cast<float>(*real) : 0.0f;
    }
    default: return 0.0f;
  }
}

bool Flag(Json value) {
  const Node node = Access::NodeOf(value);
  switch (TypeOf(node)) {
    case Type::NULL_VALUE: return false;
    case Type::TRUE_VALUE: return true;
    case Type::FALSE_VALUE: return false;
    case Type::STRING: {
      const std::string_view text = TextAt(node);
      if (text == "true") return true;
      if (text == "false") return false;
      return !text.empty();
    }
    default: return true;  // numbers, arrays and objects have a non-empty text
  }
}

rec::Text Str(Json value) {
  const Node node = Access::NodeOf(value);
  switch (TypeOf(node)) {
    case Type::NULL_VALUE: return std::nullopt;
    case Type::STRING: return std::string(TextAt(node));
    case Type::TRUE_VALUE: return "true";
    case Type::FALSE_VALUE: return "false";
    case Type::INT64: return std::to_string(Int64At(node));
    case Type::UINT64: return std::to_string(Uint64At(node));
    case Type::DOUBLE: return eng::text::FormatDouble(DoubleAt(node), "R");
    default: return Dump(value);
  }
}

bool FitsNumber(Json value) {
  const Node node = Access::NodeOf(value);
  switch (TypeOf(node)) {
    case Type::NULL_VALUE:
    case Type::INT64:
    case Type::UINT64:
    case Type::DOUBLE: return true;
    case Type::STRING: {
      const std::string_view text = TextAt(node);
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
