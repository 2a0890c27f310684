#pragma once
// The team lobby: the room number, the member rows, the user's car choice
// (up to five cars), the friends to invite, and the short protocol that ends
// in a battle search. Members declare themselves ready with their car list;
// the owner locks in his list and, once everybody else is ready, starts the
// search. Binds `instance` and takes its replies while it lives; the game
// server decides membership and readiness.
#include <string>
#include <vector>

#include "common/screen_widgets.hpp"
#include "data/records/car_records.hpp"
#include "data/records/match_records.hpp"
#include "data/records/progression_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class AutoBonusCarSelect;

class Matches : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Matches>> instance;
  // Where the lobby keeps its room while the profile covers it.
  static constexpr const char* kRoomIdKey = "TeamModeRoomID";
  static constexpr const char* kIsMasterKey = "TeamModeIsMaster";
  // The remembered car choice, "3,7,12".
  static constexpr const char* kOldCarsKey = "ListOldCars";
  static constexpr std::size_t kMaxCars = 5;
  static constexpr int kCarsPerRow = 4;

  // Scene-supplied: the battle button's picture and its three labels (the
  // button is on their parent), the containers and templates of the friend
  // and car rows, the owner's lock-in button, the car counter, the member
  // slots (owner first), the invite panel, the out-of-durability notice and
  // the room number.
  eng::Ref<eng::ui::Image> imgBattle;
  eng::Ref<eng::GameObject> textButtonGo, textButtonReady, textButtonWaiting;
  eng::Ref<eng::GameObject> itemsFriendsListParent, itemsCarsListParent;
  eng::Template itemFriendPrefab, itemCarsRowPrefab;
  eng::Ref<eng::GameObject> btnLockIn;
  eng::Ref<eng::ui::Text> txtSelectCar;
  eng::Ref<eng::GameObject> tfListPlayers;
  eng::Ref<eng::GameObject> panelFriend, outOfDuraPanel;
  eng::Ref<eng::ui::Text> textRoomId;
  eng::Color colorReady = eng::Color::white();
  eng::Color colorNotReady{1, 1, 1, 80.0f / 255.0f};

  std::vector<RovarkGenericInfor::UserTeamInfor> listFriends;
  bool hasFriendsList = false;  // a friend list was decoded
  std::vector<RovarkGenericInfor::UserTeamStatusInfor> listUsersStatus;
  std::vector<RovarkGenericInfor::CarUserDetail> listReparingCars, listBrokenCars, listUnSelectedCars, listSelectedCars;
  bool isAllReady = false;
  bool isCarsSelected = false;
  bool isMaster = false;
  // The user's selected cars, in selection order (the launcher reads them).
  std::vector<int> listCarsSelected;
  std::vector<int> listOldCar;
  int roomID = -1;

  // Binds `instance` and subscribes to the lobby's replies.
  void Awake() override;
  // Outside a restore (stored menu index 7) the lobby starts with no room.
  void OnEnable() override;
  // Hiding the lobby empties the member rows and hides the notice.
  void OnDisable() override;

  // Entering room `roomId` as its owner or as a member.
  void SetText_PlayButton_Master(bool isMasterOfRoom, int roomId);
  void MatchInit();
  // A room-status push: the member rows and the owner's battle button.
  void UpdateRoomStatus(const std::string& jsonString);
  void ResetPanelLobby();
  // The profile opens over the lobby: the lobby stores its room id and master
  // flag for its return; back from it they are read again.
  void ShowSettingProfile();
  void HideSettingProfile();

  // The owner's lock-in button; its acceptance.
  void ButtonSelectCarsClicked();
  void ListCarsSent();
  // The battle button: a member's ready, the owner's search; their acceptance.
  void ButtonReadyClicked();
  void ReadySent();
  // Leaves the room (the owner closes it) and goes home.
  void LeaveRoom();
  // Back home: the user left or was kicked out.
  void LeftRoom();
  // The cars taken into the battle, in selection order (the selection text
  // the match's car choice reads follows it).
  void SetCarsSelected(std::vector<int> cars);
  // The start watchdog ran out: a battle entered from this menu is given up
  // on the game server, otherwise the lobby is left.
  void ClearRoom();
  void EnableLobbyListPlayers(bool /*isEnable*/) {}

  // The car list (groups, rows, the remembered choice).
  void GenerateUserCarsSprites();
  void CarSelected();
  void ReLoadCarList();
  void CollectingSelectedCars();
  void SetSelectedTextCar();
  static void SaveListCarSelected(const std::vector<int>& cars);
  void EnableOutOfDuraPopup();

  // The friends to invite.
  void ButtonRefreshClicked();
  void DecodeTeamFriendsList(const std::string& jsonText);
  void BindFriendsList(const std::vector<RovarkGenericInfor::UserTeamInfor>& list);
  void InviteFinished(const std::string& uId);
  void ShowFriendsList(bool isShow);
  void ButtonOpenFriends() { ShowFriendsList(true); }
  void ButtonCloseFriends() { ShowFriendsList(false); }

 private:
  eng::ui::Button* BattleButton() const;
  void SetBattleButton(bool usable);
  void SetCounterText(std::size_t n);
  std::vector<int> GetOldCar(const std::vector<RovarkGenericInfor::CarUserDetail>& cars) const;
  std::vector<RovarkGenericInfor::CarUserDetail> SortCarList(std::vector<RovarkGenericInfor::CarUserDetail> cars);
  void BuildRows(const std::vector<RovarkGenericInfor::CarUserDetail>& ordered, bool seedSelection);
  bool checkSelectedCarId(int carId) const;
  void SetCarFromLocal(AutoBonusCarSelect& item, int carId);
  eng::Routine IEOutOfDura();
  eng::RoutineHandle outOfDura_;
};
