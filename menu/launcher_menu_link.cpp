/*
 * Connects the room launcher to the menu shell through the LauncherMenu interface. Each call looks
 * up the shell again and passes the request on, so nothing is cached and a replaced shell is
 * picked up by the next call.
 */
#include "menu/launcher_menu_link.hpp"

#include <utility>

#include "common/screen_widgets.hpp"
#include "match/launcher_menu.hpp"
#include "menu/ui_control.hpp"

namespace {

// Forwards to the menu shell of the current world; called only while `Up()`.
class UIcontrolLauncherMenu final : public LauncherMenu {
 public:
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }
  void ShowPanelLoading(bool isShow) override { Ui().ShowPanelLoading(isShow); }
  void HidePanelTutorial() override { screen::Show(Ui().panelTutorial, false); }
  void HideListPlayersObjects() override { screen::Show(Ui().listPlayersObjects, false); }
  void SellectPlayers(int carID, int star) override { Ui().SellectPlayers(carID, star); }
  void ShowListPlayersObjects() override { screen::Show(Ui().listPlayersObjects, true); }
  void ButtonShowHome() override { Ui().ButtonShowHome(); }
  void ButtonBackClicked() override { Ui().ButtonBackClicked(); }
  // Differs from Up: the shell can exist while its object is inactive.
  bool MenuControllerActive() const override { return Ui().gameObject().activeInHierarchy(); }
  void ClickButton() override { Ui().ClickButton(); }
  void DeactiveButtonForSeconds(eng::ui::Button* button) override { Ui().DeactiveButtonForSeconds(button); }
  void SetAvatarImg(const std::string& url, eng::Ref<eng::ui::Image> image) override {
    Ui().SetAvatarImg(url, std::move(image));
  }
  // An unset avatar image gives an empty sprite.
  eng::ui::Sprite OwnAvatarSprite() const override {
    const eng::ui::Image* own = Ui().imgAvatar.get();
    return own ? own->sprite() : eng::ui::Sprite{};
  }

 private:
  // Dereferences without a test, so a caller has to check Up first; only Up itself works without a
  // shell.
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

}  // namespace

// Registers the type only; the shell does not have to exist yet.
void RegisterLauncherMenuLink() { LauncherMenu::Provide<UIcontrolLauncherMenu>(); }
