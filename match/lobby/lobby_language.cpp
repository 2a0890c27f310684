/*
 * Finds the language for rank names from the stored settings position, then looks the name up in
 * the localization manager; either step may yield nothing.
 */
#include "match/lobby/lobby_language.hpp"

#include <vector>

#include "common/localization_links.hpp"
#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"

std::optional<int> LobbyLanguageId() {
  const std::vector<LanguageEntry>* languages = LocalizationLinks::Get().SupportedLanguages();
  if (!languages || languages->empty()) return std::nullopt;
  const int position = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  // Positions count from 0, so the default 1 means the second language. With three languages a
  // stored 5, or a negative value, gives the first one's id.
  if (position < 0 || static_cast<std::size_t>(position) >= languages->size()) return languages->front().id;
  return (*languages)[static_cast<std::size_t>(position)].id;
}

std::optional<std::string> LobbyRankName(int rank) {
  const LocalizationManager* manager = LocalizationManager::instance.get();
  const std::optional<int> language = LobbyLanguageId();
  if (!manager || !language) return std::nullopt;
  const GameRankDescription* description = manager->GetLocalizedRankDescription(*language, rank);
  if (!description) return std::nullopt;
  return description->rank_name;
}
