#include "menu/settings/setting_components.hpp"

#include <string>
#include <utility>

#include "engine/scene/describe.hpp"
#include "menu/setting_profile.hpp"

namespace {

template <eng::ui::Sprite SettingProfile::*Picture>
void SetSettingSprite(SettingProfile& screen, std::string name) {
  screen.*Picture = {std::move(name), {}};
}

}  // namespace

void RegisterSettingComponents() {
  eng::scene::Describe<SettingProfile>("SettingProfile")
      .Field("privacyUrl", &SettingProfile::privacyUrl)
      .Field("sliderMusic", &SettingProfile::sliderMusic)
      .Field("sliderSound", &SettingProfile::sliderSound)
      .Field("musicToggle", &SettingProfile::musicToggle)
      .Field("soundToggle", &SettingProfile::soundToggle)
      .Field("notiToggle", &SettingProfile::notiToggle)
      .Field("shadowToggle", &SettingProfile::shadowToggle)
      .Field("targetToggle", &SettingProfile::targetToggle)
      .Field("dopdownLanguages", &SettingProfile::dopdownLanguages)
      .Field("imgButtonGoogle", &SettingProfile::imgButtonGoogle)
      .Field("imgButtonFacebook", &SettingProfile::imgButtonFacebook)
      .Setter<std::string>("sprButtonOn", SetSettingSprite<&SettingProfile::sprButtonOn>)
      .Setter<std::string>("sprButtonOff", SetSettingSprite<&SettingProfile::sprButtonOff>)
      .Field("listControlButtons", &SettingProfile::listControlButtons)
      .Setter<std::string>("spTabButtonOn", SetSettingSprite<&SettingProfile::spTabButtonOn>)
      .Setter<std::string>("spTabButtonOff", SetSettingSprite<&SettingProfile::spTabButtonOff>)
      .Field("listPanels", &SettingProfile::listPanels)
      .Field("panelAbout", &SettingProfile::panelAbout)
      .Field("panelHelpSupport", &SettingProfile::panelHelpSupport)
      .Field("panelGiftcode", &SettingProfile::panelGiftcode)
      .Method("selectPanel", &SettingProfile::selectPanel)
      .Method("setMusicOnOff", &SettingProfile::setMusicOnOff)
      .Method("setSoundOnOff", &SettingProfile::setSoundOnOff)
      .Method("setNotificationOnOff", &SettingProfile::setNotificationOnOff)
      .Method("setShadow", &SettingProfile::setShadow)
      .Method("setTargetMode", &SettingProfile::setTargetMode)
      .Method("changeVolumeMusic", &SettingProfile::changeVolumeMusic)
      .Method("changeVolumeSound", &SettingProfile::changeVolumeSound)
      .Method("OnLanguageValueChange", &SettingProfile::OnLanguageValueChange)
      .Method("ButtonLoginGoogleClicked", &SettingProfile::ButtonLoginGoogleClicked)
      .Method("ButtonLoginFaceBookClicked", &SettingProfile::ButtonLoginFaceBookClicked)
      .Method("ButtonCloseSettingProfile", &SettingProfile::ButtonCloseSettingProfile)
      .Method("ShowAboutPanel", &SettingProfile::ShowAboutPanel)
      .Method("ShowHelpSupportPanel", &SettingProfile::ShowHelpSupportPanel)
      .Method("ShowGiftcodePanel", &SettingProfile::ShowGiftcodePanel)
      .Method("ShowPrivacyPanel", &SettingProfile::ShowPrivacyPanel)
      .Method("ButtonPress", &SettingProfile::ButtonPress);
}
