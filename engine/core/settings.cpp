#include "engine/core/settings.hpp"

#include <fstream>

#include "engine/core/log.hpp"

namespace eng {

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
  Merge(parsed);
  return true;
}

void Settings::Merge(const nlohmann::json& object) {
  if (!object.is_object()) return;
  for (auto it = object.begin(); it != object.end(); ++it) values_[it.key()] = it.value();
}

const nlohmann::json* Settings::Find(std::string_view key) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? nullptr : &*it;
}

bool Settings::Has(std::string_view key) const { return Find(key) != nullptr; }

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  auto* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

long long Settings::GetInt(std::string_view key, long long fallback) const {
  auto* v = Find(key);
  return v && v->is_number_integer() ? v->get<long long>() : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
  auto* v = Find(key);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  auto* v = Find(key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

}  // namespace eng
