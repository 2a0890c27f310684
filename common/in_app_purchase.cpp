/*
 * Takes store products from registration to the hand-over of a paid token. Start passes the listed
 * ids to the kit, and OnInitialized brings back the controller that buying and price texts need;
 * until then those calls only log or return. A finished purchase arrives in ProcessPurchase, which
 * offers its token to the shop or else to the menu store and answers the kit Complete or Pending
 * by whether the token was kept. FinishCredited later closes a purchase left Pending. The rest of
 * the game hears of failures as EventPurchase events and gets its shop input back through
 * StorePurchaseLinks.
 */
#include "common/in_app_purchase.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "engine/core/log.hpp"

namespace kits = plat::kits;
using DravonixSDK::Others::EventManager;
using DravonixSDK::Others::EventPurchase;
using DravonixSDK::Others::StatePurchase;

namespace {

void EnableShop(bool enabled) { StorePurchaseLinks::RegisteredOrEmpty().EnableShop(enabled); }

// The purchase id and the reward stay empty because both come from the game server, which has
// confirmed nothing at this point.
void RaiseFailed(const std::string& productId) {
  EventManager::TriggerEvent(EventPurchase(StatePurchase::Failed, "", productId, ""));
}

// A fixed table of the currencies the stores sell in, in place of walking the
// platform's cultures: the same symbol on every device.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kCurrencySymbols{{
    {"USD", "$"}, {"EUR", "€"},   {"GBP", "£"},   {"JPY", "¥"},   {"CNY", "¥"},   {"KRW", "₩"},
    {"VND", "₫"}, {"THB", "฿"},   {"INR", "₹"},   {"IDR", "Rp"},  {"PHP", "₱"},   {"MYR", "RM"},
    {"SGD", "$"}, {"AUD", "$"},   {"CAD", "$"},   {"BRL", "R$"},  {"RUB", "₽"}, {"TRY", "₺"},
    {"MXN", "$"}, {"CHF", "CHF"}, {"HKD", "HK$"}, {"TWD", "NT$"}, {"PLN", "zł"},  {"SEK", "kr"},
}};

// A decimal number rounded to `decimals` places, without trailing zeros.
std::string Decimal(double value, int decimals) {
  // snprintf writes at most 64 bytes with the terminator, so a number too long for the buffer is
  // cut and cannot overrun it.
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string shown = text;
  // Zeros are stripped only when there is a decimal point: 4.50 becomes "4.5" and 5.00 becomes
  // "5", but 100 printed with no decimals must stay "100".
  if (shown.find('.') != std::string::npos) {
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
  }
  return shown;
}

}  // namespace

bool KeepPendingPurchase(const IAPTransaction& transaction) {
  // The token is tested first, and the && then keeps a purchase with an unstorable token from
  // reaching the file at all.
  return WriteToFile::IsStorableToken(transaction.token) && WriteToFile::AddFilePurchase(transaction);
}

void InAppPurchase::Start() {
  Instance = this;
  // Before the server has sent any product there is nothing to register; the
  // offers' decode starts the registration then.
  if (!m_StoreController && !kProductIDConsumableList->empty()) InitializePurchasing();
}

void InAppPurchase::InitializePurchasing() {
  // initializing_ covers the time between the request and the kit's answer. Both OnInitialized and
  // OnInitializeFailed clear it, so a failed registration can be tried again, but two never
  // overlap.
  if (IsInitialized() || initializing_) return;
  std::vector<kits::ProductDefinition> products;
  for (const auto& id : *kProductIDConsumableList) products.push_back({id, kits::ProductType::Consumable});
  // A copy, because the shared list may grow afterwards while this must keep showing what the kit
  // was given.
  registeredProducts = *kProductIDConsumableList;
  // Set before the call: if the kit answered from inside Initialize, setting it afterwards would
  // undo the callback's reset and block every later attempt.
  initializing_ = true;
  world().service<kits::PurchasesKit>().Initialize(this, std::move(products));
}

void InAppPurchase::BuyConsumable(const std::string& productId) {
  if (productId.empty()) {
    // Nothing is bought: the shop locked for this purchase takes input again.
    eng::Log::Warning("BuyConsumable: no product id");
    EnableShop(true);
    return;
  }
  BuyProductID(productId);
}

