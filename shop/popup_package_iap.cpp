/*
 * Shows a package offer and carries its purchase through. `ShowPopupType` picks a layout and
 * `SetDataPopup` fills it, keeping the package type, the reward list and the store identifiers.
 * `BuyPakage` hands those identifiers to the shop; the outcome comes back as an `EventPurchase`,
 * which `OnEvent` matches against them before it closes the popup and passes the rewards on. The
 * last function describes these components and the offer engine to the scene system.
 */
#include "shop/popup_package_iap.hpp"

#include "common/in_app_purchase.hpp"
#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/scene/describe.hpp"
#include "engine/text/date_format.hpp"
#include "engine/text/number_parse.hpp"
#include "shop/control_package_hidden.hpp"
#include "shop/garage_shell.hpp"
#include "shop/shop.hpp"

using DravonixSDK::Others::EventManager;
using DravonixSDK::Others::EventPurchase;
using DravonixSDK::Others::StatePurchase;

namespace {

void SetText(const eng::Ref<eng::ui::Text>& text, std::string value) {
  if (eng::ui::Text* t = text.get()) t->SetText(std::move(value));
}

// "3d 5h": whole days and the hours left over, from now to `end`; none when
// `end` does not read.
std::optional<std::string> TimeLeftText(std::string_view end) {
  auto until = eng::text::ParseDateTime(end);
  if (!until) return std::nullopt;
  // Whole hours only, the rest cut off: 77.5 hours left gives 77, shown as "3d 5h". An end already
  // past is held at "0d 0h".
  long long hours = (until->Ticks() - ToolDateTime::LocalNow().Ticks()) / eng::text::TimeSpan::kTicksPerHour;
  if (hours < 0) hours = 0;
  return std::to_string(hours / 24) + "d " + std::to_string(hours % 24) + "h";
}

}  // namespace

// The subscription lasts until `OnDestroy`, not just while the layout is shown, so `OnEvent` has
// to ignore hidden layouts itself. The check keeps a layout from being listed twice and hearing
// one purchase two times.
void DefinePopupCondition::Awake() {
  if (!EventManager::SubscriptionExists(typeid(EventPurchase), this)) EventManager::AddListener<EventPurchase>(this);
}

void DefinePopupCondition::OnDestroy() {
  if (EventManager::SubscriptionExists(typeid(EventPurchase), this)) EventManager::RemoveListener<EventPurchase>(this);
}

void DefinePopupCondition::ShowItem(std::size_t slot, const ItemSolution& item, int position) {
  // A layout may have fewer slots than the package needs; an item without a slot is not drawn but
  // still enters `listReward`.
  ItemCondition* condition = slot < itemConditions.size() ? itemConditions[slot].get() : nullptr;
  if (!condition) return;
  condition->gameObject().SetActive(true);
  condition->SetInfoItem(item, position);
}

