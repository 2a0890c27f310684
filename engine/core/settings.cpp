/*
 * Loads settings and serves them by key. LoadFile parses the whole text before it merges anything,
 * so a file that cannot be read or parsed leaves the stored values as they were. Each member
 * becomes a typed variant stored through Put, replacing an earlier value of the same key. The
 * getters look the key up and check its kind; the one conversion they make is from integer to
 * double. A mismatch goes through ReportKind, which changes reported_ even though the getters are
 * const.
 */
#include "engine/core/settings.hpp"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/settings_json.hpp"
#include "engine/core/settings_rules.hpp"

namespace eng {

namespace {

Settings::Value FromJson(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>();
  // Must come before the plain integer test, which the JSON library also answers with true for
  // unsigned values.
  if (v.is_number_unsigned()) {
    // Above the integer range it is still a number, never a wrapped integer.
    auto u = v.get<unsigned long long>();
    // 9223372036854775807 stays an integer; one more becomes a double.
    if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return static_cast<double>(u);
    return static_cast<long long>(u);
  }
  if (v.is_number_integer()) return v.get<long long>();
  if (v.is_number_float()) return v.get<double>();
  return Settings::Opaque{};
}

}  // namespace

void MergeJson(Settings& settings, const nlohmann::json& object) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) settings.Put(it.key(), FromJson(it.value()));
}

bool Settings::LoadFile(const std::filesystem::path& path, std::string* error) {
  std::string why;
  if (const auto text = ReadFile(path); !text) {
    why = "cannot read the settings file " + path.string();
  } else {
    JsonFault fault = JsonFault::None;
    std::string numberKey;
    const auto parsed = ParseJson(*text, &fault, kMaxJsonDepth, &numberKey);
    if (parsed && parsed->is_object()) {
      MergeJson(*this, *parsed);
      return true;
    }
    why = "the settings file " + path.string() + " " +
          (parsed ? std::string("is not a JSON object") : DescribeJsonFault(fault));
    if (fault == JsonFault::NumberOutOfRange && !numberKey.empty()) why += " (the value of \"" + numberKey + "\")";
  }
  // Logged before the text is moved into the caller's string.
  Log::Error(why);
  if (error) *error = std::move(why);
  return false;
}

void Settings::Put(std::string_view key, Value value) {
  // The map's transparent comparison finds the key without building a string; one is built when
  // the key is new.
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

const Settings::Value* Settings::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Settings::Has(std::string_view key) const { return Find(key) != nullptr; }

void Settings::ReportKind(std::string_view key, const Value& value, std::string_view wanted) const {
  // Keeps a setting read every frame from flooding the log. Storing a new value does not clear the
  // mark.
  if (reported_.contains(key)) return;
  reported_.emplace(key);
  Log::Error("setting \"" + std::string(key) + "\" holds " + std::string(DescribeSettingValue(value)) + ", not " +
             std::string(wanted) + "; its default is used");
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  auto* v = Find(key);
  if (!v) return std::string(fallback);
  if (auto* text = std::get_if<std::string>(v)) return *text;
  ReportKind(key, *v, "text");
  return std::string(fallback);
}

long long Settings::GetInt(std::string_view key, long long fallback) const {
  auto* v = Find(key);
  if (!v) return fallback;
  // Doubles are not narrowed: a file value of 3.0 is reported and gives the fallback.
  if (auto* number = std::get_if<long long>(v)) return *number;
  ReportKind(key, *v, "an integer");
  return fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
  auto* v = Find(key);
  if (!v) return fallback;
  if (auto* d = std::get_if<double>(v)) return *d;
  // Integers beyond 2^53 may be rounded here.
  if (auto* i = std::get_if<long long>(v)) return static_cast<double>(*i);
  ReportKind(key, *v, "a number");
  return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  auto* v = Find(key);
  if (!v) return fallback;
  if (auto* flag = std::get_if<bool>(v)) return *flag;
  ReportKind(key, *v, "true or false");
  return fallback;
}

}  // namespace eng
