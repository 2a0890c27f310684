#pragma once
// The store wrapper: registers the store product ids that the game server
// sent with the purchase kit when it first starts (the purchase flow fills in
// the rest).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class InAppPurchase : public eng::Component {
 public:
  // The product ids to register; only grows, never holds an id twice.
  static inline eng::PerWorld<std::vector<std::string>> kProductIDConsumableList;

  // Appends `sku` unless it is listed already.
  static void AddProductId(std::string_view sku) {
    for (const auto& id : *kProductIDConsumableList)
      if (id == sku) return;
    kProductIDConsumableList->emplace_back(sku);
  }

  void Start() override { InitializePurchasing(); }
  // Registers every listed id once; later calls do nothing.
  void InitializePurchasing() {
    if (initialized) return;
    initialized = true;
    registeredProducts = *kProductIDConsumableList;
  }

  bool initialized = false;
  std::vector<std::string> registeredProducts;
};
