#include "platform/socketio/payload_json.hpp"

#include <simdjson.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/socketio/packet.hpp"

namespace plat::sio::packet {
namespace {

using OrderedJson = nlohmann::ordered_json;

// This thread's fast parser, kept for its buffers (they grow to the longest
// payload read). Its depth counts a value inside the innermost array or
// object as a level, but not an empty innermost one: the tree is bounded
// again as it is built (TreeBuilder). Nothing when its buffers cannot be had.
simdjson::dom::parser* FastParser(int max_depth) {
  thread_local std::unique_ptr<simdjson::dom::parser> parser;
  thread_local int depth = -1;
  if (depth != max_depth) {
    depth = max_depth;
    parser = std::make_unique<simdjson::dom::parser>();
    if (parser->allocate(simdjson::SIMDJSON_PADDING, static_cast<std::size_t>(max_depth) + 1)) parser.reset();
  }
  return parser.get();
}

// An integer "-0" in the text (not "-0.5" or "-0e1"). A number starts the
// text or follows '[', ',' or ':' (white space aside), so the "-0" of a date
// ("2024-05-02") is no alarm; strings may still give false alarms, which only
// cost the slower parse.
bool HasNegativeZero(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
    const char next = at + 2 < text.size() ? text[at + 2] : ' ';
    if (next == '.' || next == 'e' || next == 'E') continue;
    std::size_t before = at;
    while (before > 0 && isSpace(text[before - 1])) --before;
    if (before == 0 || text[before - 1] == '[' || text[before - 1] == ',' || text[before - 1] == ':') return true;
  }
  return false;
}

// Builds the tree nlohmann would build from the fast parser's document,
// bounding its nesting as it goes.
class TreeBuilder {
 public:
  explicit TreeBuilder(int max_depth) : max_depth_(max_depth) {}

  OrderedJson Of(simdjson::dom::element element, int depth = 0) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
      case Type::ARRAY: {
        OrderedJson out = OrderedJson::array();
        simdjson::dom::array array;
        if (depth >= max_depth_) too_deep_ = true;
        if (too_deep_ || element.get(array)) return out;
        auto& items = out.get_ref<OrderedJson::array_t&>();
        items.reserve(array.size());
        for (simdjson::dom::element child : array) items.push_back(Of(child, depth + 1));
        return out;
      }
      case Type::OBJECT: {
        simdjson::dom::object object;
        if (depth >= max_depth_) too_deep_ = true;
        if (too_deep_ || element.get(object)) return OrderedJson::object();
        return ObjectOf(object, depth);
      }
      case Type::INT64: {
        std::int64_t value = 0;
        if (element.get(value)) return nullptr;
        if (value == 0) saw_zero_ = true;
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

  // An array or object opened at the bound.
  bool too_deep() const { return too_deep_; }
  // An integer zero was read: the fast parser reads "-0" as 0, which the tree
  // parser keeps signed.
  bool saw_zero() const { return saw_zero_; }

 private:
  // Members in text order; a repeated key keeps its first place and takes the
  // later value, as the tree parser does. Large objects find repeats through
  // an index rather than a search of the members.
  OrderedJson ObjectOf(simdjson::dom::object object, int depth) {
    constexpr std::size_t kSearchedUpTo = 16;
    OrderedJson out = OrderedJson::object();
    // The object's members as the vector they are (its own [] takes keys).
    using Members = std::vector<OrderedJson::object_t::value_type>;
    Members& members = out.get_ref<OrderedJson::object_t&>();
    const std::size_t size = object.size();
    members.reserve(size);
    std::unordered_map<std::string_view, std::size_t> index;
    for (const simdjson::dom::key_value_pair field : object) {
      std::size_t at = members.size();
      if (size <= kSearchedUpTo) {
        for (std::size_t i = 0; i < members.size(); ++i)
          if (members[i].first == field.key) at = i;
      } else if (auto [found, added] = index.try_emplace(field.key, members.size()); !added) {
        at = found->second;
      }
      if (at < members.size())
        members[at].second = Of(field.value, depth + 1);
      else
        members.emplace_back(std::string(field.key), Of(field.value, depth + 1));
    }
    return out;
  }

  int max_depth_;
  bool too_deep_ = false;
  bool saw_zero_ = false;
};

}  // namespace

std::variant<OrderedJson, PayloadFault> ReadPayload(std::string_view text, int max_depth) {
  if (simdjson::dom::parser* parser = FastParser(max_depth)) {
    simdjson::dom::element root;
    const simdjson::error_code error = parser->parse(text.data(), text.size()).get(root);
    if (!error) {
      TreeBuilder build(max_depth);
      OrderedJson tree = build.Of(root);
      if (build.too_deep()) return PayloadFault::TooDeep;
      if (!build.saw_zero() || !HasNegativeZero(text)) return tree;
    }
    if (error == simdjson::DEPTH_ERROR) return PayloadFault::TooDeep;
  }
  // Malformed text, integers past 64 bits, or no fast parser: the tree
  // parser decides, after the depth scan that keeps its recursion bounded.
  if (JsonDepth(text, max_depth) > max_depth) return PayloadFault::TooDeep;
  OrderedJson tree = OrderedJson::parse(text, nullptr, false);
  if (tree.is_discarded()) return PayloadFault::NotJson;
  return tree;
}

}  // namespace plat::sio::packet
