// Player tracking, offer-suggestion screens and package offers.
#include <optional>

#include "common/in_app_purchase.hpp"
#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/text/number_parse.hpp"
#include "engine/web/web_service.hpp"
#include "net/start_up_screen.hpp"

using jr::Json;

// Swaps in a new PlayerInfo instead of clearing the old one, so code still holding the previous
// shared_ptr keeps an unchanged record. The later reads write through info into the record that
// playerInfo already points to.
void MenuDataStore::DecodeTrackingUser(const Text& jsonData) {
  auto info = std::make_shared<PlayerInfo>();
  playerInfo = info;  // first, so even an empty reply leaves an empty record
  auto root = jr::Parse(jsonData);
  if (!root) return;
  jr::Fill(*root, *info, menu_keys::kPlayerInfo);
  info->infoCars = menu_keys::ReadList<InfoCar>(jr::Get(*root, "car_list"), menu_keys::kInfoCar);
}

namespace {

// Copies each element into its own std::string, so the result does not depend on the parsed tree,
// which ends with the caller's root.
std::vector<std::string> TextList(const Json& node, std::string_view key) {
  std::vector<std::string> out;
  for (const auto& element : jr::Elements(node, key)) out.emplace_back(rec::TextView(jr::Str(element)));
  return out;
}

}  // namespace

void MenuDataStore::DecodeTrackingScreenCondition(const Text& jsonScreen) {
  if (jr::IsEmpty(jsonScreen)) return;
  auto root = jr::Parse(jsonScreen);
  if (!root) {
    eng::Log::Warning("Suggest screen: the condition text does not parse; the previous lists stay");
    return;
  }
  // The lists live on the start-up controller, which persists across scenes.
  StartUpScreen* start = StartUpScreen::Registered();
  // The lists are filled aside and handed over as one object, so a reply replaces them together
  // and no reader sees a mix of old and new.
  auto screen = std::make_shared<SuggestScreen>();
  screen->Suggesteventhome = TextList(*root, "event_home");
  screen->SuggesteventShop = TextList(*root, "event_shop");
  screen->SuggesteventEndGame = TextList(*root, "event_endgame");
  screen->SuggesteventGara = TextList(*root, "event_carlist");
  if (!start || !start->HoldSuggestScreen(std::move(screen))) {
    eng::Log::Warning("Suggest screen: no start-up controller holds the lists; the reply is dropped");
    return;
  }
}

void MenuDataStore::ReadDataSuggestScreen(const std::string& url) {
  MenuData* host = owner();
  if (!host) return;
  // The routine gets its own shared_ptr, so the store outlives the request even if the scene
  // object lets go of it. lock() yields null when no shared_ptr owns the store, and then nothing
  // is fetched.
  auto self = weak_from_this().lock();
  if (!self) return;
  auto request = host->world().service<eng::WebService>().GetText(url);
  // The request is released with the routine, also when it is stopped early.
  host->StartCoroutine(
      [](std::shared_ptr<MenuDataStore> store, std::shared_ptr<eng::TextRequest> request) -> eng::Routine {
        co_await eng::WaitFor(request);
        std::string body = request->text();
        if (!body.empty()) {
          eng::Log::Info("Suggest screen data: " + body);
          store->DecodeTrackingScreenCondition(body);
        }
        eng::Log::Info("Suggest screen data done");
      }(self, std::move(request)));
}

namespace {

// Accepts a layout by name or by number. "Layout02" matches by name, "2" is cast to the enum value
// 2, and "7" fails the range test and falls back to Layout01, so the cast never yields a value
// outside 0 to 2.
LayoutType ParseLayout(const rec::Text& text) {
  const std::string_view name = rec::TextView(text);
  if (name == "Layout01") return LayoutType::Layout01;
  if (name == "Layout02") return LayoutType::Layout02;
  if (name == "Layout03") return LayoutType::Layout03;
  if (auto number = eng::text::ParseInt32(name, eng::text::NumberStyle::Integer)) {
    if (*number >= 0 && *number <= 2) return static_cast<LayoutType>(*number);
  }
  return LayoutType::Layout01;
}

}  // namespace

