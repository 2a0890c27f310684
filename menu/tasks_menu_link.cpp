/*
 * Offers the menu shell's services to the tasks screen through the TasksMenu interface. The
 * forwarder has no state of its own: it finds the shell on each call, and goes to the menu sounds,
 * the home screen or the settings language for the few services that are not the shell's. Callers
 * check Up() before using the rest.
 */
#include "menu/tasks_menu_link.hpp"

#include "menu/main_menu.hpp"
#include "menu/setting_profile.hpp"
#include "menu/settings/menu_sounds.hpp"
#include "menu/ui_control.hpp"
#include "social/tasks/tasks_menu.hpp"

namespace {

// Forwards to the menu shell of the current world; called only while `Up()`.
class UIcontrolTasksMenu final : public TasksMenu {
 public:
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }
  void ClickButton() override { Ui().ClickButton(); }
  void ButtonClaimClicked() override { MenuSounds::Get().ButtonClaimClicked(); }
  void ShowLoadingDataPanel(bool isShow) override { Ui().ShowLoadingDataPanel(isShow); }
  std::int64_t UserGems() const override { return Ui().UserGems(); }
  void UpdateUserData(const std::shared_ptr<GameData>& gameData) override {
    // The tasks screen supplies only the wallet record. The shell's current user name is passed
    // back to it, so the update keeps the name.
    Ui().UpdateUserData(Ui().UserName(), gameData);
  }
  void ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& list, int type) override {
    Ui().ShowPopupReward(list, type);
  }
  void SetupMissionNoti() override { Ui().SetupMissionNoti(); }
  void DisableInterableForSeconds(eng::ui::CanvasGroup* group) override { Ui().DisableInterableForSeconds(group); }
  void ButtonShowShop(int tab) override { Ui().ButtonShowShop(tab); }
  void ButtonShowFriendList() override { Ui().ButtonShowFriendList(); }
  void ButtonShowHome() override { Ui().ButtonShowHome(); }
  void ButtonShowCarList(int filter) override { Ui().ButtonShowCarList(filter); }
  void ButtonCreateMatch() override { Ui().ButtonCreateMatch(); }
  void CollectTrophyBoxes() override {
    // The home screen may be absent even while the shell is up; the request is then dropped.
    if (MainMenu* home = MainMenu::_mainMenu.get()) home->CollectTrophyBoxes();
  }
  std::string LanguageCode() const override { return *SettingProfile::languageCode; }

 private:
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

}  // namespace

void RegisterTasksMenuLink() { TasksMenu::Provide<UIcontrolTasksMenu>(); }
