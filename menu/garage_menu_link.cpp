/*
 * Gives the garage access to the menu's wallet, car models, shop and reward popups by forwarding
 * each GarageShell call to the UIcontrol of the current world.
 */
#include "menu/garage_menu_link.hpp"

#include "common/screen_widgets.hpp"
#include "menu/ui_control.hpp"
#include "shop/garage_shell.hpp"

namespace {

// Forwards to the menu shell of the current world; called only while `Up()`.
class UIcontrolGarage final : public GarageShell {
 public:
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }
  std::int64_t UserCoins() const override { return Ui().UserCoins(); }
  std::int64_t UserGems() const override { return Ui().UserGems(); }
  void ShowCarModel(int carID, int level) override {
    // The rack comes on first, since HideCarModels may have left it off; then the car is chosen
    // and given its level.
    screen::Show(Ui().listPlayersObjects, true);
    Ui().ShowPlayerObject(carID);
    Ui().SetPlayerObjectLevel(carID, level);
  }
  void HideCarModels() override { screen::Show(Ui().listPlayersObjects, false); }
  void ShowCarModels() override { screen::Show(Ui().listPlayersObjects, true); }
  void ShowShop() override { Ui().ButtonShowShop(1); }
  void ShowVideoRewardPopup(const std::string& key) override { Ui().ShowVideoRewardPopup(key); }
  void SpawnVideoReward() override { Ui().SpawnVideoReward(); }
  void ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& list, int type) override {
    Ui().ShowPopupReward(list, type);
  }

 private:
  // Dereferences without a check, which is why callers must test Up() first.
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

}  // namespace

// No UIcontrol has to exist yet, because it is looked up on each call and not here.
void RegisterGarageMenuLink() { GarageShell::Provide<UIcontrolGarage>(); }