void DefinePopupCondition::SetDataPopup(const PackageSolution& package) {
  // The layout can be filled again for another package; without this the earlier package's rewards
  // would be handed out along with the new ones.
  listReward.clear();
  SetText(txtTitle, rec::TextString(package.title));
  SetText(txtDescription, rec::TextString(package.description));
  if (LocalizationManager* texts = LocalizationManager::instance.get()) {
    SetText(txtEncourage, texts->GetLocalizedValueByIndex(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, -1),
                                                          "keyEncourage"));
  }
  if (eng::ui::Text* time = txtTimeLeft.get()) {
    const std::string_view end = rec::TextView(package.timeLeft);
    const std::optional<std::string> left = end.empty() ? std::nullopt : TimeLeftText(end);
    if (left) time->SetText(*left);
    // An empty or unreadable end switches the label off, which also hides a time left there by an
    // earlier package.
    time->SetEnabled(left.has_value());
    if (eng::Transform* parent = time->transform().parent()) {
      if (auto* parentText = parent->gameObject().GetComponent<eng::ui::Text>()) parentText->SetEnabled(false);
    }
  }
  SetText(txtSalePercent, rec::TextString(package.percentSale) + "%");

  const auto& items = package.itemConditions;
  // `OnEvent` passes these entries to the reward popup after the purchase, so they are built from
  // the package itself and do not depend on which slots exist.
  const auto reward = [&](const ItemSolution& item) {
    RovarkGenericInfor::RewardDetail entry;
    entry.type = static_cast<int>(item.iconType);
    entry.value = item.valueItem;
    entry.carId = item.idItem;
    listReward.push_back(entry);
  };
  if (itemConditions.empty()) {
    for (const auto& item : items) reward(item);
  } else if (items.size() >= 1 && items.size() <= 3) {
    // All slots go dark first, so a package with fewer items does not keep slots lit for the one
    // before it.
    for (auto& slot : itemConditions)
      if (ItemCondition* c = slot.get()) c->gameObject().SetActive(false);
    // The position tells the slot where it stands in the row, and only 2 brings up the plus marks.
    // One item takes the middle slot at position 0, two take the outer slots at 1 and 3, and three
    // fill the row at 1, 2 and 3, so plus marks appear only around the middle of three.
    if (items.size() == 1) {
      ShowItem(1, items[0], 0);
    } else if (items.size() == 2) {
      ShowItem(0, items[0], 1);
      ShowItem(2, items[1], 3);
    } else {
      for (std::size_t k = 0; k < 3; ++k) ShowItem(k, items[k], static_cast<int>(k) + 1);
    }
    for (const auto& item : items) reward(item);
  }

  if (PurchaseID* id = purchaseID.get()) {
    id->sku = package.skuPackage;
    id->purchaseID = package.purchaseID;
    id->purchaseType = package.purchaseType;
    // The identifier has room for one reward, so it describes the first item, or zeros for a
    // package without items.
    id->rewardType = items.empty() ? 0 : static_cast<int>(items[0].iconType);
    id->rewardValue = items.empty() ? 0 : items[0].valueItem;
    id->purchaseValue = package.salePrice;
  }
  typePackage = package.typePackage;
  if (InAppPurchase* store = InAppPurchase::Instance.get()) {
    // The label above shows the percentage as written, while the store gets it as a number: "30"
    // becomes 30, and text that is not a whole number becomes 0.
    const int percent = eng::text::ParseInt32(rec::TextView(package.percentSale)).value_or(0);
    store->UpdateText(nullptr, nullptr, txtPriceSale.get(), txtPriceOrigin.get(), rec::TextString(package.skuPackage),
                      percent);
  }
  gameObject().SetActive(true);
}

void DefinePopupCondition::Close() { gameObject().SetActive(false); }

// The shop receives the object that carries the `PurchaseID`, so `SetDataPopup` must have filled
// it before. The popup stays open until `OnEvent` hears of a success.
void DefinePopupCondition::BuyPakage() {
  Shop* shop = ControlPackageHidden::OfferShop();
  PurchaseID* id = purchaseID.get();
  if (!shop || !id) {
    eng::Log::Warning("package offer: no shop to buy through");
    return;
  }
  shop->ButtonPress();
  shop->PurchaseIAPPack(&id->gameObject());
}

