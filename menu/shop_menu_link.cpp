/*
 * Lets the shop and car screens use the menu shell through the ShopMenu interface, without
 * depending on UIcontrol themselves. Registration provides one forwarding class, which keeps no
 * state and finds the shell through its bound handle at call time. Most calls pass straight
 * through to the shell; a few reach the home screen, the shop or the settings language instead.
 * Callers must check Up() first, since the forwarding calls dereference the shell unchecked.
 */
#include "menu/shop_menu_link.hpp"

#include "common/screen_widgets.hpp"
#include "menu/main_menu.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "shop/store/shop.hpp"
#include "shop/store/shop_menu.hpp"

namespace {

// Forwards to the menu shell of the current world; called only while `Up()`.
class UIcontrolShopMenu final : public ShopMenu {
 public:
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }
  std::int64_t UserGems() const override { return Ui().UserGems(); }
  std::int64_t UserCoins() const override { return Ui().UserCoins(); }
  // Read from the class and not through a settings screen instance, so it does not go through Ui()
  // either.
  std::string LanguageCode() const override { return *SettingProfile::languageCode; }
  void ClickButton() override { Ui().ClickButton(); }
  void ShowLoadingDataPanel(bool isShow) override { Ui().ShowLoadingDataPanel(isShow); }
  void ShowBackground(bool shown) override { screen::Show(Ui().PanelBackground, shown); }
  void DisableMenu() override {
    // The shell's menu goes down first and the shop is switched on afterwards, so that the shop
    // ends up active whatever this call did to it.
    Ui().DisableMenu();
    // The shop's reveal of a bought chest is part of its screen, which stays
    // up under it; the claim gives the bars back.
    if (Shop* shop = Shop::shop.get()) shop->gameObject().SetActive(true);
  }
  void RestoreMenu() override { Ui().RestoreMenu(); }
  // Shows nothing by itself; it only leaves a mark in the shell for the reveal that follows.
  void RevealReturnsToShop() override { Ui().iShowBonus = 1; }
  void ShowPlayerObject(int carID) override { Ui().ShowPlayerObject(carID); }
  void SetPlayerObjectLevel(int carID, int level) override { Ui().SetPlayerObjectLevel(carID, level); }
  void SetPlayerObjectSkin(int carID, int skinID, int level) override {
    Ui().SetPlayerObjectSkin(carID, skinID, level);
  }
  void ShowPlayerObjects(bool shown) override { screen::Show(Ui().listPlayersObjects, shown); }
  void PlayPlayersLeft() override {
    if (eng::Animator* models = Ui().animListPlayersControl.get()) models->Play("ListPlayersLeft");
  }
  bool CheckCarUserOwned(int carID) const override { return Ui().CheckCarUserOwned(carID); }
  std::chrono::seconds getTimeLeft(int timeLeft, double timeFromGameStart) const override {
    return Ui().getTimeLeft(timeLeft, timeFromGameStart);
  }
  void ButtonCarInfor(bool isNextPrev) override { Ui().ButtonCarInfor(isNextPrev); }
  void ButtonShowShop(int tab) override { Ui().ButtonShowShop(tab); }
  void ButtonShowAutoBonus() override { Ui().ButtonShowAutoBonus(); }
  void RebindBottomBar() override {
    if (eng::Animator* bottom = Ui().animBtnBottomMenu.get()) bottom->Rebind();
  }
  void RevealHomeChest(const std::string& giftsJson, int chestType) override {
    // The home screen has its own handle, so a shell that is up does not guarantee it. Without it
    // the gifts are not decoded.
    MainMenu* home = MainMenu::_mainMenu.get();
    if (!home) return;
    // Set before the decode, so that anything reading the field during it already finds the new
    // chest type.
    home->typebox = chestType;
    home->DecodeGiftInfor(giftsJson, chestType);
  }

 private:
  // Looked up on each call instead of being kept, so the forwarder follows whichever shell is
  // bound at that moment.
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

}  // namespace

void RegisterShopMenuLink() { ShopMenu::Provide<UIcontrolShopMenu>(); }
