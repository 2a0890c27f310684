/*
 * Describes the settings screen to the scene system, so that scene data can fill its widgets and
 * reach its handlers by name. Widgets, lists and the privacy address are bound straight to their
 * members. The four sprites instead go through a setter, which takes a picture name as text and
 * builds the sprite from it. State that the screen works out at run time, such as the language
 * list, is not described here.
 */
#include "menu/settings/setting_components.hpp"

#include <string>
#include <utility>

#include "engine/scene/describe.hpp"
#include "menu/setting_profile.hpp"

namespace {

// The member pointer is a template argument, so each sprite field gets a plain function of its own
// with the (screen, name) shape that the setter entries use.
template <eng::ui::Sprite SettingProfile::*Picture>
void SetSettingSprite(SettingProfile& screen, std::string name) {
  // Replaces the whole sprite: the name is moved in and the rest starts from its default value.
  screen.*Picture = {std::move(name), {}};
}

}  // namespace

// A scene may leave `privacyUrl` out: Awake fills an empty one from the settings.
// `listControlButtons` and `listPanels` are paired by position in selectPanel, so a scene must
// list both in the same order. A new handler for a scene button or toggle needs its own entry
// here.
void RegisterSettingComponents() {
  eng::scene::Describe<SettingProfile>("SettingProfile")
      .Field<&SettingProfile::privacyUrl>()
      .Field<&SettingProfile::sliderMusic>()
      .Field<&SettingProfile::sliderSound>()
      .Field<&SettingProfile::musicToggle>()
      .Field<&SettingProfile::soundToggle>()
      .Field<&SettingProfile::notiToggle>()
      .Field<&SettingProfile::shadowToggle>()
      .Field<&SettingProfile::targetToggle>()
      .Field<&SettingProfile::dopdownLanguages>()
      .Field<&SettingProfile::imgButtonGoogle>()
      .Field<&SettingProfile::imgButtonFacebook>()
      .Setter<std::string>("sprButtonOn", SetSettingSprite<&SettingProfile::sprButtonOn>)
      .Setter<std::string>("sprButtonOff", SetSettingSprite<&SettingProfile::sprButtonOff>)
      .Field<&SettingProfile::listControlButtons>()
      .Setter<std::string>("spTabButtonOn", SetSettingSprite<&SettingProfile::spTabButtonOn>)
      .Setter<std::string>("spTabButtonOff", SetSettingSprite<&SettingProfile::spTabButtonOff>)
      .Field<&SettingProfile::listPanels>()
      .Field<&SettingProfile::panelAbout>()
      .Field<&SettingProfile::panelHelpSupport>()
      .Field<&SettingProfile::panelGiftcode>()
      .Method<&SettingProfile::selectPanel>()
      .Method<&SettingProfile::setMusicOnOff>()
      .Method<&SettingProfile::setSoundOnOff>()
      .Method<&SettingProfile::setNotificationOnOff>()
      .Method<&SettingProfile::setShadow>()
      .Method<&SettingProfile::setTargetMode>()
      .Method<&SettingProfile::changeVolumeMusic>()
      .Method<&SettingProfile::changeVolumeSound>()
      .Method<&SettingProfile::OnLanguageValueChange>()
      .Method<&SettingProfile::ButtonLoginGoogleClicked>()
      .Method<&SettingProfile::ButtonLoginFaceBookClicked>()
      .Method<&SettingProfile::ButtonCloseSettingProfile>()
      .Method<&SettingProfile::ShowAboutPanel>()
      .Method<&SettingProfile::ShowHelpSupportPanel>()
      .Method<&SettingProfile::ShowGiftcodePanel>()
      .Method<&SettingProfile::ShowPrivacyPanel>()
      .Method<&SettingProfile::ButtonPress>();
}