// Only starts the purchase; its outcome comes later through ProcessPurchase or OnPurchaseFailed.
// An unknown or unavailable product and a store that is not initialised are logged, and the shop
// is enabled in those cases too.
void InAppPurchase::BuyProductID(const std::string& productId) {
  if (IsInitialized()) {
    const kits::Product* product = m_StoreController->WithID(productId);
    if (product && product->availableToPurchase) {
      eng::Log::Info("Purchasing product asychronously: '" + product->id + "'");
      m_StoreController->InitiatePurchase(*product);
    } else {
      eng::Log::Info(
          "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
  } else {
    eng::Log::Info("BuyProductID FAIL. Not initialized.");
  }
  // The store's own dialog runs above the game from here on.
  EnableShop(true);
}

std::string InAppPurchase::CurrencySymbol(std::string_view code) {
  for (const auto& [iso, symbol] : kCurrencySymbols)
    if (iso == code) return std::string(symbol);
  return {};
}

void InAppPurchase::UpdateText(eng::ui::Text* titleText, eng::ui::Text* descriptionText, eng::ui::Text* priceText,
                               eng::ui::Text* priceTextText, const std::string& productId, int percent) {
  if (!IsInitialized()) return;
  const kits::Product* product = m_StoreController->WithID(productId);
  if (!product) return;
  const auto& meta = product->metadata;
  if (titleText) titleText->SetText(meta.localizedTitle);
  if (descriptionText) descriptionText->SetText(meta.localizedDescription);
  if (!priceText) return;
  const std::string symbol = CurrencySymbol(meta.isoCurrencyCode);
  // Dong prices are shown whole and others with up to two decimals: 22000 VND gives "22000 ₫" and
  // 4.99 USD gives "4.99 $".
  const bool dong = meta.isoCurrencyCode == "VND";
  priceText->SetText(Decimal(meta.localizedPrice, dong ? 0 : 2) + " " + symbol);
  // A sale of 100 percent or more has no price before it.
  if (!priceTextText || percent >= 100) return;
  // The current price is (100 - percent) percent of the earlier one, so dividing by that share
  // restores it: 4.99 at 50 percent is 4.99 / 0.5, shown as "9.98". The check above keeps the
  // divisor over zero.
  const double before = static_cast<float>(meta.localizedPrice) / ((100.0 - percent) / 100.0);
  priceTextText->SetText(Decimal(before, dong ? 0 : 3) + " " + symbol);
}

void InAppPurchase::RestorePurchases() {
  const std::string platform = world().app().device.platform;
  if (platform != "IPhonePlayer" && platform != "OSXPlayer") {
    eng::Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
    return;
  }
  if (!IsInitialized()) {
    eng::Log::Info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  // The provider pointer is null until OnInitialized, hence the check above. The callback captures
  // nothing, so it may run after this component is gone.
  m_StoreExtensionProvider->RestoreTransactions([](bool result) {
    eng::Log::Info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                   ". If no further messages, no purchases available to restore.");
  });
}

void InAppPurchase::OnInitializeFailed(kits::InitializationFailureReason reason) {
  initializing_ = false;
  eng::Log::Info(std::string("OnInitializeFailed InitializationFailureReason:") + kits::ToString(reason));
}

void InAppPurchase::OnInitialized(kits::StoreController& controller, kits::ExtensionProvider& extensions) {
  initializing_ = false;
  eng::Log::Info("OnInitialized: PASS");
  // Both pointers refer to objects of the kit and are not owned here. IsInitialized needs the two
  // of them, so they are set together.
  m_StoreController = &controller;
  m_StoreExtensionProvider = &extensions;
}

kits::PurchaseProcessingResult InAppPurchase::ProcessPurchase(const kits::PurchaseEventArgs& args) {
  const kits::Product& product = args.purchasedProduct;
  eng::Log::Info("ProcessPurchase ");
  EnableShop(true);
  // The store step has ended; only the server's confirmation is a success.
  RaiseFailed(product.id);
  bool registered = false;
  // Compares with the current list and not with registeredProducts, so an id added after the
  // registration is recognised as well.
  for (const auto& id : *kProductIDConsumableList) registered = registered || id == product.id;
  if (!registered) {
    eng::Log::Info("ProcessPurchase: FAIL. Unrecognized product: '" + product.id + "'");
    EnableShop(true);
    RaiseFailed(product.id);
    return kits::PurchaseProcessingResult::Complete;
  }
  // Only a Google Play receipt supplies a token. For any other store it stays empty and the
  // purchase takes the failure branch below.
  const bool googlePlay = product.hasReceipt && product.receipt.store == "GooglePlay";
  const std::string token = googlePlay ? product.receipt.purchaseToken : std::string();
  if (token.empty()) {
    // Nothing the server could confirm: a failed purchase, not a completed one.
    eng::Log::Error("ProcessPurchase: FAIL. The receipt of '" + product.id + "' carries no purchase token");
    RaiseFailed(product.id);
    return kits::PurchaseProcessingResult::Complete;
  }
  StorePurchaseLinks& links = StorePurchaseLinks::RegisteredOrEmpty();
  // An empty optional means that there is no shop, and only then is the menu store asked. A false
  // from the shop is a final answer: the token was not kept, and the menu store is not tried after
  // it.
  const std::optional<bool> inShop = links.ShopVerify(token, product.id);
  const bool kept = inShop ? *inShop : links.StoreVerify(token, product.id);
  // Finished with the store only once the token is kept on the device: until
  // then the store holds the purchase, and gives it again at the next start
  // unless the server's credit finishes it first.
  if (!kept) {
    eng::Log::Warning("ProcessPurchase: the token of '" + product.id +
                      "' is not kept on the device; the store holds the purchase until the server credits it");
    return kits::PurchaseProcessingResult::Pending;
  }
  return kits::PurchaseProcessingResult::Complete;
}

void InAppPurchase::FinishCredited(eng::World& world, std::string_view token) {
  kits::PurchasesKit* kit = world.findService<kits::PurchasesKit>();
  // An empty token is refused because it would equal the token of any receipt that carries none.
  // The kit must be initialised before its controller is asked for products.
  if (token.empty() || !kit || !kit->initialized()) return;
  for (const kits::Product& product : kit->controller().products()) {
    // Only the first product whose receipt holds the token is confirmed. Without a match nothing
    // happens, as when the store no longer lists that receipt.
    if (product.hasReceipt && product.receipt.purchaseToken == token) {
      kit->controller().ConfirmPendingPurchase(product);
      return;
    }
  }
}

void InAppPurchase::OnPurchaseFailed(const kits::Product& product, kits::PurchaseFailureReason reason) {
  eng::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                 "', PurchaseFailureReason: " + kits::ToString(reason));
  EnableShop(true);
  RaiseFailed(product.id);
}
