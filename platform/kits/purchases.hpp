#pragma once
// In-app purchase kit stand-in. Initialise with consumable product ids and a
// store listener; the kit answers on the main loop with OnInitialized (a
// controller holding the products with availability and localized
// metadata) or OnInitializeFailed. A purchase ends on the main loop in
// ProcessPurchase (the product carries a receipt with a purchase token) or
// OnPurchaseFailed with a reason.
//
// Settings: "kits.purchases.initSucceeds" (bool, true),
// "kits.purchases.outcome" ("succeeded" default, or a failure reason name
// such as "UserCancelled"), "kits.purchases.unavailable" (comma-separated
// product ids not available), per product id: "kits.purchases.priceValue.<id>"
// (0.99), "kits.purchases.price.<id>" (text, default the value with two
// decimals), "kits.purchases.currency.<id>" (default "kits.purchases.currency",
// "USD"), "kits.purchases.title.<id>" (the id), "kits.purchases.description.<id>";
// "kits.purchases.store" ("GooglePlay"), "kits.purchases.tokenSeed" (int, 1:
// generated tokens are the same on every run), "kits.purchases.restoreResult" (bool, true),
// "kits.purchases.ledger" (path; default "<data folder>.store.json" beside the
// data folder, empty data folder: none).
//
// Like a real store, the kit keeps every paid purchase until the app finishes
// it: ProcessPurchase returning Complete, or ConfirmPendingPurchase after a
// Pending answer. Unfinished purchases are kept in the ledger file (the
// store's own record, outside the app's data folder), so a purchase whose app
// was killed or answered Pending is delivered to ProcessPurchase again after
// the next initialisation, in this process or a later one. A product with an
// unfinished purchase cannot be bought again until it is finished.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "platform/kits/main_loop.hpp"

namespace plat::kits {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};
const char* ToString(PurchaseFailureReason r);
const char* ToString(InitializationFailureReason r);
enum class ProductType { Consumable, NonConsumable, Subscription };
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductMetadata {
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string localizedTitle;
  std::string localizedDescription;
};

struct Receipt {
  std::string store;  // "GooglePlay" unless scripted otherwise
  std::string transactionId;
  std::string purchaseToken;  // may be empty when scripted so
};

struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
  ProductMetadata metadata;
  bool hasReceipt = false;
  Receipt receipt;
};

struct PurchaseEventArgs {
  const Product& purchasedProduct;
};

class PurchasesKit;

class StoreController {
 public:
  explicit StoreController(PurchasesKit& kit) : kit_(kit) {}
  const std::vector<Product>& products() const;
  // nullptr when the id is not registered.
  const Product* WithID(const std::string& id) const;
  void InitiatePurchase(const std::string& productId);
  void InitiatePurchase(const Product& product) { InitiatePurchase(product.id); }
  // Finishes a purchase that ProcessPurchase left pending.
  void ConfirmPendingPurchase(const Product& product);

 private:
  PurchasesKit& kit_;
};

class ExtensionProvider {
 public:
  explicit ExtensionProvider(PurchasesKit& kit) : kit_(kit) {}
  // The other platform's restore: the result reaches the callback on the main loop.
  void RestoreTransactions(std::function<void(bool)> callback);

 private:
  PurchasesKit& kit_;
};

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
};

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

class PurchasesKit : public eng::Service {
 public:
  explicit PurchasesKit(eng::World& world);

  // A listener that is a scene object or component is called only while it lives;
  // any other listener must outlive the kit's pending answers. A later call
  // binds its listener in the earlier one's place and answers it too.
  void Initialize(IStoreListener* listener, std::vector<ProductDefinition> products);
  bool initialized() const { return initialized_; }
  StoreController& controller() { return controller_; }
  ExtensionProvider& extensions() { return extensions_; }

  // Scripting.
  void ScriptNextPurchase(std::optional<PurchaseFailureReason> failure) { script_.push_back(failure); }
  // The next completed purchase carries this token (empty: a receipt without one).
  void ScriptNextToken(std::string token) { tokens_.push_back(std::move(token)); }
  int purchaseCount() const { return purchases_; }
  // Product ids of the purchases paid and not yet finished by the app, in order.
  std::vector<std::string> unfinishedPurchases() const;

 private:
  friend class StoreController;
  friend class ExtensionProvider;
  IStoreListener* Listener() const;
  Product* Find(const std::string& id);
  void Purchase(const std::string& id);
  void Deliver(const std::string& id, const Receipt& receipt);
  void Confirm(const std::string& id);
  std::string NextToken();
  bool Unfinished(const std::string& id) const;
  std::filesystem::path LedgerPath() const;
  void LoadLedger();
  void SaveLedger() const;

  struct UnfinishedPurchase {
    std::string id;
    Receipt receipt;
  };

  eng::World& world_;
  MainLoop& loop_;
  StoreController controller_;
  ExtensionProvider extensions_;
  IStoreListener* listener_ = nullptr;
  std::shared_ptr<eng::Lifetime> listenerLife_;
  std::vector<Product> products_;
  bool initialized_ = false;
  bool initPending_ = false;
  std::string inFlight_;  // product id of the purchase under way
  std::vector<UnfinishedPurchase> unfinished_;
  bool ledgerLoaded_ = false;
  std::deque<std::optional<PurchaseFailureReason>> script_;
  std::deque<std::string> tokens_;
  std::mt19937_64 tokenRandom_;
  int purchases_ = 0;
};

}  // namespace plat::kits
