#pragma once
// What the garage asks of the menu shell beyond `MenuShell`: the wallet and
// the car-model rack. The menu registers it at composition; `Current()` is
// null while the shell is not up.
#include <cstdint>

#include "common/view_link.hpp"

class GarageShell : public ViewLink<GarageShell> {
 public:
  virtual ~GarageShell() = default;
  virtual bool Up() const { return false; }
  virtual std::int64_t UserCoins() const { return 0; }
  virtual std::int64_t UserGems() const { return 0; }
  // Shows the rack's model of car `carID` at model level `level`.
  virtual void ShowCarModel(int /*carID*/, int /*level*/) {}
  virtual void HideCarModels() {}
  // Opens the shop (the confirmation's way to more coins or gems).
  virtual void ShowShop() {}
};
