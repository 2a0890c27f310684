/*
 * Gives the localization code access to the settings screen, the network and the tutorial, each
 * looked up at the time of the call.
 */
#include "menu/localization_link.hpp"

#include "common/localization_links.hpp"
#include "match/tutorial/tutorial_manager.hpp"
#include "menu/setting_profile.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"

namespace {

class MenuLocalizationLinks final : public LocalizationLinks {
 public:
  // Points into the screen's own list, so the result must not be kept beyond the screen's life;
  // null means there is no screen.
  const std::vector<LanguageEntry>* SupportedLanguages() override {
    SettingProfile* screen = SettingProfile::_settingProfile.get();
    return screen ? &screen->listSupportedLanguages : nullptr;
  }
  void SendLanguage(const std::string& languageCode) override {
    OSNet::CSLanguageUpdate{*NetwowkData::uid, languageCode}.Send();
  }
  void BeginTutorial() override {
    // Does nothing while no tutorial manager exists.
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->BeginTutorial();
  }
};

}  // namespace

void RegisterLocalizationLink() { LocalizationLinks::Provide<MenuLocalizationLinks>(); }
