/*
 * Gives the friends screen and the mailbox access to the menu shell through the SocialMenu
 * interface. The forwarder holds no state and looks the shell up on each call, so Up() must be
 * true before the others are used.
 */
#include "menu/social_menu_link.hpp"

#include "common/screen_widgets.hpp"
#include "menu/settings/menu_sounds.hpp"
#include "menu/ui_control.hpp"
#include "social/social_menu.hpp"

namespace {

// Forwards to the menu shell of the current world; called only while `Up()`.
class UIcontrolSocialMenu final : public SocialMenu {
 public:
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }
  void ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& list, int type) override {
    Ui().ShowPopupReward(list, type);
  }
  void ButtonBackClicked() override { Ui().ButtonBackClicked(); }
  void ShowPlayerObjects() override { screen::Show(Ui().listPlayersObjects, true); }
  void ClosePanelOpenCard() override { Ui().ClosePanelOpenCard(); }
  // Goes to the menu sounds directly, not through the shell.
  void ButtonClaimClicked() override { MenuSounds::Get().ButtonClaimClicked(); }

 private:
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

}  // namespace

void RegisterSocialMenuLink() { SocialMenu::Provide<UIcontrolSocialMenu>(); }
