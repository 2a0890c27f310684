#pragma once
// The settings screen of the menu: music and sound volumes with their
// toggles, the notification toggle, the language choice among the server's
// languages, the two sign-in buttons, and the about, help and gift-code tabs.
// Binds `_settingProfile` while it lives.
//
// Toggle indices: 0 is on, 1 is off.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/localization_data.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "menu/widgets/toggle_selection.hpp"

class SettingProfile : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<SettingProfile>> _settingProfile;
  // The code of the chosen language, sent with language-dependent requests.
  // It outlives the screen, so requests sent while the screen is away, and
  // after the next visit's screen is created, keep the player's choice.
  static inline eng::PerWorld<std::string> languageCode{"en"};
  // The settings key of the privacy page's address, and its default.
  static constexpr const char* kPrivacyUrlSetting = "privacy_page_link";
  static constexpr const char* kPrivacyUrlDefault = "https://privacy.carbattle.invalid/";
  // The name of the status text under each sign-in button.
  static constexpr const char* kButtonStatusText = "txtButtonStatus";

  // The server's languages in its order; empty until the list arrives.
  std::vector<LanguageEntry> listSupportedLanguages;
  // While set, the next language change is not reported to the server.
  bool isFirstInitLanguage = true;
  // The privacy page's address; the settings value when the scene sets none.
  std::string privacyUrl;

  // Scene-supplied widgets.
  eng::Ref<eng::ui::Slider> sliderMusic, sliderSound;
  eng::Ref<ToggleSelection> musicToggle, soundToggle, notiToggle, shadowToggle, targetToggle;
  eng::Ref<eng::ui::Dropdown> dopdownLanguages;
  eng::Ref<eng::ui::Image> imgButtonGoogle, imgButtonFacebook;
  eng::ui::Sprite sprButtonOn, sprButtonOff;
  // The tab buttons' images and the tab panels, in the same order.
  std::vector<eng::Ref<eng::ui::Image>> listControlButtons;
  eng::ui::Sprite spTabButtonOn, spTabButtonOff;
  std::vector<eng::Ref<eng::GameObject>> listPanels;
  eng::Ref<eng::GameObject> panelAbout, panelHelpSupport, panelGiftcode;

  void Awake() override;
  void Start() override;

  // The sign-in button texts and the notification, shadow and target toggles.
  void Initialize();
  // Lights tab button `index` and shows its panel; every other one is off.
  void selectPanel(int index);

  // Toggle handlers (0 on, 1 off). The volumes are stored and applied.
  void setMusicOnOff(int index);
  void setSoundOnOff(int index);
  void setNotificationOnOff(int index);
  // Their look only: they store nothing.
  void setShadow(int index);
  void setTargetMode(int index);
  // Slider handlers: store the slider's value and apply it.
  void changeVolumeMusic();
  void changeVolumeSound();

  // Replaces the language list from a JSON array text of {id, name, code}
  // and binds the drop-down; an empty or unreadable text keeps both. The
  // selected language is applied (and its change raised) only when it is not
  // the one this screen applied last: a second, identical list changes nothing.
  void GetLanguagesSupport(const std::string& json);
  // The drop-down's change handler: stores and applies the chosen language.
  void OnLanguageValueChange();
  // Sends the new language and marks the task and mail lists for fetching
  // again; the first call after the screen's creation only clears the flag.
  void GetTasksListByLanguageChange();

  // The sign-in buttons' looks.
  void InitGoogleLoginInfor();
  void LoggedInFacebook();
  void LoggedOutFacebook();

  // Buttons.
  void ButtonLoginGoogleClicked();
  void ButtonLoginFaceBookClicked();
  void ButtonCloseSettingProfile();
  // Show (non-zero) or hide a panel; an integer, so that scene buttons can pass it.
  void ShowAboutPanel(int isShow);
  void ShowHelpSupportPanel(int isShow);
  void ShowGiftcodePanel(int isShow);
  void ShowPrivacyPanel();
  void ButtonPress();

 private:
  void RestoreVolumes();
  void BindLanguages();
  void RefreshButtonTexts(int languagePosition);
  // The localized text of `key` at the stored language position, or
  // `fallback` while the localization manager is absent.
  static std::string Localized(int languagePosition, const char* key, std::string fallback);
  static int StoredLanguagePosition();
  // The text of the "txtButtonStatus" child of a sign-in button.
  static void SetButtonStatus(const eng::Ref<eng::ui::Image>& button, const std::string& text);
  static void SetButtonLook(const eng::Ref<eng::ui::Image>& button, const eng::ui::Sprite& sprite, const char* text,
                            const char* key);

  // The id and code of the language this screen applied last; none before the first.
  std::optional<std::pair<int, std::string>> appliedLanguage_;
};
