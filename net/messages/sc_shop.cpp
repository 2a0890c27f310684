#include "net/messages/sc_shop.hpp"

#include <algorithm>
#include <filesystem>

#include "app/constant_path.hpp"
#include "app/event_manager.hpp"
#include "app/manage_event_log.hpp"
#include "app/events.hpp"
#include "app/prefs_keys.hpp"
#include "app/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/json_fields.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"
#include "shop/control_package_hidden.hpp"
#include "shop/shop.hpp"
#include "shop/write_to_file.hpp"

namespace OSNet {
namespace {

std::string Str(const rec::Text& text) { return std::string(rec::TextView(text)); }

void EnableShop() {
  if (Shop* shop = Shop::shop.get()) shop->EnableControl(true);
}

}  // namespace

void SCPurchase::OnData() {
  UIcontrol* ui = UIcontrol::_uiControl.get();
  if (status == 1) {
    PlayerPrefsManager::SetNumberIapPakage(std::to_string(purchaseId));
    if (ui) ui->UpdateUserData(ui->UserName(), gameData);
    if (ManageEventLog* log = ManageEventLog::Instance()) log->AnalyzeGiftPurchase(rec::TextView(reward), purchaseType);
    CSPurchasePack{NetwowkData::uid, 3, SettingProfile::languageCode}.Send();
    CSGarage{NetwowkData::uid}.Send();
    using namespace DravonixSDK::Others;
    EventManager::TriggerEvent(EventPurchase(StatePurchase::Success, std::to_string(purchaseId), "", Str(reward)));
  } else if (ui) {
    ui->ShowLoadingDataPanel(false);
  }
  EnableShop();
  // Only the server's confirmation ends a pending purchase: a refused one
  // keeps its token in the file, to be sent again.
  if (status == 1 && token && !token->empty()) CheckToken(*token);
}

void SCPurchase::CheckToken(std::string_view token) {
  auto list = WriteToFile::ReadFilePurchase();
  if (list.empty()) return;
  auto it = std::find_if(list.begin(), list.end(), [&](const IAPTransaction& t) { return t.token == token; });
  if (it == list.end()) return;
  list.erase(it);
  WriteToFile::WriteFilePurchase(list);
}

void SCPurchasePack::OnData() {
  if (status != 1 || !MenuData::_menuData) return;
  if (type == 5) {
    MenuData::_menuData->DecodePackageCondition(carList, coinList, gemList, chestList, comboList);
  } else if (type == 3) {
    MenuData::_menuData->DecodeShopInfor(carList, coinList, gemList, chestList, gemRefresh, maxRefresh, curRefresh,
                                         currentDate, nextDate);
  }
}

void SCRefeshCarInShop::OnData() {
  if (status == 1 && MenuData::_menuData) {
    MenuData::_menuData->RefreshDailyCarFinished(gameData, refreshGem, carList, maxRefresh, curRefresh, currentDate,
                                                 nextDate);
  }
  EnableShop();
}

void SCOpenChest::OnData() {
  Shop* shop = Shop::shop.get();
  if (!shop) return;
  if (status == 1) {
    if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->iShowBonus = 1;
    shop->DecodeGiftInfor(Str(gifts), gameData, chestId);
  }
  shop->EnableControl(true);
}

void SCTrackingUserGet::OnData() {
  if (status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeTrackingUser(dataUser);
  CSTrackingConditionGet{}.Send();
}

void SCTrackingConditionGet::OnData() {
  if (status != 1) return;
  const std::string announced = Str(hash);
  const std::string stored = eng::PlayerPrefs::GetString(PrefsKeys::hashDataCondition, "none");
  if (stored != announced) {
    std::error_code ec;
    std::filesystem::create_directories(ConstantPath::dataGameConditionsDirectory(), ec);
    // The download stores the new hash once the rules are saved, so a failed
    // download is tried again at the next check.
    if (NetwowkData* net = NetwowkData::instance_.get()) net->ReloadDataCondition(Str(url), announced);
  } else {
    // Minimal: the offer-rule store loads "condition.axc" itself once it
    // offers AddDataSuggest(); until then the rules on the device stay unused.
    eng::Log::Info("tracking_condition_get: offer rules unchanged, using the copy on the device");
  }
  if (ControlPackageHidden* offers = ControlPackageHidden::Instance()) offers->CallEventHome();
}

void SCTrackingScreenCondition::OnData() {
  if (status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeTrackingScreenCondition(data);
}

}  // namespace OSNet
