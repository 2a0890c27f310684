#pragma once
// The menu shell of the "Menu" scene: its panels, the top bar and the fill of
// the menu with the logged-in user's data. Binds `_uiControl` while it lives.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/account_records.hpp"
#include "data/records/car_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class UIcontrol : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UIcontrol>> _uiControl;

  // The menu's main canvas and the top bar's texts.
  bool canvasMainMenu = false;
  std::string txtUserName, txtUserCoins, txtUserGems;

  void Awake() override { _uiControl = this; }

  // Fills the menu with the user's data and sends the menu's start burst.
  void InitInfor(const std::string& userName, const std::string& avatarUrl, const std::shared_ptr<GameData>& gameData);
  // Decodes the car catalogue file at `path` into the store, then fills the
  // menu (unless the tutorial is at its early steps).
  void LoadingGenericCarsProfiles(const std::string& path);
  // Decodes the shipped car descriptions of the current language.
  void LoadingGenericCarsDescription();
  float GameVersion = 1;  // the catalogue file's version
  void ActiveMainMenu();
  void ButtonShowHome();
  void ShowLoadingDataPanel(bool isShow);
  void ShowNotify(std::string_view text);
  void ShowReconnectedStatus();
  void ServerMaintaince();
  void ServerDisconnected(bool isDisconnected);
  void ShowConfirmPanel();
  void LogginOverConfirm(bool isAgree);
  void LoggedOut();

  // What the panels show (read by tests and the event log).
  bool maintenancePanel = false;
  bool disconnectedPanel = false;
  bool confirmPanel = false;
  bool loggedOutPanel = false;
  bool loadingDataPanel = false;
  bool homeShown = false;
  bool reconnectedStatus = false;
  bool carModelsShown = true;
  std::string lastNotify;
  int carProfilesLoaded = 0;  // successful catalogue decodes
  int initInforCalls = 0;

  // Server replies' entry points (the menu flow fills them in).
  // The chest reward display returns to the home screen (0) or the shop (1).
  int iShowBonus = 0;
  // The record becomes the stored wallet; the top bar shows the name and the
  // 64-bit coin and gem counts.
  void UpdateUserData(const std::string& userName, const std::shared_ptr<GameData>& gameData);
  // The top bar's user name, trimmed.
  std::string UserName() const;
  void EnableMenu() { carModelsShown = true; }
  void ShowMainLobbyPanel(bool isMaster, int roomId) {
    lobbyShown = true;
    lobbyIsMaster = isMaster;
    lobbyRoomId = roomId;
  }
  void UpdateTeamModeRoom(const std::string& players) { teamRoomPlayers = players; }
  void ShowInvitedRooms(const std::string& inviteList) { invitedRooms = inviteList; }
  void SetupClaimable4TrophyNoti(bool canReward) { trophyBadge = canReward; }
  void ShowPlayerObject(int carId) { shownCarId = carId; }
  bool lobbyShown = false;
  bool lobbyIsMaster = false;
  int lobbyRoomId = -1;
  std::string teamRoomPlayers;
  std::string invitedRooms;
  bool trophyBadge = false;
  int shownCarId = 0;


  // Entries used by the menu store (the menu flow fills them in).
  // Shows the mission badge with the sum of the store's claimable counters.
  void SetupMissionNoti();
  void ShowDailyLogin() { ++dailyLoginShown; }
  void showDailyReward() { ++dailyRewardShown; }
  void SetupTrophyNotification() { ++trophyNotificationSetups; }
  void SetupGarageNoti(int count) { garageBadge = count; }
  void Wait4RepairingCars() { ++repairWaits; }
  // The current screen of the menu; 0 is the home screen.
  int getmenuIndex() const { return menuIndex; }
  void ShowShortCarInfo(const RovarkGenericInfor::CarUserDetail& car) { shortCarInfo = car.car_id; }
  void SetupAutoBattleNoti(float maxSecondAuto, double elapsedSeconds) {
    autoBattleMax = maxSecondAuto;
    autoBattleElapsed = elapsedSeconds;
    ++autoBattleSetups;
  }
  void ShowLevelUp(int levelPrevious, int levelCurrent, int autoBattleCarSlotPrevious, int autoBattleCarSlotCurrent,
                   int maxLevelCarPrevious, int maxLevelCarCurrent, int coinPrevious, int coinCurrent,
                   int expPrevious, int expCurrent, int carPrevious, int carCurrent, int coinTime, int expTime,
                   int carTime) {
    levelUp = {levelPrevious, levelCurrent, autoBattleCarSlotPrevious, autoBattleCarSlotCurrent,
               maxLevelCarPrevious, maxLevelCarCurrent, coinPrevious, coinCurrent, expPrevious, expCurrent,
               carPrevious, carCurrent, coinTime, expTime, carTime};
  }
  int menuIndex = 0;
  int missionBadge = 0;
  bool missionBadgeShown = false;
  int dailyLoginShown = 0;
  int dailyRewardShown = 0;
  int trophyNotificationSetups = 0;
  int garageBadge = 0;
  int repairWaits = 0;
  int shortCarInfo = -1;  // car id of the shown summary, -1 for none
  float autoBattleMax = 0;
  double autoBattleElapsed = 0;
  int autoBattleSetups = 0;
  std::vector<int> levelUp;  // the 15 values of the last level-up popup

 private:
  void Panel(const char* name, bool& flag, bool shown);
};
