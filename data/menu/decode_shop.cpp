// Shop lists, the paid refresh of the cars of the day and the hand-off of a
// completed store purchase.
#include <algorithm>

#include "common/in_app_purchase.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "common/write_to_file.hpp"
#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "data/menu/store_screens.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"

namespace R = RovarkGenericInfor;

namespace {

// Reads a list of packs and registers each pack's store product id.
template <class Pack>
std::vector<Pack> ReadPacks(const rec::Text& text) {
  // A text that does not parse gives an empty list and registers no product id.
  std::vector<Pack> packs;
  auto root = jr::Parse(text);
  if (!root) return packs;
  for (const auto& element : jr::Elements(*root)) {
    // The key table is chosen by the pack type, so coin and gem packs share this loop.
    packs.push_back(jr::Read<Pack>(element, menu_keys::PackKeys<Pack>()));
    InAppPurchase::AddProductId(rec::TextView(packs.back().sku));
  }
  return packs;
}

}  // namespace

void MenuDataStore::DecodeShopInfor(const Text& strJsonCarsInfor, const Text& strJsonCoinsInfor,
                                    const Text& strJsonGemsInfor, const Text& strJsonChestsInfor, int gemRefreshInfor,
                                    int maxRefreshValue, int curRefreshValue, const Text& currentDateText,
                                    const Text& nextDateText) {
  // Cleared up front, so a list whose text does not parse ends up empty instead of keeping entries
  // from an earlier reply.
  listCoinsItems.clear();
  listGemsItems.clear();
  listChestsItems.clear();
  // These members are set before DecodeShopCarsInfor runs, because it passes them on to the cars
  // grid. Set afterwards, the grid would be bound with the previous refresh values and dates.
  gemRefresh = gemRefreshInfor;
  maxRefresh = maxRefreshValue;
  curRefresh = curRefreshValue;
  currentDate = currentDateText;
  nextDate = nextDateText;
  hasShopData = true;
  DecodeShopCarsInfor(strJsonCarsInfor);
  listCoinsItems = ReadPacks<R::CoinItem>(strJsonCoinsInfor);
  listGemsItems = ReadPacks<R::GemItem>(strJsonGemsInfor);
  if (auto chests = jr::Parse(strJsonChestsInfor)) {
    listChestsItems = menu_keys::ReadList<R::ChestItem>(*chests, menu_keys::kChestItem);
  }
  StoreScreens::Get().ShopBindGridData();
}

// Replaces the cars of the day and rebinds their grid in every case. A text that does not parse
// therefore empties the list, unlike decoders that keep the old data.
void MenuDataStore::DecodeShopCarsInfor(const Text& strJsonCarsInfor) {
  std::vector<R::CarShopItem> cars;
  if (auto root = jr::Parse(strJsonCarsInfor)) {
    const NetwowkData* net = NetwowkData::instance_.get();
    for (const auto& element : jr::Elements(*root)) {
      const int carId = jr::Int(element, "carID");
      // An offer is kept only if its car id is in listCarIDUsing. With ids 3 and 12 in that list,
      // offers for cars 3, 8 and 12 leave 3 and 12, in the reply's order. Without a NetwowkData
      // instance no car passes.
      const bool playable =
          net && std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), carId) != net->listCarIDUsing.end();
      if (!playable) continue;
      cars.push_back(jr::Read<R::CarShopItem>(element, menu_keys::kCarShopItem));
    }
  }
  listCarsItems = std::move(cars);
  StoreScreens::Get().ShopBindCarsGridData(gemRefresh, maxRefresh, curRefresh, currentDate, nextDate);
}

void MenuDataStore::RefreshDailyCarFinished(const std::shared_ptr<GameData>& userGameData, int gemRefreshValue,
                                            const Text& jsonStrRefreshDailyCars, int maxRefreshValue,
                                            int curRefreshValue, const Text& currentDateText,
                                            const Text& nextDateText) {
  if (MenuShell* menu = MenuShell::Current()) menu->UpdateUserData(menu->UserName(), userGameData);
  // Stored ahead of the decode for the same reason as in DecodeShopInfor. The coin, gem and chest
  // lists are not part of this reply and stay.
  gemRefresh = gemRefreshValue;
  maxRefresh = maxRefreshValue;
  curRefresh = curRefreshValue;
  currentDate = currentDateText;
  nextDate = nextDateText;
  DecodeShopCarsInfor(jsonStrRefreshDailyCars);
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendRefreshDailyCar();
}

// Gem packs are searched first, then coin packs, then package offers, and the first match wins: a
// sku held by gem pack 4 and by offer 20 gives 4. Among offers the lowest id wins, since the map
// is ordered by id.
std::optional<int> MenuDataStore::PurchaseIdOfSku(std::string_view sku) const {
  if (sku.empty()) return std::nullopt;
  for (const auto& pack : listGemsItems)
    if (rec::TextView(pack.sku) == sku) return pack.purchaseId;
  for (const auto& pack : listCoinsItems)
    if (rec::TextView(pack.sku) == sku) return pack.purchaseId;
  if (dicPackageSolution)
    for (const auto& [id, offer] : *dicPackageSolution)
      if (rec::TextView(offer.skuPackage) == sku) return id;
  return std::nullopt;
}

// The result tells only whether the token was kept on the device, not whether the server accepted
// the purchase. The request is sent in both cases.
bool MenuDataStore::VerifyIAPItem(const std::string& token, std::string_view productId) {
  // A purchase the store gives again after a restart names its own product;
  // the stored id is only that of the pack bought last.
  const int purchaseID = PurchaseIdOfSku(productId).value_or(eng::PlayerPrefs::GetInt(PrefsKeys::PurchaseID, 1));
  // Recorded before sending, so an unconfirmed purchase stays on the device.
  const bool kept = KeepPendingPurchase(IAPTransaction(token, purchaseID));
  // Without a scene object the device is sent as 0, the same as for any device that is not an
  // iPhone.
  const bool iPhone = owner() ? owner()->world().app().device.isIPhone : false;
  OSNet::CSPurchase{.uid = *NetwowkData::uid, .packId = purchaseID, .token = token, .device = iPhone ? 1 : 0}.Send();
  return kept;
}
