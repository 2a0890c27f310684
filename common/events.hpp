#pragma once
// The event records that travel on the bus.
#include <string>

namespace DravonixSDK::Others {

enum class StatePurchase { Processing = 0, Success = 1, Failed = 2 };

// Outcome of an in-app purchase.
struct EventPurchase {
  std::string purchaseId;   // the game server's purchase id in decimal, or empty
  std::string purchaseSku;  // the store's product id, or empty
  std::string reward;       // reward JSON of the server's purchase reply, or empty
  StatePurchase statePurchase = StatePurchase::Processing;

  EventPurchase(StatePurchase state, std::string id, std::string sku, std::string rewardJson)
      : purchaseId(std::move(id)), purchaseSku(std::move(sku)), reward(std::move(rewardJson)), statePurchase(state) {}
};

enum class ViewScreen { Menu = 0, Shop = 1, Gara = 2, EndGame = 3 };

// A screen was shown on which a package offer may be suggested.
struct HiddenPackage {
  ViewScreen nameScreen;
  explicit HiddenPackage(ViewScreen screen) : nameScreen(screen) {}
};

struct GameEvent {
  std::string EventName;
  explicit GameEvent(std::string name) : EventName(std::move(name)) {}
};

}  // namespace DravonixSDK::Others
