#pragma once
// The settings screen of the menu: the language list and the sign-in
// buttons. Binds `_settingProfile` while it lives.
#include <string>
#include <vector>

#include "common/localization_data.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class SettingProfile : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<SettingProfile>> _settingProfile;
  // The language code of language-dependent requests.
  static inline eng::PerWorld<std::string> languageCode{"en"};

  std::vector<LanguageEntry> listSupportedLanguages;
  bool googleConnected = false;
  bool facebookConnected = false;

  void Awake() override { _settingProfile = this; }

  // Replaces the language list from a JSON array text of {id, name, code};
  // an empty or unreadable text keeps the list.
  void GetLanguagesSupport(const std::string& json);
  void InitGoogleLoginInfor();
  void LoggedInFacebook();
  void LoggedOutFacebook();

  // Cleared by the first language change after the screen's creation, which
  // only follows the start-up language.
  bool isFirstInitLanguage = true;
  // Sends the new language and marks the task and mail lists for fetching again.
  void GetTasksListByLanguageChange();
};
