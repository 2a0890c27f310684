#pragma once
// The package-offer popup: three layouts, each a `DefinePopupCondition` that
// shows a package (title, texts, time left, sale percent, up to three item
// slots, store prices) and buys it through the shop's store purchase. Only
// the layout on screen hears the purchase's outcome.
#include <string>
#include <vector>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "data/records/offer_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "shop/offers/item_condition.hpp"

class DefinePopupCondition : public eng::Component,
                             public DravonixSDK::Others::EventListener<DravonixSDK::Others::EventPurchase> {
 public:
  // Scene-supplied.
  eng::Ref<eng::ui::Text> txtTitle, txtDescription, txtEncourage, txtTimeLeft, txtSalePercent, txtPriceOrigin,
      txtPriceSale;
  eng::Ref<PurchaseID> purchaseID;
  std::vector<eng::Ref<ItemCondition>> itemConditions;  // left, middle, right
  // State.
  TypePurchase typePackage{};
  std::vector<RovarkGenericInfor::RewardDetail> listReward;

  void Awake() override;
  void OnDestroy() override;

  void SetDataPopup(const PackageSolution& package);
  void Close();
  // The buy button.
  void BuyPakage();
  void OnEvent(DravonixSDK::Others::EventPurchase e) override;

 private:
  void ShowItem(std::size_t slot, const ItemSolution& item, int position);
};

class PopupPackageIapManager : public eng::Component {
 public:
  eng::Ref<DefinePopupCondition> layoutType_01, layoutType_02, layoutType_03;

  // Shows the package in the layout its `layoutType` names (another value shows nothing).
  void ShowPopupType(const PackageSolution& package);
};

void RegisterOfferComponents();
