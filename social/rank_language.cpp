/*
 * Resolves the stored language position to a language id and looks up rank names, with a fallback
 * wherever the localization data is not there.
 */
#include "social/rank_language.hpp"

#include "common/localization_links.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"

std::optional<int> RankLanguageId() {
  const std::vector<LanguageEntry>* languages = LocalizationLinks::Get().SupportedLanguages();
  const int position = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  // Before the server's list arrives: the id that goes with the stored position.
  if (!languages || languages->empty()) return position + 1;
  // The range is tested before indexing: with 5 languages, positions 0 to 4 pick their entry,
  // while -1 and 5 both give the first.
  if (position < 0 || std::size_t(position) >= languages->size()) return languages->front().id;
  return (*languages)[std::size_t(position)].id;
}

std::optional<std::string> RankName(int languageId, int rank) {
  const LocalizationManager* manager = LocalizationManager::instance.get();
  if (!manager) return std::nullopt;
  const GameRankDescription* description = manager->GetLocalizedRankDescription(languageId, rank);
  if (!description) return std::nullopt;
  return description->rank_name;
}
