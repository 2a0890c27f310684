#pragma once
// Key-value settings of one client (a JSON object file, or values set by the
// runner and by tests). Built-in keys and ids of the game live here, with
// their defaults in the code that reads them.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class Settings {
 public:
  // Merges the keys of a JSON object file; false (with a logged error) when
  // the file is missing or not a JSON object.
  bool LoadFile(const std::filesystem::path& path);
  void Merge(const nlohmann::json& object);

  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  long long GetInt(std::string_view key, long long fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  bool Has(std::string_view key) const;

  void Set(std::string_view key, nlohmann::json value) { values_[std::string(key)] = std::move(value); }

 private:
  const nlohmann::json* Find(std::string_view key) const;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace eng
