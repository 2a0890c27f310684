// The settings screen's sign-in buttons: their looks for the OAuth and the
// social sign-in, the buttons that start or end a sign-in, and the other
// buttons of the screen.
#include <string>

#include "common/localization_manager.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "engine/device/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/signin.hpp"

namespace {

// The stored login kind; text that is not a number reads as 0 (device login).
int StoredLoginKind() {
  const std::string stored = eng::PlayerPrefs::GetString(PrefsKeys::userlogintype, "0");
  try {
    // stoi throws both for text without leading digits and for a number that does not fit an int,
    // and both end in the 0 below. Text after the digits is ignored, so "3x" gives 3.
    return std::stoi(stored);
  } catch (const std::exception&) {
    return 0;
  }
}

// Kinds 1 and 3 give the Google button its connected look; any other kind, 0 included, gives the
// disconnected one.
bool SignedInWithGoogle(int kind) { return kind == 1 || kind == 3; }

void ClickSound() {
  if (UIcontrol* menu = UIcontrol::_uiControl.get()) menu->ClickButton();
}

void SendSocialLogin(int type) {
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendSocialLogin(type);
}

}  // namespace

void SettingProfile::SetButtonStatus(const eng::Ref<eng::ui::Image>& button, const std::string& text) {
  const eng::ui::Image* image = button.get();
  // The label is looked up by name under the button's picture. A missing picture, child or text
  // component ends the chain in null and the call changes nothing.
  eng::Transform* status = image ? image->gameObject().transform().Find(kButtonStatusText) : nullptr;
  if (auto* label = status ? status->gameObject().GetComponent<eng::ui::Text>() : nullptr) label->SetText(text);
}

void SettingProfile::SetButtonLook(const eng::Ref<eng::ui::Image>& button, const eng::ui::Sprite& sprite,
                                   const char* text, const char* key) {
  if (eng::ui::Image* image = button.get()) image->SetSprite(sprite);
  // The plain text goes in first, so the button has a readable label even while no localization
  // manager exists. Once there is one, the next line replaces it in the stored language.
  SetButtonStatus(button, text);
  if (LocalizationManager::instance.get()) SetButtonStatus(button, Localized(StoredLanguagePosition(), key, text));
}

// Changes only the labels, never the sprites. The language comes from the argument rather than the
// stored position, while the sign-in state is read afresh: a stored "3" gives the Google button
// the title_Connect text.
void SettingProfile::RefreshButtonTexts(int languagePosition) {
  if (!LocalizationManager::instance.get()) return;
  const char* google = SignedInWithGoogle(StoredLoginKind()) ? "title_Connect" : "title_disconnect";
  SetButtonStatus(imgButtonGoogle, Localized(languagePosition, google, {}));
  // The social state is asked of the sign-in kit on each refresh, as it is not part of the stored
  // login kind.
  const bool social = world().service<plat::kits::SocialSignInKit>().IsLoggedIn();
  SetButtonStatus(imgButtonFacebook, Localized(languagePosition, social ? "title_Connect" : "title_disconnect", {}));
}

// Draws the Google button from the stored login kind and copies that kind into iLogin, which
// UIcontrol later uses to choose how to log in again or out.
void SettingProfile::InitGoogleLoginInfor() {
  const int kind = StoredLoginKind();
  if (NetwowkData* net = NetwowkData::instance_.get()) net->iLogin = kind;
  if (SignedInWithGoogle(kind)) {
    SetButtonLook(imgButtonGoogle, sprButtonOn, "CONNECTED", "title_Connect");
    // Sent whenever this runs with kind 1 or 3 stored, not only after a fresh sign-in, so an extra
    // call made just to redraw the button also reports a login.
    SendSocialLogin(1);
  } else {
    SetButtonLook(imgButtonGoogle, sprButtonOff, "DISCONNECTED", "title_disconnect");
  }
}

void SettingProfile::LoggedInFacebook() {
  SetButtonLook(imgButtonFacebook, sprButtonOn, "CONNECTED", "title_Connect");
  SendSocialLogin(2);
}

void SettingProfile::LoggedOutFacebook() {
  SetButtonLook(imgButtonFacebook, sprButtonOff, "DISCONNECTED", "title_disconnect");
}

// The click only starts the login. The button keeps its look until InitGoogleLoginInfor runs with
// the new stored kind.
void SettingProfile::ButtonLoginGoogleClicked() {
  ClickSound();
  if (NetwowkData* net = NetwowkData::instance_.get()) net->BtnGoogleLogin();
}

void SettingProfile::ButtonLoginFaceBookClicked() {
  ClickSound();
  if (NetwowkData* net = NetwowkData::instance_.get()) net->BtnFaceBookLogin();
}

void SettingProfile::ButtonCloseSettingProfile() {
  ClickSound();
  if (UIcontrol* menu = UIcontrol::_uiControl.get()) menu->ButtonBackClicked();
}

// The int serves as a flag, as in the two panel methods below: 0 hides the panel and anything else
// shows it.
void SettingProfile::ShowAboutPanel(int isShow) {
  ClickSound();
  screen::Show(panelAbout, isShow != 0);
}

void SettingProfile::ShowHelpSupportPanel(int isShow) {
  ClickSound();
  screen::Show(panelHelpSupport, isShow != 0);
}

void SettingProfile::ShowGiftcodePanel(int isShow) {
  ClickSound();
  screen::Show(panelGiftcode, isShow != 0);
}

void SettingProfile::ShowPrivacyPanel() {
  ClickSound();
  // With no address set, the button only makes its click sound.
  if (!privacyUrl.empty()) eng::device::OpenURL(privacyUrl);
}

void SettingProfile::ButtonPress() { ClickSound(); }
