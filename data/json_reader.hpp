#pragma once
// The one lenient way the client reads JSON texts that arrive inside reply
// fields (a tree-style reader):
// - a key absent from an object, a JSON null, or a key asked of a value that
//   is not an object reads as 0, as no text, as false, as a list of 0 elements;
// - a number reads as an integer by truncation toward zero (clamped to the
//   type's range); a text holding a number reads as that number, any other
//   text (and true/false, arrays, objects) as 0;
// - a flag is true for the text "true" or the JSON true, false for the text
//   "false" or the JSON false, and otherwise true exactly when the value
//   exists and its text is not empty, so a number, 0 included, reads as true
//   (which is how decoders test whether a key is present);
// - a value read as text is its string, or the text form of a number or flag,
//   or the compact JSON of an array or object.
// - of a key repeated in an object the last value counts.
// Parsing never throws: text that does not parse, or that nests arrays and
// objects deeper than kMaxDepth, gives nothing.
// The JSON library stays in json_reader.cpp: a value here is a view into the
// fast parser's own tree (no copy into another one), valid while the Tree
// that Parse() returns, or a copy of it, lives.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/fields/types.hpp"

namespace jr {

// The most arrays and objects a text may nest: the engine's bound for every
// JSON text the client reads.
inline constexpr int kMaxDepth = 64;

// Why a text gave no tree (the engine's reasons).
enum class Fault { None, Malformed, TooDeep, NumberOutOfRange };
// The reason as the end of a sentence: "is not valid JSON", ...
std::string DescribeFault(Fault fault);

class List;
// Turns views into the library's values and back (json_reader.cpp).
struct Access;

// Where a value sits in its parsed tree (json_reader.cpp reads the tree).
struct Node {
  const void* tree = nullptr;  // nullptr: no value
  std::size_t at = 0;
};
// The place of the value that follows the value at `node` in its array.
std::size_t NextPlace(Node node);

// One value of a parsed tree, or nothing (reads as a JSON null).
class Json {
 public:
  Json() = default;

 private:
  friend class List;
  friend struct Access;
  explicit Json(Node node) : node_(node) {}
  Node node_;
};

// The elements of an array, in order (a view, like Json). Elements are read
// one after the other: indexing walks from the first.
class List {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Json;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Json;
    iterator() = default;
    Json operator*() const { return Json(node_); }
    iterator& operator++() {
      node_.at = NextPlace(node_);
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const iterator& other) const { return node_.at == other.node_.at; }

   private:
    friend class List;
    explicit iterator(Node node) : node_(node) {}
    Node node_;
  };

  List() = default;
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(Node{first_.tree, end_}); }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Json operator[](std::size_t index) const {
    iterator at = begin();
    for (std::size_t i = 0; i < index && i < count_; ++i) ++at;
    return *at;
  }

 private:
  friend struct Access;
  List(Node first, std::size_t end, std::size_t count) : first_(first), end_(end), count_(count) {}
  Node first_;
  std::size_t end_ = 0;
  std::size_t count_ = 0;
};

// A parsed text that holds its tree; empty for a text that gave none.
// Copies share the tree, which never changes once parsed.
class Tree {
 public:
  Tree() = default;
  Tree(std::nullopt_t) {}
  explicit operator bool() const { return doc_ != nullptr; }
  bool has_value() const { return doc_ != nullptr; }
  // The root value (a null for an empty tree).
  const Json& operator*() const { return root_; }
  const Json* operator->() const { return &root_; }

 private:
  friend struct Access;
  std::shared_ptr<const void> doc_;
  Json root_;
};

// The parsed tree, or nothing for an absent, empty, malformed or too deeply
// nested text (the last is logged); `why` tells which (empty text counts as
// malformed).
Tree Parse(std::string_view text, Fault* why = nullptr);
Tree Parse(const rec::Text& text);

// While one lives (around one reply's decoding and reactions), a text that
// was parsed in it gives the same tree again rather than a second parse: the
// store and the screens that read one field of a reply share one tree. Scopes
// nest; the trees are let go when the outermost one ends.
class ParseScope {
 public:
  ParseScope();
  ~ParseScope();
  ParseScope(const ParseScope&) = delete;
  ParseScope& operator=(const ParseScope&) = delete;
};
// How many texts this client parsed so far (a text given again in a parse
// scope is not parsed again), for the benchmarks and tests.
std::int64_t TextsParsed();
// True for an absent or empty text.
inline bool IsEmpty(const rec::Text& text) { return !text || text->empty(); }

