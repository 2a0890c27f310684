#pragma once
// The team lobby. Binds `instance` and takes its replies while it lives; the
// lobby flow fills it in.
#include <string>
#include <vector>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"

class Matches : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Matches>> instance;

  // The lobby's last server values, decoded by the lobby flow.
  std::string teamFriendsList;
  std::string invitedUid;
  // The user's selected cars, in selection order.
  std::vector<int> listCarsSelected;
  // The team room the lobby shows, and whether this user created it.
  int roomID = -1;
  bool isMaster = false;
  // The last room status applied: the room's players, as JSON text.
  std::string roomStatus;
  // Where the lobby keeps its room while the profile covers it.
  static constexpr const char* kRoomIdKey = "TeamModeRoomID";
  static constexpr const char* kIsMasterKey = "TeamModeIsMaster";

  // Scene-supplied: the ready button and the mark of a sent ready.
  eng::Ref<eng::GameObject> btnReady, imgReady;

  // Binds `instance` and subscribes to the lobby's replies.
  void Awake() override;
  // The server took the chosen cars (the lobby flow fills in the rest).
  void ListCarsSent() {}
  // The user is ready: the mark replaces the button.
  void ReadySent() {
    screen::Show(btnReady, false);
    screen::Show(imgReady, true);
  }
  // The lobby's ready button: with cars chosen and a room, the owner asks
  // for a battle ("team_findbattle"), a member marks itself ready ("team_ready").
  void ButtonReadyClicked();
  // The cars taken into the battle, in selection order (the selection text
  // the match's car choice reads follows it).
  void SetCarsSelected(std::vector<int> cars);
  // The room is left: the lobby closes.
  void LeftRoom() { gameObject().SetActive(false); }
  void DecodeTeamFriendsList(const std::string& text) { teamFriendsList = text; }
  void InviteFinished(const std::string& uId) { invitedUid = uId; }
  // The battle list of the lobby stays as it is while a battle is entered.
  void EnableLobbyListPlayers(bool /*isEnable*/) {}
  // The start watchdog ran out: a battle entered from this menu is given up
  // on the game server, otherwise the lobby is left.
  void ClearRoom();
  // The lobby of room `roomId` (the lobby flow adds the room label, the
  // room's friend-list request and the master's or member's buttons).
  void SetText_PlayButton_Master(bool isMasterOfRoom, int roomId) {
    isMaster = isMasterOfRoom;
    roomID = roomId;
  }
  // A room status push (the lobby flow adds the member rows it draws).
  void UpdateRoomStatus(const std::string& jsonString) { roomStatus = jsonString; }
  // The profile opens over the lobby: the lobby stores its room id and master
  // flag for its return.
  void ShowSettingProfile() {
    eng::PlayerPrefs::SetInt(kRoomIdKey, roomID);
    eng::PlayerPrefs::SetInt(kIsMasterKey, isMaster ? 1 : 0);
    eng::PlayerPrefs::Save();
  }
  // Back from the profile: the lobby reads its room id and master flag back.
  void HideSettingProfile() {
    roomID = eng::PlayerPrefs::GetInt(kRoomIdKey, -1);
    isMaster = eng::PlayerPrefs::GetInt(kIsMasterKey, 0) == 1;
  }
};
