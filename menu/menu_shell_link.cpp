/*
 * Connects the interfaces MenuShell, MenuSprites and SettingsPanel to the menu's live objects, so
 * that callers can reach the menu without naming its classes. The adapters hold no state: each
 * call reads the static pointer of the shell, the home or the settings screen again, and so
 * follows whichever object is current. Callers ask Up() first, then call; RegisterMenuShellLink
 * installs the adapters and the links of the other menu screens.
 */
#include "menu/menu_shell_link.hpp"

#include "menu/main_menu.hpp"
#include "menu/rank_menu_link.hpp"
#include "menu/setting_profile.hpp"
#include "menu/shop_menu_link.hpp"
#include "menu/social_menu_link.hpp"
#include "menu/tasks_menu_link.hpp"
#include "menu/ui_control.hpp"
#include "net/menu_shell.hpp"
#include "net/netwowk_data.hpp"

namespace {

// Forwards to the menu shell of the current world; called only while `Up()`.
class UIcontrolShell final : public MenuShell {
 public:
  // Tests the same pointer that Ui() dereferences unchecked, so a true answer is what makes the
  // forwarding calls below valid.
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }

  bool LoadingGenericCarsProfiles(const std::string& path) override { return Ui().LoadingGenericCarsProfiles(path); }
  void ClickButton() override { Ui().ClickButton(); }
  void ActiveMainMenu() override { Ui().ActiveMainMenu(); }
  void HomeChestSlots(const std::string& jsonString) override {
    // The home screen has its own pointer, which Up() does not cover. With no home present the
    // slots are dropped, not kept for later.
    if (MainMenu* home = MainMenu::_mainMenu.get()) home->ActiveMainMenu(jsonString);
  }
  void InitInfor() override {
    // The caller passes nothing: name, avatar and game data are read from NetwowkData at this
    // moment, so they have to be stored there before the call.
    Ui().InitInfor(*NetwowkData::userName, *NetwowkData::avatarUrl, *NetwowkData::userGameData);
  }
  void ButtonShowHome() override { Ui().ButtonShowHome(); }
  void ShowLoadingDataPanel(bool isShow) override { Ui().ShowLoadingDataPanel(isShow); }
  void ShowNotify(std::string_view text) override { Ui().ShowNotify(text); }
  void ServerMaintaince() override { Ui().ServerMaintaince(); }
  void ServerDisconnected(bool isDisconnected) override { Ui().ServerDisconnected(isDisconnected); }
  void LoggedOut() override { Ui().LoggedOut(); }
  void UpdateUserData(const std::string& userName, const std::shared_ptr<GameData>& gameData) override {
    Ui().UpdateUserData(userName, gameData);
  }
  std::string UserName() const override { return Ui().UserName(); }

  void SetupMissionNoti() override { Ui().SetupMissionNoti(); }
  void ShowDailyLogin() override { Ui().ShowDailyLogin(); }
  void showDailyReward() override { Ui().showDailyReward(); }
  void collectDailyBoxes() override {
    if (MainMenu* home = MainMenu::_mainMenu.get()) home->collectDailyBoxes();
  }
  void SetupTrophyNotification() override { Ui().SetupTrophyNotification(); }
  void SetupGarageNoti(int count) override { Ui().SetupGarageNoti(count); }
  void Wait4RepairingCars() override { Ui().Wait4RepairingCars(); }
  int getmenuIndex() const override { return Ui().getmenuIndex(); }
  void ShowShortCarInfo(const RovarkGenericInfor::CarUserDetail& car) override { Ui().ShowShortCarInfo(car); }
  void SetupAutoBattleNoti(float maxSecondAuto, double elapsedSeconds) override {
    Ui().SetupAutoBattleNoti(maxSecondAuto, elapsedSeconds);
  }
  void ShowLevelUp(int levelPrevious, int levelCurrent, int autoBattleCarSlotPrevious, int autoBattleCarSlotCurrent,
                   int maxLevelCarPrevious, int maxLevelCarCurrent, int coinPrevious, int coinCurrent, int expPrevious,
                   int expCurrent, int carPrevious, int carCurrent, int coinTime, int expTime, int carTime) override {
    Ui().ShowLevelUp(levelPrevious, levelCurrent, autoBattleCarSlotPrevious, autoBattleCarSlotCurrent,
                     maxLevelCarPrevious, maxLevelCarCurrent, coinPrevious, coinCurrent, expPrevious, expCurrent,
                     carPrevious, carCurrent, coinTime, expTime, carTime);
  }

 private:
  // No null test here: calling this without a shell is undefined behaviour, hence the need for
  // Up() before it.
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

// The menu shell's picture tables for the reward items; read only while `Up()`.
class UIcontrolSprites final : public MenuSprites {
 public:
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }
  // Returns the shell itself seen as its base class, not a copy, so the reference is good only as
  // long as that shell lives.
  const MenuSpriteTables& Tables() const override { return *UIcontrol::_uiControl; }
};

// Forwards to the settings screen of the current world; called only while `Up()`.
class SettingProfilePanel final : public SettingsPanel {
 public:
  bool Up() const override { return SettingProfile::_settingProfile.get() != nullptr; }
  void InitGoogleLoginInfor() override { Screen().InitGoogleLoginInfor(); }
  void SetFacebookConnected(bool connected) override {
    // The interface carries one flag where the screen has two separate operations.
    if (connected)
      Screen().LoggedInFacebook();
    else
      Screen().LoggedOutFacebook();
  }
  void GetTasksListByLanguageChange() override { Screen().GetTasksListByLanguageChange(); }

 private:
  // Same precondition as Ui(), but on the settings screen's pointer: the shell being up says
  // nothing about this one.
  static SettingProfile& Screen() { return *SettingProfile::_settingProfile; }
};

}  // namespace

// Provide is given only the adapter types, so this can run before a shell or settings screen
// exists; until then Up() answers false.
void RegisterMenuShellLink() {
  MenuShell::Provide<UIcontrolShell>();
  SettingsPanel::Provide<SettingProfilePanel>();
  MenuSprites::Provide<UIcontrolSprites>();
  RegisterRankMenuLink();
  RegisterTasksMenuLink();
  RegisterSocialMenuLink();
  RegisterShopMenuLink();
}
