#include "common/prefs_keys.hpp"

#include "common/tool_date_time.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace {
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
}  // namespace

std::string PrefsKeys::Password() { return Setting("purchase_file_key", "k7wqz2pm"); }
std::string PrefsKeys::InitVectorKey() { return Setting("purchase_file_iv", "r$v81n$x"); }
std::string PrefsKeys::GameStoreLink() {
  return Setting("store_page_link", "https://store.carbattle.invalid/store/apps/details?id=");
}

std::string PrefsKeys::GetTimeSuggestPackage(std::string_view namesuggest) {
  auto key = TimeKey(namesuggest);
  if (eng::PlayerPrefs::HasKey(key)) return eng::PlayerPrefs::GetString(key);
  return ToolDateTime::LocalNow().ToText("dd MMMM yyyy hh:mm:ss tt");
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
