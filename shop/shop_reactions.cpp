// What the store and the offer engine do with the shop's replies (the shop,
// garage, car-detail, auto-bonus and gift-code screens subscribe to theirs).
#include "shop/shop_reactions.hpp"

#include <filesystem>
#include <optional>

#include "common/constant_path.hpp"
#include "common/in_app_purchase.hpp"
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
#include "shop/offers/control_package_hidden.hpp"
#include "shop/store/shop.hpp"

namespace OSNet {
namespace {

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
  if (MenuData::_menuData) {
    auto& cars = MenuData::_menuData->listUserCarsDetails;
    for (auto& held : cars) {
      if (held.car_id == upgraded.car_id) {
        held = upgraded;
        break;
      }
    }
  }
}

// The store wrapper hands completed purchases to the shop, or to the menu
// store while the shop is absent, and unlocks the shop between its steps.
class ShopPurchaseLinks final : public StorePurchaseLinks {
 public:
  void EnableShop(bool enabled) override {
    if (Shop* shop = Shop::shop.get()) shop->EnableControl(enabled);
  }
  std::optional<bool> ShopVerify(const std::string& token, const std::string& productId) override {
    Shop* shop = Shop::shop.get();
    if (!shop) return std::nullopt;
    return shop->VerifyIAPItem(token, productId);
  }
  bool StoreVerify(const std::string& token, const std::string& productId) override {
    return MenuData::_menuData && MenuData::_menuData->VerifyIAPItem(token, productId);
  }
};

// A credited purchase whose token the device could not keep is still held
// by the store: the credit finishes it there.
void FinishCreditedPurchase(SCPurchase& m) {
  if (m.status != 1 || !m.token || m.token->empty()) return;
  if (eng::World* world = eng::World::Current()) InAppPurchase::FinishCredited(*world, *m.token);
}

}  // namespace

}  // namespace OSNet

void RegisterShopReactions() {
  using namespace OSNet;
  StorePurchaseLinks::Provide<ShopPurchaseLinks>();
  Reactions<SCPurchase>::Add(&FinishCreditedPurchase);

  Reactions<SCTrackingConditionGet>::Add(&OnTrackingConditionGet);
  Reactions<SCUpgrade>::Add(&OnUpgrade);
}
