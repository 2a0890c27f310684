#pragma once
// Stored preferences of one client: integers, floats and texts under text
// keys (the empty key is a key like any other), kept in the client's data
// folder. Save writes the whole store atomically; the store is also saved
// when its world ends. A corrupt or truncated file is logged and replaced by
// defaults.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/world.hpp"

namespace eng {

class PreferenceStore : public Service {
 public:
  explicit PreferenceStore(World& world);
  ~PreferenceStore() override;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // False (logged) when the file could not be written; the old file stays.
  bool Save();

  static constexpr const char* kFileName = "prefs.json";
  // A damaged file is moved aside to "prefs.json.damaged.N", N from 1 up to
  // this; once all are taken the last one holds the newest (the oldest stay).
  static constexpr int kDamagedKept = 5;

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
};

// The current world's store, with the engine's static shape.
struct PlayerPrefs {
  static PreferenceStore& store() { return World::Current()->service<PreferenceStore>(); }
  static int GetInt(std::string_view key, int fallback = 0) { return store().GetInt(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0) { return store().GetFloat(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return store().GetString(key, fallback);
  }
  static void SetInt(std::string_view key, int v) { store().SetInt(key, v); }
  static void SetFloat(std::string_view key, float v) { store().SetFloat(key, v); }
  static void SetString(std::string_view key, std::string_view v) { store().SetString(key, v); }
  static bool HasKey(std::string_view key) { return store().HasKey(key); }
  static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
  static void DeleteAll() { store().DeleteAll(); }
  static bool Save() { return store().Save(); }
};

}  // namespace eng
