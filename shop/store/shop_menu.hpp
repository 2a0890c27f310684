#pragma once
// What the shop, the car collection, the car-detail panel and the skins ask of
// the menu shell: the wallet as its labels show it, the car-model rack, the
// screens they open, the bars and background around a chest reveal, the home
// screen's reveal of an offer's chest and the settings' language code. The
// menu registers it at composition; `Current()` is null while the shell is not up.
#include <chrono>
#include <cstdint>
#include <string>

#include "common/view_link.hpp"
#include "engine/core/per_world.hpp"

class ShopMenu : public ViewLink<ShopMenu> {
 public:
  virtual ~ShopMenu() = default;
  virtual bool Up() const { return false; }
  // The shell while it is up in the current world, else one that does nothing.
  static ShopMenu& Get();
  virtual std::int64_t UserGems() const { return 0; }
  virtual std::int64_t UserCoins() const { return 0; }
  virtual std::string LanguageCode() const { return "en"; }
  virtual void ClickButton() {}
  virtual void ShowLoadingDataPanel(bool /*isShow*/) {}
  virtual void ShowBackground(bool /*shown*/) {}
  // Hides the bars and car models for a reveal (the reveal's claim shows them).
  virtual void DisableMenu() {}
  // A reveal was claimed: the bars come back over the screen it came from.
  virtual void RestoreMenu() {}
  // The car-model rack.
  virtual void ShowPlayerObject(int /*carID*/) {}
  virtual void SetPlayerObjectLevel(int /*carID*/, int /*level*/) {}
  virtual void SetPlayerObjectSkin(int /*carID*/, int /*skinID*/, int /*level*/) {}
  virtual void ShowPlayerObjects(bool /*shown*/) {}
  virtual void PlayPlayersLeft() {}
  virtual bool CheckCarUserOwned(int /*carID*/) const { return false; }
  // Seconds left of a server timer decoded `timeFromGameStart` seconds after start-up.
  virtual std::chrono::seconds getTimeLeft(int timeLeft, double /*timeFromGameStart*/) const {
    return std::chrono::seconds(timeLeft);
  }
  // Screens.
  virtual void ButtonCarInfor(bool /*isNextPrev*/) {}
  virtual void ButtonShowShop(int /*tab*/) {}
  virtual void ButtonShowAutoBonus() {}
  virtual void RebindBottomBar() {}
  // The claim of the reveal about to show returns to the shop.
  virtual void RevealReturnsToShop() {}
  // The bonus tab of a reveal shows its plain claim button only.
  virtual void ShowPlainClaim() {}
  // The home screen reveals an offer package's chest of type `chestType`.
  virtual void RevealHomeChest(const std::string& /*giftsJson*/, int /*chestType*/) {}
};

namespace shop_menu_detail {
// The shell of a world whose menu is not up: it does nothing.
inline eng::PerWorld<ShopMenu> none;
}  // namespace shop_menu_detail

inline ShopMenu& ShopMenu::Get() {
  ShopMenu* up = Current();
  return up ? *up : *shop_menu_detail::none;
}
