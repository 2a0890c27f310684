// What the shop, garage and reward screens do with the server's replies.
#include "shop/shop_reactions.hpp"

#include <filesystem>

#include "common/constant_path.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "net/start_up_screen.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/car_infor.hpp"
#include "shop/control_package_hidden.hpp"
#include "shop/garage_controller.hpp"
#include "shop/giftcode_control.hpp"
#include "shop/shop.hpp"

namespace OSNet {
namespace {

void EnableShop() {
  if (Shop* shop = Shop::shop.get()) shop->EnableControl(true);
}

void OnTrackingConditionGet(SCTrackingConditionGet& m) {
  if (m.status != 1) return;
  const std::string announced = rec::TextString(m.hash);
  const std::string stored = eng::PlayerPrefs::GetString(PrefsKeys::hashDataCondition, "none");
  // The rules of an unchanged hash were saved by an earlier download; a kept
  // file that is missing or cannot be read counts as no file.
  bool download = stored != announced;
  if (!download) {
    StartUpScreen* start = StartUpScreen::Registered();
    download = !start || !start->LoadConditionContent();
    if (download)
      eng::Log::Warning(
          "tracking_condition_get: offer rules unchanged, but none could be loaded from the device; "
          "downloading them again");
  }
  if (download) {
    std::error_code ec;
    std::filesystem::create_directories(ConstantPath::dataGameConditionsDirectory(), ec);
    // The download stores the new m.hash once the rules are saved, so a failed
    // download is tried again at the next check.
    if (NetwowkData* net = NetwowkData::instance_.get()) net->ReloadDataCondition(rec::TextString(m.url), announced);
  }
  if (ControlPackageHidden* offers = ControlPackageHidden::Instance()) offers->CallEventHome();
}

void OnUpgrade(SCUpgrade& m) {
  if (m.status != 1) return;
  auto node = jr::Parse(m.car);
  if (!node || !jr::IsObject(*node)) return;
  RovarkGenericInfor::CarUserDetail upgraded = SCGarage::CarOf(*node);
  if (ManageEventLog* log = ManageEventLog::Instance())
    log->SendUpgradeCar(upgraded.car_id, upgraded.star, upgraded.num);
  bool listEmpty = true;
  if (MenuData::_menuData) {
    auto& cars = MenuData::_menuData->listUserCarsDetails;
    for (auto& held : cars) {
      if (held.car_id == upgraded.car_id) {
        held = upgraded;
        break;
      }
    }
    listEmpty = cars.empty();
  }
  if (CarInfor* detail = CarInfor::instance.get()) {
    detail->PlayUpgradeAnimation();
    if (!listEmpty) detail->UpdateCar(upgraded.car_id);
  }
}

void OnGarageSubmit(SCGarageSubmit& m) {
  if (m.status != 1) return;
  if (GarageController* g = GarageController::_garage.get()) g->ShowSlotOrSelect(true, false, false);
}

void OnAutoBattleSave(SCAutoBattleSave& m) {
  if (m.status != 1) return;
  if (AutoBonusControl* panel = AutoBonusControl::instance.get()) panel->BindCalculateInfor(true);
}

void OnAutoBattleReward(SCAutoBattleReward& m) {
  if (m.status != 1) return;
  if (AutoBonusControl* panel = AutoBonusControl::instance.get()) panel->RewardClaim(rec::TextString(m.reward));
}

void OnGiftCode(SCGiftCode& m) {
  if (GiftcodeControl* dialog = GiftcodeControl::giftcodeControl_.get())
    dialog->EnterGiftcodeFinished(m.status == 1, m.block);
}

// Whatever the status, once the store has the refreshed cars.
void OnRefeshCarInShop(SCRefeshCarInShop&) { EnableShop(); }

void OnAutoBattleGet(SCAutoBattleGet& m) {
  if (m.status != 1) return;
  if (AutoBonusControl* panel = AutoBonusControl::instance.get()) {
    panel->LoadAutoBonusInfor(rec::TextString(m.carList), rec::TextString(m.incomeReward),
                              rec::TextString(m.currentReward), m.maxSlot, rec::TextString(m.timeStart),
                              rec::TextString(m.currentDate));
  }
}

}  // namespace

}  // namespace OSNet

void RegisterShopReactions() {
  using namespace OSNet;
  Reactions<SCTrackingConditionGet>::Add(&OnTrackingConditionGet);
  Reactions<SCUpgrade>::Add(&OnUpgrade);
  Reactions<SCGarageSubmit>::Add(&OnGarageSubmit);
  Reactions<SCAutoBattleSave>::Add(&OnAutoBattleSave);
  Reactions<SCAutoBattleReward>::Add(&OnAutoBattleReward);
  Reactions<SCGiftCode>::Add(&OnGiftCode);
  Reactions<SCRefeshCarInShop>::Add(&OnRefeshCarInShop, reaction_order::kAfterStore);
  Reactions<SCAutoBattleGet>::Add(&OnAutoBattleGet, reaction_order::kFirst);
}
