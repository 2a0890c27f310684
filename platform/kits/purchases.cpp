#include "platform/kits/purchases.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/files.hpp"

namespace plat::kits {

namespace {
constexpr std::array kFailureNames{
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
constexpr std::array kInitFailureNames{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};

std::optional<PurchaseFailureReason> FailureFromSetting(const std::string& s) {
  if (s.empty() || s == "succeeded") return std::nullopt;
  for (std::size_t i = 0; i < kFailureNames.size(); ++i)
    if (s == kFailureNames[i]) return static_cast<PurchaseFailureReason>(i);
  return PurchaseFailureReason::Unknown;
}
}  // namespace

const char* ToString(PurchaseFailureReason r) { return kFailureNames[static_cast<std::size_t>(r)]; }
const char* ToString(InitializationFailureReason r) { return kInitFailureNames[static_cast<std::size_t>(r)]; }

const std::vector<Product>& StoreController::products() const { return kit_.products_; }

const Product* StoreController::WithID(const std::string& id) const { return kit_.Find(id); }

void StoreController::InitiatePurchase(const std::string& productId) { kit_.Purchase(productId); }

void StoreController::ConfirmPendingPurchase(const Product& product) { kit_.Confirm(product.id); }

void ExtensionProvider::RestoreTransactions(std::function<void(bool)> callback) {
  const bool result = kit_.world_.app().settings.GetBool("kits.purchases.restoreResult", true);
  kit_.loop_.Post([result, fn = std::move(callback)] { SafeCall("restore callback", fn, result); });
}

PurchasesKit::PurchasesKit(eng::World& world)
    : world_(world), loop_(world.service<MainLoop>()), controller_(*this), extensions_(*this) {
  tokenRandom_.seed(static_cast<std::uint64_t>(world_.app().settings.GetInt("kits.purchases.tokenSeed", 1)));
}

IStoreListener* PurchasesKit::Listener() const {
  if (listenerLife_ && !listenerLife_->alive) return nullptr;
  return listener_;
}

Product* PurchasesKit::Find(const std::string& id) {
  for (auto& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

void PurchasesKit::Initialize(IStoreListener* listener, std::vector<ProductDefinition> definitions) {
  if (!listener) {
    eng::Log::Error("purchases: initialise needs a store listener");
    return;
  }
  // A store screen made again (a menu entered again after a match) brings a
  // new listener: it takes the old one's place. While an initialisation is
  // under way its answer goes to the new listener; once initialised the kit
  // registers the products again and answers the new listener.
  listener_ = listener;
  listenerLife_ = nullptr;
  if (auto* object = dynamic_cast<eng::Object*>(listener)) listenerLife_ = object->lifetime();
  if (initPending_) return;

  const auto& settings = world_.app().settings;
  const std::string unavailable = "," + settings.GetString("kits.purchases.unavailable") + ",";
  const std::string currency = settings.GetString("kits.purchases.currency", "USD");
  std::vector<Product> products;
  for (auto& d : definitions) {
    if (d.id.empty() || std::any_of(products.begin(), products.end(), [&](const Product& p) { return p.id == d.id; }))
      continue;
    Product p;
    p.id = p.storeSpecificId = d.id;
    p.type = d.type;
    p.availableToPurchase = unavailable.find("," + d.id + ",") == std::string::npos;
    const double price = settings.GetDouble("kits.purchases.priceValue." + d.id, 0.99);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    p.metadata = {settings.GetString("kits.purchases.price." + d.id, text), price,
                  settings.GetString("kits.purchases.currency." + d.id, currency),
                  settings.GetString("kits.purchases.title." + d.id, d.id),
                  settings.GetString("kits.purchases.description." + d.id, "")};
    products.push_back(std::move(p));
  }
  const bool ok = settings.GetBool("kits.purchases.initSucceeds", true);
  LoadLedger();
  initPending_ = true;
  loop_.Post([this, ok, products = std::move(products)]() mutable {
    initPending_ = false;
    IStoreListener* l = Listener();
    if (!ok || products.empty()) {
      if (l)
        l->OnInitializeFailed(ok ? InitializationFailureReason::NoProductsAvailable
                                 : InitializationFailureReason::PurchasingUnavailable);
      return;
    }
    products_ = std::move(products);
    initialized_ = true;
    if (l) l->OnInitialized(controller_, extensions_);
    // What was paid and never finished is delivered again.
    for (const auto& purchase : unfinished_)
      if (Find(purchase.id)) loop_.Post([this, purchase] { Deliver(purchase.id, purchase.receipt); });
  });
}

std::string PurchasesKit::NextToken() {
  if (!tokens_.empty()) {
    std::string t = std::move(tokens_.front());
    tokens_.pop_front();
    return t;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "tok%016llx", static_cast<unsigned long long>(tokenRandom_()));
  return buf;
}

void PurchasesKit::Purchase(const std::string& id) {
  Product* product = Find(id);
  auto fail = [this](Product p, PurchaseFailureReason reason) {
    loop_.Post([this, p = std::move(p), reason] {
      if (IStoreListener* l = Listener()) l->OnPurchaseFailed(p, reason);
    });
  };
  if (!initialized_) {
    Product unknown;
    unknown.id = unknown.storeSpecificId = id;
    fail(unknown, PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  if (!product || !product->availableToPurchase) {
    Product unknown = product ? *product : Product{};
    if (!product) unknown.id = unknown.storeSpecificId = id;
    fail(unknown, PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (!inFlight_.empty() || Unfinished(id)) {
    fail(*product, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  ++purchases_;
  std::optional<PurchaseFailureReason> failure;
  if (!script_.empty()) {
    failure = script_.front();
    script_.pop_front();
  } else {
    failure = FailureFromSetting(world_.app().settings.GetString("kits.purchases.outcome", "succeeded"));
  }
  if (failure) {
    fail(*product, *failure);
    return;
  }
  inFlight_ = id;
  Receipt receipt{world_.app().settings.GetString("kits.purchases.store", "GooglePlay"),
                  "txn-" + std::to_string(purchases_), NextToken()};
  // Paid: the store keeps the purchase until the app finishes it, whatever
  // happens to the app in between.
  unfinished_.push_back({id, receipt});
  SaveLedger();
  loop_.Post([this, id, receipt] { Deliver(id, receipt); });
}

void PurchasesKit::Deliver(const std::string& id, const Receipt& receipt) {
  if (inFlight_ == id) inFlight_.clear();
  Product* p = Find(id);
  if (!p || !Unfinished(id)) return;
  p->hasReceipt = true;
  p->receipt = receipt;
  // Without a listener, or when it throws, the purchase stays unfinished and
  // comes again after the next initialisation.
  PurchaseProcessingResult r = PurchaseProcessingResult::Pending;
  if (IStoreListener* l = Listener()) {
    try {
      r = l->ProcessPurchase(PurchaseEventArgs{*p});
    } catch (const std::exception& e) {
      eng::Log::Error(std::string("ProcessPurchase failed: ") + e.what());
    }
  }
  if (r == PurchaseProcessingResult::Complete) Confirm(id);
}

void PurchasesKit::Confirm(const std::string& id) {
  auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                         [&](const UnfinishedPurchase& purchase) { return purchase.id == id; });
  if (it == unfinished_.end()) return;
  unfinished_.erase(it);
  SaveLedger();
  if (Product* p = Find(id)) {
    p->hasReceipt = false;  // consumed
    p->receipt = {};
  }
}

bool PurchasesKit::Unfinished(const std::string& id) const {
  return std::any_of(unfinished_.begin(), unfinished_.end(),
                     [&](const UnfinishedPurchase& purchase) { return purchase.id == id; });
}

std::vector<std::string> PurchasesKit::unfinishedPurchases() const {
  std::vector<std::string> ids;
  for (const auto& purchase : unfinished_) ids.push_back(purchase.id);
  return ids;
}

std::filesystem::path PurchasesKit::LedgerPath() const {
  const std::string set = world_.app().settings.GetString("kits.purchases.ledger");
  if (!set.empty()) return set;
  std::filesystem::path data = world_.app().persistentDataPath;
  if (data.empty()) return {};
  if (!data.has_filename()) data = data.parent_path();
  data += ".store.json";
  return data;
}

// The ledger is read once, at the first initialisation; an unreadable one
// counts as empty (logged).
void PurchasesKit::LoadLedger() {
  if (ledgerLoaded_) return;
  ledgerLoaded_ = true;
  const auto path = LedgerPath();
  if (path.empty()) return;
  const auto text = eng::ReadFile(path);
  if (!text) return;
  const auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_array()) {
    eng::Log::Error("purchases: the store's ledger cannot be read");
    return;
  }
  for (const auto& entry : json) {
    if (!entry.is_object()) continue;
    UnfinishedPurchase purchase{entry.value("id", ""),
                                {entry.value("store", ""), entry.value("transactionId", ""), entry.value("token", "")}};
    if (!purchase.id.empty() && !Unfinished(purchase.id)) unfinished_.push_back(std::move(purchase));
  }
}

void PurchasesKit::SaveLedger() const {
  const auto path = LedgerPath();
  if (path.empty()) return;
  if (unfinished_.empty()) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return;
  }
  nlohmann::json json = nlohmann::json::array();
  for (const auto& purchase : unfinished_)
    json.push_back({{"id", purchase.id},
                    {"store", purchase.receipt.store},
                    {"transactionId", purchase.receipt.transactionId},
                    {"token", purchase.receipt.purchaseToken}});
  std::string error;
  if (!eng::WriteFileAtomically(path, json.dump(), &error))
    eng::Log::Error("purchases: the store's ledger cannot be written (" + error + ")");
}

}  // namespace plat::kits
