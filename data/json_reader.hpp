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
// Parsing never throws: text that does not parse, or that nests arrays and
// objects deeper than kMaxDepth, gives nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/fields/types.hpp"
#include "engine/core/bounded_json.hpp"

namespace jr {

using Json = nlohmann::json;

// The most arrays and objects a text may nest: the engine's bound for every
// JSON text the client reads.
inline constexpr int kMaxDepth = eng::kMaxJsonDepth;

// The parsed tree, or nothing for an absent, empty, malformed or too deeply
// nested text (the last is logged); `why` tells which (empty text counts as
// malformed).
std::optional<Json> Parse(std::string_view text, eng::JsonFault* why = nullptr);
std::optional<Json> Parse(const rec::Text& text);
// True for an absent or empty text.
inline bool IsEmpty(const rec::Text& text) { return !text || text->empty(); }

// What a value is, and its compact JSON text (a string in quotes), for code
// that reads a tree without the JSON library's own calls.
bool IsNull(const Json& value);
bool IsObject(const Json& value);
bool IsArray(const Json& value);
std::string Dump(const Json& value);

// The value under `key`; a shared null when absent or `node` is no object.
const Json& Get(const Json& node, std::string_view key);
// The elements of an array or the values of an object; 0 for anything else.
std::size_t Count(const Json& node);
// `node` when it is an array, else a shared empty array (safe to iterate).
const Json& Elements(const Json& node);
inline const Json& Elements(const Json& node, std::string_view key) { return Elements(Get(node, key)); }

std::int64_t Long(const Json& value);
int Int(const Json& value);
float Float(const Json& value);
bool Flag(const Json& value);
rec::Text Str(const Json& value);
inline int Int(const Json& node, std::string_view key) { return Int(Get(node, key)); }
inline std::int64_t Long(const Json& node, std::string_view key) { return Long(Get(node, key)); }
inline float Float(const Json& node, std::string_view key) { return Float(Get(node, key)); }
inline bool Flag(const Json& node, std::string_view key) { return Flag(Get(node, key)); }
inline rec::Text Str(const Json& node, std::string_view key) { return Str(Get(node, key)); }

// Reads one value into a field of its type (integers of any width keep their
// low bits, as a cast of the read integer does).
void Assign(const Json& value, int& out);
void Assign(const Json& value, std::int64_t& out);
void Assign(const Json& value, std::uint8_t& out);
void Assign(const Json& value, float& out);
void Assign(const Json& value, bool& out);
void Assign(const Json& value, rec::Text& out);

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
void Fill(const Json& node, R& record, const Table& table) {
  std::apply([&](const auto&... key) { (Assign(Get(node, key.json), record.*(key.field)), ...); }, table);
}
// Whether a value is of a type a field can take as it is. An absent key or
// null fits everything (it reads as 0 or no text); a number field takes a
// number or a text holding one; a text or flag field takes anything but an
// array or object. A value that does not fit still reads by the rules above
// (mostly as 0), which a decoder may want to report.
bool FitsNumber(const Json& value);
bool FitsText(const Json& value);
template <class T>
bool Fits(const Json& value) {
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
  void Check(const Json& value, std::string_view where, std::string_view key) {
    if (!Fits<T>(value)) Refuse(Name(where, key));
  }
  // An element of the list `where` that is not an object (its fields all read
  // as 0), or a list key that holds something other than a list.
  void RefuseEntry(std::string_view where) { Refuse(std::string(where) + " (not an object)"); }
  void RefuseList(std::string_view key) { Refuse(std::string(key) + " (not a list)"); }
  // An array under `key`, or a shared empty one (a present non-list refused).
  const Json& List(const Json& node, std::string_view key);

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
void Fill(const Json& node, R& record, const Table& table, Refusals& refusals, std::string_view where) {
  if (!node.is_object()) refusals.RefuseEntry(where);
  std::apply(
      [&](const auto&... key) {
        ((refusals.Check<std::remove_cvref_t<decltype(record.*(key.field))>>(Get(node, key.json), where, key.json),
          Assign(Get(node, key.json), record.*(key.field))),
         ...);
      },
      table);
}

template <class R, class Table>
R Read(const Json& node, const Table& table) {
  R record{};
  Fill(node, record, table);
  return record;
}

}  // namespace jr