// Adds one list of offers to the maps without clearing them, so DecodePackageCondition can call it
// once per list. iconType applies to the whole list, and a text that is not an array adds nothing.
void MenuDataStore::SetDataPakageSolution(const Text& jsondata, TypePurchase iconType) {
  auto root = jr::Parse(jsondata);
  if (!root || !jr::IsArray(*root)) return;
  if (!dicPackageSolution) dicPackageSolution.emplace();
  if (!dicPackageCard) dicPackageCard.emplace();
  for (const auto& offer : jr::Elements(*root)) {
    PackageSolution package;
    package.purchaseID = jr::Flag(offer, "purchaseId") ? jr::Int(offer, "purchaseId") : -1;
    package.purchaseType = jr::Int(offer, "purchaseType");
    package.typePackage = iconType;
    package.layoutType = ParseLayout(jr::Str(offer, "layoutType"));
    package.title = jr::Str(offer, "name");
    package.description = jr::Str(offer, "description");
    package.timeLeft = jr::Flag(offer, "endDate") ? jr::Str(offer, "endDate") : Text("");
    package.salePrice = jr::Int(offer, "purchaseValue");
    package.percentSale = jr::Str(offer, "salePercent");
    // Checked before the offer reaches either map, so a rejected offer leaves nothing behind.
    // Offers earlier in the list stay stored, and the throw skips the rest.
    if (!eng::text::ParseInt32(rec::TextView(package.percentSale))) {
      throw MenuDecodeError("package offer " + std::to_string(package.purchaseID) +
                            ": \"salePercent\" is not a decimal integer");
    }
    package.skuPackage = jr::Flag(offer, "sku") ? jr::Str(offer, "sku") : Text("null");

    if (iconType == TypePurchase::Combo) {
      const auto& gifts = jr::Elements(offer, "gifts");
      // A combo without gifts still gets one default item, so every stored offer has at least one
      // entry in itemConditions.
      if (gifts.empty()) package.itemConditions.push_back(ItemSolution{});
      for (const auto& gift : gifts) {
        ItemSolution item;
        item.iconType = static_cast<TypePurchase>(jr::Int(gift, "type"));
        item.valueItem = jr::Int(gift, "value");
        if (item.iconType == TypePurchase::Card) item.idItem = jr::Int(gift, "carId");
        if (item.iconType == TypePurchase::Box) {
          // The box id comes from the offer, not from the gift, and the gift's own value gives way
          // to 1.
          item.idItem = jr::Int(offer, "id");
          item.valueItem = 1;
        }
        package.itemConditions.push_back(item);
      }
    } else {
      ItemSolution item;
      item.iconType = iconType;
      item.valueItem = jr::Int(offer, "rewardValue");
      if (iconType == TypePurchase::Box) {
        item.idItem = jr::Int(offer, "id");
        item.valueItem = 1;
      } else if (iconType == TypePurchase::Card) {
        item.idItem = jr::Int(offer, "carID");
        // Entered for single-card offers only, not for a card inside a combo. The first offer of a
        // car stays: with purchases 11 and 12 both for car 5, the map holds 5 -> 11.
        dicPackageCard->try_emplace(item.idItem, package.purchaseID);
      }
      package.itemConditions.push_back(item);
    }

    // Both are copied out first because the insertion below may move the package away, and they
    // are still needed after it.
    const std::string sku(rec::TextView(package.skuPackage));
    const int id = package.purchaseID;
    if (!dicPackageSolution->try_emplace(id, std::move(package)).second) {
      eng::Log::Info("Neutral Package " + std::to_string(id));  // the first offer of an id stays
    }
    InAppPurchase::AddProductId(sku);
  }
}

// Both maps start empty, so offers of an earlier reply disappear. The first offer of an id stays,
// so the order of the calls decides between lists: id 30 in both the coin and the combo list
// remains the coin offer.
void MenuDataStore::DecodePackageCondition(const Text& jsoncarList, const Text& jsoncoinList, const Text& jsongemList,
                                           const Text& jsonchestList, const Text& jsonComboList) {
  dicPackageSolution.emplace();
  dicPackageCard.emplace();
  SetDataPakageSolution(jsoncarList, TypePurchase::Card);
  SetDataPakageSolution(jsoncoinList, TypePurchase::Coin);
  SetDataPakageSolution(jsongemList, TypePurchase::Gem);
  SetDataPakageSolution(jsonchestList, TypePurchase::Box);
  SetDataPakageSolution(jsonComboList, TypePurchase::Combo);
  // Kept last: a MenuDecodeError from one of the lists leaves the method before this point, and
  // the purchase component is then not touched.
  if (MenuData* host = owner()) {
    if (auto* purchase = host->GetComponent<InAppPurchase>()) {
      purchase->SetEnabled(true);
      // Registers the ids known now, unless an earlier start registered some.
      purchase->InitializePurchasing();
    }
  }
}
