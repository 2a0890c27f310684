#pragma once
// Stored preferences of one client: integers, floats and texts under text
// keys (the empty key is a key like any other), kept in the client's data
// folder. Save asks for the store to be written at the end of the frame (one
// write however often it is asked, and none when no value changed since the
// last write); Flush writes it at once. Each write replaces the whole file
// atomically, so a process killed at any moment leaves the file of the last
// finished frame. The store is also written when its world ends. A corrupt or
// truncated file is logged and replaced by defaults; a value of another kind
// than its section refuses its key alone, and keys outside the sections keep
// a damaged copy of the file.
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
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // A value equal to the stored one (same kind, same value) changes nothing.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // The changes are written at the end of this frame (of the next one when
  // asked between frames).
  void Save();
  // Writes the changes now, for a caller that needs them on disk before it
  // goes on (the process is about to end). True when nothing needed writing;
  // false (logged) when the file could not be written: the old file stays,
  // and the changes are written by the next save.
  bool Flush();

  static constexpr const char* kFileName = "prefs.json";
  // A damaged file is moved aside to "prefs.json.damaged.N", N from 1 up to
  // this; once all are taken the last one holds the newest (the oldest stay).
  static constexpr int kDamagedKept = 5;

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void Put(std::string_view key, Value value);
  World& world_;
  int frameHook_ = 0;
  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  std::string written_;  // the file's content as last read or written
  bool dirty_ = false;   // changed since the last write
  bool saveAsked_ = false;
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
  static void Save() { store().Save(); }
  static bool Flush() { return store().Flush(); }
};

}  // namespace eng
