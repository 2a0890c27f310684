/*
 * Keeps one text widget in the current language. Start subscribes to the manager's change event
 * and fills the widget from the stored position; later changes arrive as a language id, and
 * OnDestroy ends the subscription.
 */
#include "common/localized_text.hpp"

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "engine/prefs/player_prefs.hpp"

void LocalizedText::Start() {
  subscription_ = LocalizationManager::OnChangeLanguage->Add([this](int id) { OnChangeLanguage(id); });
  // Must come before GetLocalText, which returns without writing while the widget is unknown.
  textObject = GetComponent<eng::ui::Text>();
  GetLocalText();
}

void LocalizedText::OnDestroy() {
  // Unsubscribed even when the manager is gone: the handler holds this object.
  LocalizationManager::OnChangeLanguage->Remove(subscription_);
  subscription_ = 0;
}

void LocalizedText::GetLocalText() {
  LocalizationManager* manager = LocalizationManager::instance.get();
  eng::ui::Text* text = textObject.get();
  if (!manager || !text) return;
  // The stored number is a position from 0, not an id, hence the lookup by index; 1 stands in when
  // nothing is stored.
  const int position = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1);
  std::string value = manager->GetLocalizedValueByIndex(position, key);
  if (value != manager->missingTextString) text->SetText(std::move(value));
}

void LocalizedText::OnChangeLanguage(int ilanguageID) {
  LocalizationManager* manager = LocalizationManager::instance.get();
  if (!manager) return;
  std::string value = manager->GetLocalizedValue(ilanguageID, key);
  if (eng::ui::Text* text = textObject.get(); text && value != manager->missingTextString)
    text->SetText(std::move(value));
}