void DefinePopupCondition::OnEvent(EventPurchase e) {
  if (!gameObject().activeInHierarchy()) return;
  Shop* shop = ControlPackageHidden::OfferShop();
  // Any outcome but success gives the shop its controls back and leaves the popup open, whichever
  // product the event names.
  if (e.statePurchase != StatePurchase::Success) {
    if (shop) shop->EnableControl(true);
    return;
  }
  const PurchaseID* id = purchaseID.get();
  const std::string sku = id ? rec::TextString(id->sku) : std::string();
  const std::string purchase = id ? std::to_string(id->purchaseID) : std::string();
  // Either identifier is enough for a match; the event is dropped only when both the sku and the
  // numeric id, compared as text, differ.
  if (e.purchaseSku != sku && e.purchaseId != purchase) return;
  Close();
  if (shop) shop->EnableControl(true);
  // Other packages have their rewards listed already, so they can be shown at once. What a box
  // held is known only from the event's reward text, which is parsed below for its `chests` entry.
  if (typePackage != TypePurchase::Box) {
    if (GarageShell* shell = GarageShell::Current()) shell->ShowPopupReward(listReward, 0);
    return;
  }
  if (e.reward.empty() || !shop) return;
  auto reward = jr::Parse(std::string_view(e.reward));
  const std::string chests = reward ? rec::TextString(jr::Str(jr::Get(*reward, "chests"))) : std::string();
  // A package without reward entries names chest 0, the first chest model.
  const int chest = listReward.empty() ? 0 : listReward.front().carId;
  shop->BuyItemCardBoxCombo(chests, static_cast<int>(typePackage), chest);
}

void PopupPackageIapManager::ShowPopupType(const PackageSolution& package) {
  DefinePopupCondition* layout = nullptr;
  switch (package.layoutType) {
    case LayoutType::Layout01: layout = layoutType_01.get(); break;
    case LayoutType::Layout02: layout = layoutType_02.get(); break;
    case LayoutType::Layout03: layout = layoutType_03.get(); break;
  }
  // An unset layout reference ends here too, before the manager's object is switched on.
  if (!layout) return;
  gameObject().SetActive(true);
  layout->SetDataPopup(package);
}

void RegisterOfferComponents() {
  using D = DefinePopupCondition;
  eng::scene::Describe<D>("DefinePopupCondition")
      .Field<&D::txtTitle>()
      .Field<&D::txtDescription>()
      .Field<&D::txtEncourage>()
      .Field<&D::txtTimeLeft>()
      .Field<&D::txtSalePercent>()
      .Field<&D::txtPriceOrigin>()
      .Field<&D::txtPriceSale>()
      .Field<&D::purchaseID>()
      .Field<&D::itemConditions>()
      .Method<&D::BuyPakage>()
      .Method<&D::Close>();
  eng::scene::Describe<PopupPackageIapManager>("PopupPackageIapManager")
      .Field<&PopupPackageIapManager::layoutType_01>()
      .Field<&PopupPackageIapManager::layoutType_02>()
      .Field<&PopupPackageIapManager::layoutType_03>();
  // Builds a setter that stores a sprite's name and leaves its other part empty. The member
  // pointer is captured by value because the setter runs after this lambda's parameter is gone.
  const auto sprite = [](eng::ui::Sprite ItemCondition::*member) {
    return [member](ItemCondition& c, std::string name) { c.*member = {std::move(name), {}}; };
  };
  eng::scene::Describe<ItemCondition>("ItemCondition")
      .Field<&ItemCondition::txtNumberItem>()
      .Field<&ItemCondition::ImgiconItem>()
      .Field<&ItemCondition::ImgBgItem>()
      .Field<&ItemCondition::plusLeft>()
      .Field<&ItemCondition::plusRight>()
      .Field<&ItemCondition::starItem>()
      .Setter<std::string>("spriteBgItem", sprite(&ItemCondition::spriteBgItem))
      .Setter<std::string>("spriteIconGem", sprite(&ItemCondition::spriteIconGem))
      .Setter<std::string>("spriteIconCoin", sprite(&ItemCondition::spriteIconCoin))
      .Setter<std::string>("spriteIconRandomCard", sprite(&ItemCondition::spriteIconRandomCard));
  eng::scene::Describe<ControlPackageHidden>("ControlPackageHidden")
      .Field<&ControlPackageHidden::shop>()
      .Field<&ControlPackageHidden::parentPopup>()
      .Method<&ControlPackageHidden::CallEventHome>()
      .Method<&ControlPackageHidden::CallEventShop>()
      .Method<&ControlPackageHidden::CallEventGara>();
}
