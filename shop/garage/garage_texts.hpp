#pragma once
// The garage's texts by key, under the stored language position plus 1.
#include <string>
#include <string_view>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace garage {

inline std::string Text(std::string_view key) {
  const LocalizationManager* texts = LocalizationManager::instance.get();
  if (!texts) return std::string(key);
  return texts->GetLocalizedValue(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 0) + 1, key);
}

}  // namespace garage
