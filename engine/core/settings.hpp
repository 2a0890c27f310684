#pragma once
// Key-value settings of one client (a JSON object file, or values set by the
// runner and by tests). Built-in keys and ids of the game live here, with
// their defaults in the code that reads them.
//
// Values are text, integers, numbers or booleans; a key read as another kind
// gives the fallback (an integer also reads as a number) and logs an error
// naming the key, once per key. A file key holding an array, an object or
// null is present (Has) but reads as the fallback. settings_rules.hpp checks
// a whole settings object against a table of known keys.
// Merging a parsed JSON object lives in settings_json.hpp, so this header
// stays free of the JSON library.
#include <concepts>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Settings {
 public:
  // Present but of no kind the getters read (a file's array, object or null).
  struct Opaque {
    bool operator==(const Opaque&) const = default;
  };
  using Value = std::variant<Opaque, bool, long long, double, std::string>;

  // Merges the keys of a JSON object file; false (with a logged error, also
  // given in `error`) when the file is missing, is not a JSON object or nests
  // too deeply. The error names the file.
  bool LoadFile(const std::filesystem::path& path, std::string* error = nullptr);

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  long long GetInt(std::string_view key, long long fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  bool Has(std::string_view key) const;
  // The stored value of `key`, of any kind; nullptr when absent.
  const Value* Find(std::string_view key) const;

  // Typed setters. The templates keep a text literal from turning into a
  // bool and an int from being ambiguous between integer and number.
  void Set(std::string_view key, std::string_view text) { Put(key, std::string(text)); }
  template <class B>
  requires std::same_as<B, bool>
  void Set(std::string_view key, B flag) { Put(key, flag); }
  template <std::integral I>
  requires(!std::same_as<I, bool>) void Set(std::string_view key, I number) {
    Put(key, static_cast<long long>(number));
  }
  template <std::floating_point D>
  void Set(std::string_view key, D number) {
    Put(key, static_cast<double>(number));
  }
  // Stores a value of any kind (the setters and the JSON merge use it).
  void Put(std::string_view key, Value value);

 private:
  // Logs (once per key) that a present key was read as another kind.
  void ReportKind(std::string_view key, const Value& value, std::string_view wanted) const;
  std::map<std::string, Value, std::less<>> values_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace eng
