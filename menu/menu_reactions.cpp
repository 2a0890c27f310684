// What the store and the connection do with the server's replies on the
// menu's side: requests sent again, the user id, pending purchases, analytics
// and events. The menu shell and the screens subscribe to their displays, each
// bound to itself; order keys keep these steps between them.
#include "menu/menu_reactions.hpp"

#include <algorithm>
#include <climits>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "common/write_to_file.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/setting_profile.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/messages/sc_social.hpp"
#include "net/messages/sc_startup.hpp"
#include "net/netwowk_data.hpp"
#include "net/push_token.hpp"
#include "net/reactions.hpp"

namespace OSNet {
namespace {

// Only the server's confirmation ends a pending purchase: the confirmed token
// leaves the file of pending purchases.
void CheckToken(std::string_view token) {
  auto list = WriteToFile::ReadFilePurchase();
  if (list.empty()) return;
  auto it = std::find_if(list.begin(), list.end(), [&](const IAPTransaction& t) { return t.token == token; });
  if (it == list.end()) return;
  list.erase(it);
  WriteToFile::WriteFilePurchase(list);
}

// A refusal: the shell falls back to its kept copy (its own subscription).
void OnCarProfile(SCCarProfile& m) {
  if (m.status != 1) return;
  if (NetwowkData* net = NetwowkData::instance_.get())
    net->CheckFileConfigFinished(rec::TextString(m.hash), rec::TextString(m.url));
  CSPurchasePack{*NetwowkData::uid, 5, *SettingProfile::languageCode}.Send();
  CSTrackingUserGet{}.Send();
  CSNotiToken{0, NetwowkData::DeviceUniqueIdentifier(), *PushToken::token}.Send();
}

void OnStartOpenBox(SCStartOpenBox& m) {
  eng::Log::Info("startopenbox: status " + std::to_string(m.status));
  if (m.status != 1) return;
  CSBoxList{*NetwowkData::uid}.Send();
}

// After the shell's wallet, before the home shows the gifts: the opened slot
// is empty now and an unlock may have ended with it, so the home's slots (and
// its countdown flag) come from a fresh list.
void OnEndOpenBox(SCEndOpenBox& m) {
  if (m.status == 1) CSBoxList{*NetwowkData::uid}.Send();
}

// Before the shell shows the new wallet.
void CountPurchase(SCPurchase& m) {
  if (m.status == 1) PlayerPrefsManager::SetNumberIapPakage(std::to_string(m.purchaseId));
}

// After the shell's wallet, before the shop takes input again.
void OnPurchase(SCPurchase& m) {
  if (m.status == 1) {
    if (ManageEventLog* log = ManageEventLog::Instance())
      log->AnalyzeGiftPurchase(rec::TextView(m.reward), m.purchaseType);
    CSPurchasePack{*NetwowkData::uid, 3, *SettingProfile::languageCode}.Send();
    CSGarage{*NetwowkData::uid}.Send();
    using namespace DravonixSDK::Others;
    EventManager::TriggerEvent(
        EventPurchase(StatePurchase::Success, std::to_string(m.purchaseId), "", rec::TextString(m.reward)));
  }
  // Only the server's confirmation ends a pending purchase: a refused one
  // keeps its token in the file, to be sent again.
  if (m.status == 1 && m.token && !m.token->empty()) CheckToken(*m.token);
}

// An empty or unreadable list keeps the store's cars (the shell and the
// collection show it through their own subscriptions).
void OnGarage(SCGarage& m) {
  if (m.status != 1 || !m.garage || m.garage->empty()) return;
  auto node = jr::Parse(m.garage);
  if (node && MenuData::_menuData) {
    std::vector<RovarkGenericInfor::CarUserDetail> cars;
    for (const auto& element : jr::Elements(*node)) {
      RovarkGenericInfor::CarUserDetail car = SCGarage::CarOf(element);
      // A date that does not parse leaves the car without one; the rest of
      // the list is still read.
      if (auto parsed = SCGarage::ParseCreateDate(rec::TextString(jr::Str(element, "createDate"))))
        car.createDate = *parsed;
      cars.push_back(std::move(car));
    }
    MenuData::_menuData->listUserCarsDetails = std::move(cars);
  }
}

void OnLogin2(SCLogin2& m) {
  NetwowkData* net = NetwowkData::instance_.get();
  // The login stays in progress: the shell shows the maintenance panel.
  if (m.status == 1 && m.maintenance) return;
  if (m.status == 1) {
    if (net) net->SaveLoginState();
    eng::PlayerPrefs::SetInt(PrefsKeys::userlanguageindex, m.language == INT_MIN ? INT_MIN : m.language - 1);
    if (eng::World::Current()) ManageEventLog::SetUserId(rec::TextString(m.uid));
    NetwowkData::SetUserInfor(rec::TextString(m.uid), rec::TextString(m.name), rec::TextString(m.avatarUrl),
                              m.gameData);
    if (net) net->CheckFileConfig();
    // Purchases the server has not confirmed yet go out again.
    if (net) net->SendPendingPurchases();
    // The settings screen shows the sign-in state through its own subscription.
  } else if (net && (net->iLogin == 1 || net->iLogin == 3)) {
    net->LogOutGoogleSDK();
  }
  if (net) net->isLoginProcessing = false;
}

// Between the shell's opening of the menu and its top bar.
void OnRegister(SCRegister& m) {
  if (m.status == 1) NetwowkData::uid = rec::TextString(m.uid);
}

// The settings screen shows the new state through its own subscription.
void OnConnectFacebook(SCConnectFacebook& m) {
  NetwowkData* net = NetwowkData::instance_.get();
  if (m.status == 1 && m.connectState == 0 && net) net->SDKFacebookLogout();
  if (net) net->isLoginProcessing = false;
}

}  // namespace

}  // namespace OSNet

void RegisterMenuReactions() {
  using namespace OSNet;
  Reactions<SCCarProfile>::Add(&OnCarProfile);
  Reactions<SCStartOpenBox>::Add(&OnStartOpenBox);
  Reactions<SCEndOpenBox>::Add(&OnEndOpenBox, reaction_order::kAfterShell);
  Reactions<SCPurchase>::Add(&CountPurchase, reaction_order::kFirst);
  Reactions<SCPurchase>::Add(&OnPurchase, reaction_order::kAfterShell);
  Reactions<SCGarage>::Add(&OnGarage);
  Reactions<SCLogin2>::Add(&OnLogin2);
  Reactions<SCRegister>::Add(&OnRegister, reaction_order::kAfterShell);
  Reactions<SCConnectFacebook>::Add(&OnConnectFacebook);
}
