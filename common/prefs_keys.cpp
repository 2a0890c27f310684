/*
 * Builds the stored keys for package suggestions, reads and writes their values through the player
 * preferences, and holds the table that tells which preference keys exist and how each is read.
 * The time and counter accessors go through one key builder each, so a value is read back under
 * the key it was written to. Find looks keys up in the same table that Table exposes. The three
 * configurable strings come from the current world's settings instead.
 */
#include "common/prefs_keys.hpp"

#include "common/tool_date_time.hpp"
#include "engine/prefs/player_prefs.hpp"

#include <array>

namespace {
// Looked up afresh on each call; with no current world the fallback is returned, so callers need
// no check of their own.
std::string Setting(const char* key, const char* fallback) {
  auto* w = eng::World::Current();
  return w ? w->app().settings.GetString(key, fallback) : std::string(fallback);
}
std::string TimeKey(std::string_view name) {
  return std::string(PrefsKeys::PREFS_TIMESUGGEST_PACKAGE) + "_" + std::string(name);
}
std::string NumberKey(std::string_view name) {
  return std::string(PrefsKeys::PREFS_NUMBER_SUGGEST_IN_DAY) + "_" + std::string(name);
}
// A trailing true marks a key family. Find returns the first matching entry, so a new family must
// not precede an entry whose name it would also match.
constexpr std::array kTable = {
    PrefKey{PrefsKeys::playerName, PrefKind::Text},
    PrefKey{PrefsKeys::activeCar, PrefKind::Text},
    PrefKey{PrefsKeys::gamesound, PrefKind::Float},
    PrefKey{PrefsKeys::gamemusic, PrefKind::Float},
    PrefKey{PrefsKeys::gamenotification, PrefKind::Int},
    PrefKey{PrefsKeys::userlogintype, PrefKind::Text},
    PrefKey{PrefsKeys::usergoogleid, PrefKind::Text},
    PrefKey{PrefsKeys::userlanguageindex, PrefKind::Int},
    PrefKey{PrefsKeys::activeMenu, PrefKind::Text},
    PrefKey{PrefsKeys::indexGarageFilter, PrefKind::Text},
    PrefKey{PrefsKeys::Key_Time_Old, PrefKind::Text, true},
    PrefKey{PrefsKeys::AssetsVerion, PrefKind::Text},
    PrefKey{PrefsKeys::PurchaseID, PrefKind::Int},
    PrefKey{PrefsKeys::PREFS_TIMESUGGEST_PACKAGE, PrefKind::Text, true},
    PrefKey{PrefsKeys::PREFS_NUMBER_SUGGEST_IN_DAY, PrefKind::Int, true},
    PrefKey{PrefsKeys::FinishTut, PrefKind::Int},
    PrefKey{PrefsKeys::TutorialStep, PrefKind::Int},
    PrefKey{PrefsKeys::TeamModeRoomID, PrefKind::Int},
    PrefKey{PrefsKeys::TeamModeIsMaster, PrefKind::Int},
    PrefKey{PrefsKeys::GeneratedDeviceId, PrefKind::Text},
};
}  // namespace

std::span<const PrefKey> PrefsKeys::Table() { return kTable; }

const PrefKey* PrefsKeys::Find(std::string_view key) {
  for (const PrefKey& entry : kTable) {
    if (key == entry.name) return &entry;
    // The length test demands at least one character after the underscore and keeps the index
    // below in range. With the 12-character "Key_Time_Old", "Key_Time_Old_shop" matches, while
    // "Key_Time_Old_" and "Key_Time_Older" do not.
    if (entry.family && key.size() > entry.name.size() + 1 && key.starts_with(entry.name) &&
        key[entry.name.size()] == '_')
      return &entry;
  }
  return nullptr;
}

std::string_view PrefsKeys::KindName(PrefKind kind) {
  switch (kind) {
    case PrefKind::Int: return "an integer";
    case PrefKind::Float: return "a number";
    case PrefKind::Text: return "text";
  }
  // Reached only by a value outside the enumerators.
  return "text";
}

std::string PrefsKeys::Password() { return Setting("purchase_file_key", "k7wqz2pm"); }
std::string PrefsKeys::InitVectorKey() { return Setting("purchase_file_iv", "r$v81n$x"); }
std::string PrefsKeys::GameStoreLink() {
  return Setting("store_page_link", "https://store.carbattle.invalid/store/apps/details?id=");
}

// The result alone can't tell a stored time from the current one; HasTimeSuggestPackage can.
std::string PrefsKeys::GetTimeSuggestPackage(std::string_view namesuggest) {
  auto key = TimeKey(namesuggest);
  if (eng::PlayerPrefs::HasKey(key)) return eng::PlayerPrefs::GetString(key);
  return ToolDateTime::LocalNow().ToText("dd MMMM yyyy hh:mm:ss tt");
}

bool PrefsKeys::HasTimeSuggestPackage(std::string_view namesuggest) {
  return eng::PlayerPrefs::HasKey(TimeKey(namesuggest));
}

void PrefsKeys::SetTimeSuggestPackage(std::string_view namesuggest, std::string_view time) {
  eng::PlayerPrefs::SetString(TimeKey(namesuggest), time);
}

int PrefsKeys::GetNumberSuggestInDay(std::string_view namesuggest) {
  return eng::PlayerPrefs::GetInt(NumberKey(namesuggest), 0);
}

void PrefsKeys::SetNumberSuggestInDay(std::string_view namesuggest, int value) {
  eng::PlayerPrefs::SetInt(NumberKey(namesuggest), value);
}
