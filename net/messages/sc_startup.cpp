#include "net/messages/sc_startup.hpp"

#include <climits>

#include "app/download_asset.hpp"
#include "app/manage_event_log.hpp"
#include "app/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"

namespace OSNet {
namespace {

std::string Or(const rec::Text& text) { return text.value_or(std::string()); }

}  // namespace

void SCAsset::OnData() {
  DownLoadAsset* start = NetwowkData::StartUpController();
  if (status != 1 || !start) return;
  if (!playGame) {
    start->ShowPopupQuitGame();
  } else if (maintenance) {
    start->ServerMaintaince();
  } else if (forceUpdate == 1) {
    start->ShowPopupUpdateGame();
  } else {
    eng::PlayerPrefs::SetString(PrefsKeys::AssetsVerion, Or(assetVersion));
    start->LoadAsset(Or(assetList));
  }
}

void SCAssetVersion::OnData() {
  DownLoadAsset* start = NetwowkData::StartUpController();
  if (!start) return;
  if (status == 1)
    start->LoadAsset(Or(assetBundle));
  else
    start->ShowPopupReconnect();
}

void SCLogin2::OnData() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (status == 1 && maintenance) {
    // The login stays in progress: the maintenance panel covers the menu.
    if (UIcontrol* menu = UIcontrol::_uiControl.get()) menu->ServerMaintaince();
    return;
  }
  if (status == 1) {
    if (net) net->SaveLoginState();
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, language == INT_MIN ? INT_MIN : language - 1);
    if (eng::World::Current()) ManageEventLog::SetUserId(Or(uid));
    NetwowkData::SetUserInfor(Or(uid), Or(name), Or(avatarUrl), gameData);
    if (net) net->CheckFileConfig();
    // Purchases the server has not confirmed yet go out again.
    if (net) net->SendPendingPurchases();
    if (net && net->iLogin > 2)
      if (SettingProfile* settings = SettingProfile::_settingProfile.get()) settings->InitGoogleLoginInfor();
  } else if (net && (net->iLogin == 1 || net->iLogin == 3)) {
    net->LogOutGoogleSDK();
  }
  if (net) net->isLoginProcessing = false;
}

void SCReLogin2::OnData() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (!net) return;
  if (status == 1) {
    net->LoginStart(false);
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendReconnectQelServer();
  } else {
    net->ReConnectData();
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendReconnectQelServerFailed();
  }
}

void SCLogin2Confirm::OnData() {
  if (status != 1) return;
  if (UIcontrol* menu = UIcontrol::_uiControl.get()) menu->ShowConfirmPanel();
}

// Whatever the status: only a notice naming the own user logs out.
void SCLogout2::OnData() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (net && uId && *uId == NetwowkData::uid) net->LoggedOut();
}

void SCRegister::OnData() {
  if (status != 1) return;
  UIcontrol* menu = UIcontrol::_uiControl.get();
  if (menu) menu->ActiveMainMenu();
  NetwowkData::uid = Or(uid);
  if (menu) menu->ShowTopBar(Or(name), gameData ? gameData->coin : 0, gameData ? gameData->gem : 0);
}

void SCPong::OnData() {
  if (status != 1) return;
  if (UIcontrol* menu = UIcontrol::_uiControl.get()) menu->ShowReconnectedStatus();
}

void SCNotification::OnData() {
  if (status != 1) return;
  if (NetwowkData* net = NetwowkData::instance_.get()) net->OnNotification(type, Or(content));
}

void SCLanguage::OnData() {
  if (status != 1) return;
  if (SettingProfile* settings = SettingProfile::_settingProfile.get()) settings->GetLanguagesSupport(Or(language));
}

void SCConnectFacebook::OnData() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (status == 1) {
    SettingProfile* settings = SettingProfile::_settingProfile.get();
    if (connectState == 0) {
      if (settings) settings->LoggedOutFacebook();
      if (net) net->SDKFacebookLogout();
    } else if (connectState == 1) {
      if (settings) settings->LoggedInFacebook();
    }
  }
  if (net) net->isLoginProcessing = false;
}


}  // namespace OSNet