// What a value is (an absent value is a null), and its compact JSON text (a
// string in quotes, an absent value "null").
enum class Kind { Null, Flag, Integer, Real, Text, Array, Object };
Kind KindOf(Json value);
inline bool IsNull(Json value) { return KindOf(value) == Kind::Null; }
inline bool IsObject(Json value) { return KindOf(value) == Kind::Object; }
inline bool IsArray(Json value) { return KindOf(value) == Kind::Array; }
inline bool IsText(Json value) { return KindOf(value) == Kind::Text; }
// An integer: a number written without fraction or exponent that fits 64 bits.
inline bool IsInteger(Json value) { return KindOf(value) == Kind::Integer; }
std::string Dump(Json value);

// The value under `key`; nothing when absent or `node` is no object.
Json Get(Json node, std::string_view key);
// Whether `node` is an object with `key` (its value may be a null).
bool Has(Json node, std::string_view key);
// The elements of an array or the values of an object; 0 for anything else.
std::size_t Count(Json node);
inline std::size_t Count(const List& list) { return list.size(); }
// The elements of `node` when it is an array, else none.
List Elements(Json node);
inline List Elements(Json node, std::string_view key) { return Elements(Get(node, key)); }

std::int64_t Long(Json value);
int Int(Json value);
float Float(Json value);
bool Flag(Json value);
rec::Text Str(Json value);
inline int Int(Json node, std::string_view key) { return Int(Get(node, key)); }
inline std::int64_t Long(Json node, std::string_view key) { return Long(Get(node, key)); }
inline float Float(Json node, std::string_view key) { return Float(Get(node, key)); }
inline bool Flag(Json node, std::string_view key) { return Flag(Get(node, key)); }
inline rec::Text Str(Json node, std::string_view key) { return Str(Get(node, key)); }

// Reads one value into a field of its type (integers of any width keep their
// low bits, as a cast of the read integer does).
void Assign(Json value, int& out);
void Assign(Json value, std::int64_t& out);
void Assign(Json value, std::uint8_t& out);
void Assign(Json value, float& out);
void Assign(Json value, bool& out);
void Assign(Json value, rec::Text& out);

// One row of a key table: a JSON key and the record field it fills.
template <class R, class T>
struct Key {
  std::string_view json;
  T R::*field;
};
template <class R, class T>
constexpr Key<R, T> K(std::string_view json, T R::*field) {
  return {json, field};
}

// Fills `record` from `node` by a table of keys (a tuple of Key).
template <class R, class Table>
void Fill(Json node, R& record, const Table& table) {
  std::apply([&](const auto&... key) { (Assign(Get(node, key.json), record.*(key.field)), ...); }, table);
}
// Whether a value is of a type a field can take as it is. An absent key or
// null fits everything (it reads as 0 or no text); a number field takes a
// number or a text holding one; a text or flag field takes anything but an
// array or object. A value that does not fit still reads by the rules above
// (mostly as 0), which a decoder may want to report.
bool FitsNumber(Json value);
bool FitsText(Json value);
template <class T>
bool Fits(Json value) {
  if constexpr (std::is_same_v<T, rec::Text> || std::is_same_v<T, bool>)
    return FitsText(value);
  else
    return FitsNumber(value);
}

// The keys of a decoded text whose values did not fit their fields, counted
// by name ("list.key"), so that a decoder logs each refused key once however
// many entries carry it.
class Refusals {
 public:
  // Counts `value` under `where`.`key` when it does not fit a field of type T.
  template <class T>
  void Check(Json value, std::string_view where, std::string_view key) {
    if (!Fits<T>(value)) Refuse(Name(where, key));
  }
  // An element of the list `where` that is not an object (its fields all read
  // as 0), or a list key that holds something other than a list.
  void RefuseEntry(std::string_view where) { Refuse(std::string(where) + " (not an object)"); }
  void RefuseList(std::string_view key) { Refuse(std::string(key) + " (not a list)"); }
  // The elements of an array under `key`, or none (a present non-list refused).
  jr::List List(Json node, std::string_view key);

  bool empty() const { return counts_.empty(); }
  // The refused names in the order first seen, with how often each was refused.
  const std::vector<std::pair<std::string, int>>& counts() const { return counts_; }
  // One warning a refused name, prefixed by `source` (say, the file's name).
  void Log(std::string_view source) const;

 private:
  static std::string Name(std::string_view where, std::string_view key);
  void Refuse(std::string name);
  std::vector<std::pair<std::string, int>> counts_;
};

// Fill() that also counts, under `where`, every key whose value does not fit
// its field, and an entry that is not an object.
template <class R, class Table>
void Fill(Json node, R& record, const Table& table, Refusals& refusals, std::string_view where) {
  if (!IsObject(node)) refusals.RefuseEntry(where);
  std::apply(
      [&](const auto&... key) {
        ((refusals.Check<std::remove_cvref_t<decltype(record.*(key.field))>>(Get(node, key.json), where, key.json),
          Assign(Get(node, key.json), record.*(key.field))),
         ...);
      },
      table);
}

template <class R, class Table>
R Read(Json node, const Table& table) {
  R record{};
  Fill(node, record, table);
  return record;
}

}  // namespace jr
