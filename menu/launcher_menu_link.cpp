#include "menu/launcher_menu_link.hpp"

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

 private:
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

}  // namespace

void RegisterLauncherMenuLink() { LauncherMenu::Provide<UIcontrolLauncherMenu>(); }
