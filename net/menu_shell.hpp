#pragma once
// What the connection manager and the menu store ask of the menu shell and of
// its settings screen. The menu implements both and registers them at
// composition; `Current()` is null while the screen is not up.
#include <memory>
#include <string>
#include <string_view>

#include "common/view_link.hpp"
#include "data/records/account_records.hpp"
#include "data/records/car_records.hpp"

class MenuShell : public ViewLink<MenuShell> {
 public:
  virtual ~MenuShell() = default;
  virtual bool Up() const = 0;

  // Decodes the car catalogue file; false when it could not be read or is
  // not a catalogue (the store then keeps what it held).
  virtual bool LoadingGenericCarsProfiles(const std::string& path) = 0;
  virtual void ActiveMainMenu() = 0;
  // Fills the user display from the signed-in user and sends the
  // start-of-menu requests.
  virtual void InitInfor() {}
  // Replaces the home screen's chest slots by those of a JSON slot list.
  virtual void HomeChestSlots(const std::string& /*jsonString*/) {}
  virtual void ButtonShowHome() = 0;
  virtual void ShowLoadingDataPanel(bool isShow) = 0;
  virtual void ShowNotify(std::string_view text) = 0;
  virtual void ServerMaintaince() = 0;
  virtual void ServerDisconnected(bool isDisconnected) = 0;
  virtual void LoggedOut() = 0;
  virtual void UpdateUserData(const std::string& userName, const std::shared_ptr<GameData>& gameData) = 0;
  virtual std::string UserName() const = 0;
  // The menu's click sound.
  virtual void ClickButton() = 0;

  virtual void SetupMissionNoti() = 0;
  virtual void ShowDailyLogin() = 0;
  virtual void showDailyReward() = 0;
  // The daily-reward popup closed: the home opens the chests received, one by
  // one, then the daily-login panel again.
  virtual void collectDailyBoxes() {}
  virtual void SetupTrophyNotification() = 0;
  virtual void SetupGarageNoti(int count) = 0;
  virtual void Wait4RepairingCars() = 0;
  virtual int getmenuIndex() const = 0;
  virtual void ShowShortCarInfo(const RovarkGenericInfor::CarUserDetail& car) = 0;
  virtual void SetupAutoBattleNoti(float maxSecondAuto, double elapsedSeconds) = 0;
  virtual void ShowLevelUp(int levelPrevious, int levelCurrent, int autoBattleCarSlotPrevious,
                           int autoBattleCarSlotCurrent, int maxLevelCarPrevious, int maxLevelCarCurrent,
                           int coinPrevious, int coinCurrent, int expPrevious, int expCurrent, int carPrevious,
                           int carCurrent, int coinTime, int expTime, int carTime) = 0;
};

class SettingsPanel : public ViewLink<SettingsPanel> {
 public:
  virtual ~SettingsPanel() = default;
  virtual bool Up() const = 0;

  virtual void InitGoogleLoginInfor() = 0;
  virtual void SetFacebookConnected(bool connected) = 0;
  virtual void GetTasksListByLanguageChange() = 0;
};
