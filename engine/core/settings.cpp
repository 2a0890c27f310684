#include "engine/core/settings.hpp"

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/settings_json.hpp"

namespace eng {

namespace {

Settings::Value FromJson(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_unsigned()) {
    // Above the integer range it is still a number, never a wrapped integer.
    auto u = v.get<unsigned long long>();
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

bool Settings::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("settings: cannot open " + path.string());
    return false;
  }
  auto parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Error("settings: " + path.string() + " is not a JSON object");
    return false;
  }
  MergeJson(*this, parsed);
  return true;
}

void Settings::Put(std::string_view key, Value value) {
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

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  auto* v = Find(key);
  auto* text = v ? std::get_if<std::string>(v) : nullptr;
  return text ? *text : std::string(fallback);
}

long long Settings::GetInt(std::string_view key, long long fallback) const {
  auto* v = Find(key);
  auto* number = v ? std::get_if<long long>(v) : nullptr;
  return number ? *number : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
  auto* v = Find(key);
  if (!v) return fallback;
  if (auto* d = std::get_if<double>(v)) return *d;
  if (auto* i = std::get_if<long long>(v)) return static_cast<double>(*i);
  return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  auto* v = Find(key);
  auto* flag = v ? std::get_if<bool>(v) : nullptr;
  return flag ? *flag : fallback;
}

}  // namespace eng
