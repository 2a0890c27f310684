#pragma once
// The store wrapper over the purchase kit: registers the store product ids
// that the game server sent, starts purchases and hears the kit's callbacks.
// A completed store purchase is not a reward yet: its token goes to the game
// server (through the shop, or the menu store when the shop is absent), and
// only the server's confirmation credits the player.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/view_link.hpp"
#include "common/write_to_file.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "platform/kits/purchases.hpp"

// Adds a completed purchase to the pending-purchase file. True only when its
// token is kept there: false for a failed write (logged, the old file kept)
// and for a token the file cannot hold. A purchase whose token is not kept
// stays with the store until the server credits it.
bool KeepPendingPurchase(const IAPTransaction& transaction);

// What the store wrapper asks of the screens above it: the shop layer
// provides it at composition. Each call reads the current world and does
// nothing while its screen is absent.
class StorePurchaseLinks : public ViewLink<StorePurchaseLinks> {
 public:
  virtual ~StorePurchaseLinks() = default;
  virtual void EnableShop(bool /*enabled*/) {}
  // Hands a completed purchase's token and store product id to the shop:
  // nothing when there is no shop, else whether the token is kept in the
  // pending-purchase file.
  virtual std::optional<bool> ShopVerify(const std::string& /*token*/, const std::string& /*productId*/) {
    return std::nullopt;
  }
  // The same through the menu store; false when nothing kept the token.
  virtual bool StoreVerify(const std::string& /*token*/, const std::string& /*productId*/) { return false; }
};

class InAppPurchase : public eng::Component, public plat::kits::IStoreListener {
 public:
  // The product ids to register; only grows, never holds an id twice.
  static inline eng::PerWorld<std::vector<std::string>> kProductIDConsumableList;
  static inline eng::PerWorld<eng::Ref<InAppPurchase>> Instance;

  // Appends `sku` unless it is listed already.
  static void AddProductId(std::string_view sku) {
    for (const auto& id : *kProductIDConsumableList)
      if (id == sku) return;
    kProductIDConsumableList->emplace_back(sku);
  }

  void Start() override;
  // Registers every listed id with the kit once; later calls do nothing.
  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
  void BuyConsumable(const std::string& productId);
  void BuyProductID(const std::string& productId);
  // A product's store texts; any text may be absent. `percent` is the sale
  // percent of a pre-discount price (below 100; otherwise none is written).
  void UpdateText(eng::ui::Text* titleText, eng::ui::Text* descriptionText, eng::ui::Text* priceText,
                  eng::ui::Text* priceTextText, const std::string& productId, int percent);
  void RestorePurchases();
  // The server has credited the purchase of `token`: a purchase the store
  // still holds for it (its token could not be kept on the device) is
  // finished now.
  static void FinishCredited(eng::World& world, std::string_view token);

  // The symbol printed after a price in the ISO currency `code`; empty when
  // the table holds none.
  static std::string CurrencySymbol(std::string_view code);

  // Store listener.
  void OnInitializeFailed(plat::kits::InitializationFailureReason reason) override;
  plat::kits::PurchaseProcessingResult ProcessPurchase(const plat::kits::PurchaseEventArgs& args) override;
  void OnPurchaseFailed(const plat::kits::Product& product, plat::kits::PurchaseFailureReason reason) override;
  void OnInitialized(plat::kits::StoreController& controller, plat::kits::ExtensionProvider& extensions) override;

  plat::kits::StoreController* m_StoreController = nullptr;
  plat::kits::ExtensionProvider* m_StoreExtensionProvider = nullptr;
  // The ids handed to the kit by the last initialisation.
  std::vector<std::string> registeredProducts;

 private:
  bool initializing_ = false;
};
