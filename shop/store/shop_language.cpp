/*
 * Turns the stored language position, 1 by default, into a language id.
 */
#include "common/localization_links.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "shop/store/shop.hpp"

int ShopLanguageIndex() { return eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1); }

int ShopLanguageId() {
  const std::vector<LanguageEntry>* languages = LocalizationLinks::Get().SupportedLanguages();
  const int position = ShopLanguageIndex();
  // Without a list, position 1 gives id 2; a position outside the list takes the first entry's id.
  if (!languages || languages->empty()) return position + 1;
  if (position < 0 || std::size_t(position) >= languages->size()) return languages->front().id;
  return (*languages)[std::size_t(position)].id;
}
