#include "menu/setting_profile.hpp"
#include "menu/widgets/put_away.hpp"

#include <cstddef>
#include <string_view>
#include <utility>

#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/messages/sc_startup.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/mail/mail.hpp"
#include "social/tasks/achievement.hpp"

namespace {

// The position the drop-down selects when no language was ever stored.
int FirstStartPosition() { return eng::device::SystemLanguage() == "Vietnamese" ? 0 : 1; }

void ReloadCarDescriptions() {
  if (UIcontrol* menu = UIcontrol::_uiControl.get()) menu->LoadingGenericCarsDescription();
}

}  // namespace

void SettingProfile::Awake() {
  // The screen lives from the menu's start, put away, so the language list
  // and the stored volumes reach it before it is first opened.
  menu_screen::PutAway(gameObject());
  _settingProfile = this;
  OSNet::Reactions<OSNet::SCLanguage>::Subscribe(*this, [](SettingProfile& self, OSNet::SCLanguage& m) {
    if (m.status == 1) self.GetLanguagesSupport(rec::TextString(m.language));
  });
  // A login of a social account shows its sign-in state (the maintenance
  // answer keeps the login in progress and shows nothing here).
  OSNet::Reactions<OSNet::SCLogin2>::Subscribe(*this, [](SettingProfile& self, OSNet::SCLogin2& m) {
    const NetwowkData* net = NetwowkData::instance_.get();
    if (m.status == 1 && !m.maintenance && net && net->iLogin > 2) self.InitGoogleLoginInfor();
  });
  OSNet::Reactions<OSNet::SCConnectFacebook>::Subscribe(*this, [](SettingProfile& self, OSNet::SCConnectFacebook& m) {
    if (m.status != 1) return;
    if (m.connectState == 0)
      self.LoggedOutFacebook();
    else if (m.connectState == 1)
      self.LoggedInFacebook();
  });
  isFirstInitLanguage = true;
  if (privacyUrl.empty()) privacyUrl = world().app().settings.GetString(kPrivacyUrlSetting, kPrivacyUrlDefault);
  selectPanel(0);
}

void SettingProfile::Start() {
  // The volumes are applied once every object of the scene was created: the
  // menu's sound manager binds itself in its own creation hook, which may
  // come after this screen's.
  RestoreVolumes();
  Initialize();
}

void SettingProfile::Initialize() {
  if (LocalizationManager::instance.get())
    SetButtonStatus(imgButtonFacebook, Localized(StoredLanguagePosition(), "title_disconnect", {}));
  setNotificationOnOff(eng::PlayerPrefs::GetInt(PrefsKeys::gamenotification, 1) == 1 ? 0 : 1);
  setShadow(0);
  setTargetMode(0);
}

void SettingProfile::selectPanel(int index) {
  for (const auto& button : listControlButtons)
    if (eng::ui::Image* image = button.get()) image->SetSprite(spTabButtonOff);
  for (const auto& panel : listPanels) screen::Show(panel, false);
  if (index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  if (at < listControlButtons.size())
    if (eng::ui::Image* image = listControlButtons[at].get()) image->SetSprite(spTabButtonOn);
  if (at < listPanels.size()) screen::Show(listPanels[at], true);
}

void SettingProfile::GetLanguagesSupport(const std::string& json) {
  if (json.empty()) return;
  const auto list = jr::Parse(std::string_view(json));
  if (!list || !jr::IsArray(*list)) {
    eng::Log::Warning("GetLanguagesSupport: the language list is not a JSON array");
    return;
  }
  std::vector<LanguageEntry> decoded;
  for (const auto& item : jr::Elements(*list)) {
    if (!jr::IsObject(item)) continue;
    LanguageEntry entry;
    entry.id = jr::Int(item, "id");
    entry.name = rec::TextString(jr::Str(item, "name"));
    entry.code = rec::TextString(jr::Str(item, "code"));
    decoded.push_back(std::move(entry));
  }
  listSupportedLanguages = std::move(decoded);
  BindLanguages();
  ReloadCarDescriptions();
}

void SettingProfile::BindLanguages() {
  eng::ui::Dropdown* dropdown = dopdownLanguages.get();
  if (!dropdown || listSupportedLanguages.empty()) return;
  dropdown->ClearOptions();
  std::vector<std::string> names;
  names.reserve(listSupportedLanguages.size());
  for (const auto& language : listSupportedLanguages) names.push_back(language.name);
  dropdown->AddOptions(names);
  const int stored = eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, -1);
  dropdown->SetValueWithoutNotify(stored == -1 ? FirstStartPosition() : stored);
  dropdown->RefreshShownValue();
  // The selected language is applied whether or not the selection moved (a
  // drop-down that stays at position 0 raises no change of its own, and the
  // language code would keep its old value), but only when it differs from
  // the one applied last: a repeated list must not report a change.
  const int position = dropdown->value();
  if (appliedLanguage_ && position >= 0 && static_cast<std::size_t>(position) < listSupportedLanguages.size()) {
    const LanguageEntry& selected = listSupportedLanguages[static_cast<std::size_t>(position)];
    if (appliedLanguage_->first == selected.id && appliedLanguage_->second == selected.code) return;
  }
  OnLanguageValueChange();
}

void SettingProfile::OnLanguageValueChange() {
  const eng::ui::Dropdown* dropdown = dopdownLanguages.get();
  if (!dropdown) return;
  const int position = dropdown->value();
  if (position < 0 || static_cast<std::size_t>(position) >= listSupportedLanguages.size()) {
    eng::Log::Warning("OnLanguageValueChange: no language at " + std::to_string(position));
    return;
  }
  const LanguageEntry& language = listSupportedLanguages[static_cast<std::size_t>(position)];
  eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, position);
  eng::PlayerPrefs::Save();
  *languageCode = language.code;
  appliedLanguage_.emplace(language.id, language.code);
  if (LocalizationManager* texts = LocalizationManager::instance.get())
    texts->ChangeLanguage(language.id);
  else
    LocalizationManager::OnChangeLanguage->Invoke(language.id);
  ReloadCarDescriptions();
  RefreshButtonTexts(position);
}

void SettingProfile::GetTasksListByLanguageChange() {
  if (isFirstInitLanguage) {
    isFirstInitLanguage = false;
    return;
  }
  OSNet::CSLanguageUpdate{.uid = *NetwowkData::uid, .language = *languageCode}.Send();
  if (Achievement* tasks = Achievement::_achievement.get()) tasks->isSendRequested = false;
  if (Mail* mailbox = Mail::_mail.get()) mailbox->uid.clear();
}

int SettingProfile::StoredLanguagePosition() { return eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 1); }

std::string SettingProfile::Localized(int languagePosition, const char* key, std::string fallback) {
  const LocalizationManager* texts = LocalizationManager::instance.get();
  return texts ? texts->GetLocalizedValueByIndex(languagePosition, key) : std::move(fallback);
}
