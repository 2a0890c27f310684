/*
 * Keeps per-caller day markers and purchase counters in the player preferences, and supplies the
 * local time. CheckNewDay compares today's text with the caller's marker and moves the marker on
 * when they differ.
 */
#include "common/tool_date_time.hpp"

#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace {
// Caller "shop" gives "Key_Time_Old_shop"; an empty caller shares the bare key.
std::string DayKey(std::string_view caller) {
  std::string key = PrefsKeys::Key_Time_Old;
  if (!caller.empty()) key += "_" + std::string(caller);
  return key;
}
std::string Today() { return ToolDateTime::LocalNow().ToText("dd-MM-yyyy"); }
}  // namespace

int PlayerPrefsManager::GetNumberIapPakage(std::string_view purchaseid) {
  return eng::PlayerPrefs::GetInt(purchaseid, 0);
}

// Adds one to the stored count: absent becomes 1, then 2.
void PlayerPrefsManager::SetNumberIapPakage(std::string_view purchaseid) {
  eng::PlayerPrefs::SetInt(purchaseid, eng::PlayerPrefs::GetInt(purchaseid, 0) + 1);
}

std::string PlayerPrefsManager::GetOldDateTime(std::string_view caller) {
  std::string stored = eng::PlayerPrefs::GetString(DayKey(caller));
  eng::Log::Info("date:" + Today());
  eng::Log::Info("Old Date:" + stored);
  return stored;
}

void PlayerPrefsManager::SetOldDateTime(std::string_view dateTime, std::string_view caller) {
  eng::PlayerPrefs::SetString(DayKey(caller), dateTime);
}

// Answering true also stores today, so a repeat call that day with the same caller gets false. Any
// differing date counts as new, even an earlier one.
bool ToolDateTime::CheckNewDay(std::string_view caller) {
  std::string today = Today();
  if (today == PlayerPrefsManager::GetOldDateTime(caller)) return false;
  PlayerPrefsManager::SetOldDateTime(today, caller);
  return true;
}

eng::text::DateTime ToolDateTime::LocalNow() {
  auto* w = eng::World::Current();
  if (!w) return eng::text::DateTime::FromUnixSeconds(0);
  return eng::text::DateTime::FromUnixSeconds(w->clock().LocalUnixSeconds());
}
