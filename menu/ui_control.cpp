#include "menu/ui_control.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"

using namespace OSNet;


void UIcontrol::Panel(const char* name, bool& flag, bool shown) {
  if (flag == shown) return;
  flag = shown;
  eng::Log::Info(std::string(shown ? "panel shown: " : "panel hidden: ") + name);
}

void UIcontrol::InitInfor(const std::string& userName, const std::string&, const std::shared_ptr<GameData>& gameData) {
  ++initInforCalls;
  Panel("login over", confirmPanel, false);
  Panel("logged in elsewhere", loggedOutPanel, false);
  Panel("server disconnected", disconnectedPanel, false);
  Panel("loading data", loadingDataPanel, false);
  std::string upper = userName;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  txtUserName = upper;
  if (gameData) {
    txtUserCoins = std::to_string(gameData->coin);
    txtUserGems = std::to_string(gameData->gem);
  }
  const Text uid = *NetwowkData::uid;
  CSBoxList{uid}.Send();
  CSBattleHistory{uid, 0}.Send();
  CSFavorite{uid}.Send();
  CSGarageLevelGet{}.Send();
  CSVideoRewardGet{}.Send();
  CSGarageSlotGet{}.Send();
  CSRankUser{uid}.Send();
  CSRankGame{uid}.Send();
  CSTrophiesNoti{}.Send();
  CSAutoBattleGet{uid}.Send();
  NetwowkData* net = NetwowkData::instance_.get();
  if (net) net->OnStartInit();
  if (net) {
    const std::string stored = eng::PlayerPrefs::GetString(PrefsKeys::userlogintype, "0");
    if (net->iLogin < 3 || (net->iLogin == 3 && stored != std::to_string(net->iLogin)) || net->IsLoginOver() ||
        net->IsDataReconnected() || net->isMenuBacked)
      ButtonShowHome();
    net->SetIsLoginOver(false);
    net->SetIsDataReconnected(false);
    net->isMenuBacked = false;
  }
}

void UIcontrol::ActiveMainMenu() { canvasMainMenu = true; }

void UIcontrol::ButtonShowHome() {
  homeShown = true;
  eng::PlayerPrefs::SetInt(PrefsKeys::activeMenu, 0);
}

void UIcontrol::ShowLoadingDataPanel(bool isShow) {
  if (isShow) {
    Panel("login over", confirmPanel, false);
    Panel("logged in elsewhere", loggedOutPanel, false);
    Panel("server disconnected", disconnectedPanel, false);
  }
  Panel("loading data", loadingDataPanel, isShow);
}

void UIcontrol::ShowNotify(std::string_view text) {
  lastNotify = std::string(text);
  eng::Log::Info("notice shown: " + lastNotify);
}

void UIcontrol::ShowReconnectedStatus() {
  reconnectedStatus = true;
  Invoke([this] { reconnectedStatus = false; }, 3.0f);
}

void UIcontrol::ServerMaintaince() {
  carModelsShown = false;
  Panel("maintenance", maintenancePanel, true);
}

void UIcontrol::ServerDisconnected(bool isDisconnected) {
  if (isDisconnected) carModelsShown = false;
  Panel("server disconnected", disconnectedPanel, isDisconnected);
  canvasMainMenu = false;
}

void UIcontrol::ShowConfirmPanel() {
  carModelsShown = false;
  Panel("logged in elsewhere", loggedOutPanel, false);
  Panel("server disconnected", disconnectedPanel, false);
  Panel("loading data", loadingDataPanel, false);
  Panel("login over", confirmPanel, true);
}

void UIcontrol::LogginOverConfirm(bool isAgree) {
  NetwowkData* net = NetwowkData::instance_.get();
  if (!isAgree) {
    world().Quit();
    return;
  }
  Panel("login over", confirmPanel, false);
  if (!net) return;
  net->SetIsLoginOver(true);
  if (net->iLogin == 3)
    net->DeviceGoogleLogin();
  else
    net->LoginStart(true);
}

void UIcontrol::LoggedOut() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (net && (net->iLogin == 1 || net->iLogin == 3)) {
    net->LogOutGoogleSDK();
    eng::PlayerPrefs::SetString(PrefsKeys::userlogintype, "0");
  }
  ButtonShowHome();
  Panel("login over", confirmPanel, false);
  Panel("server disconnected", disconnectedPanel, false);
  Panel("loading data", loadingDataPanel, false);
  Panel("logged in elsewhere", loggedOutPanel, true);
  canvasMainMenu = false;
}
