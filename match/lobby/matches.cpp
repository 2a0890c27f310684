// The team lobby's room: entering, the room-status pushes, lock-in, ready
// and search, leaving, being kicked out and the settings detour.
#include "match/lobby/matches.hpp"

#include <algorithm>
#include <stdexcept>

#include "common/prefs_keys.hpp"
#include "common/string_trim.hpp"
#include "data/json_reader.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/number_parse.hpp"
#include "engine/ui/canvas.hpp"
#include "match/launcher_menu.hpp"
#include "match/lobby/lobby_sounds.hpp"
#include "match/lobby/lobby_team.hpp"
#include "match/lobby_launcher.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/sc_match.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

using RovarkGenericInfor::UserTeamStatusInfor;

namespace {

constexpr int kLobbyMenuIndex = 7;

// The car-list text of the choice ("[3,7]"); empty with no connection object.
std::string SelectedCarsText() {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net ? net->strCarsSletected : std::string();
}

// True while the stored active menu is the lobby. Text that is not a number counts as 0, which
// means not restoring.
bool Restoring() {
  return eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::activeMenu, "0")).value_or(0) == kLobbyMenuIndex;
}

// Entry k belongs to child k, and a child without a LobbyTeam gives a null entry. Keeping those
// nulls preserves the positions, so callers must check each pointer.
std::vector<LobbyTeam*> MemberRows(eng::GameObject* slots) {
  std::vector<LobbyTeam*> rows;
  if (!slots) return rows;
  eng::Transform& at = slots->transform();
  for (int k = 0; k < at.childCount(); ++k) rows.push_back(at.GetChild(k)->gameObject().GetComponent<LobbyTeam>());
  return rows;
}

}  // namespace

// Binds the lobby and routes server replies; those with a status other than 1 change nothing here.
// A member's ready reply and the owner's search reply both end in ReadySent. Being kicked out goes
// straight to LeftRoom, so no leave request is sent.
void Matches::Awake() {
  instance = this;
  using namespace OSNet;
  Reactions<SCTeamSelectCar>::Subscribe(*this, [](Matches& self, SCTeamSelectCar& m) {
    if (m.status == 1) self.ListCarsSent();
  });
  Reactions<SCTeamReady>::Subscribe(*this, [](Matches& self, SCTeamReady& m) {
    if (m.status == 1) self.ReadySent();
  });
  Reactions<SCTeamFindBattle>::Subscribe(*this, [](Matches& self, SCTeamFindBattle& m) {
    if (m.status == 1) self.ReadySent();
  });
  Reactions<SCTeamKickedOut>::Subscribe(*this, [](Matches& self, SCTeamKickedOut& m) {
    if (m.status == 1) self.LeftRoom();
  });
  Reactions<SCTeamFriendList>::Subscribe(*this, [](Matches& self, SCTeamFriendList& m) {
    if (m.status == 1 && m.friendList) self.DecodeTeamFriendsList(*m.friendList);
  });
  Reactions<SCInvitePlay>::Subscribe(*this, [](Matches& self, SCInvitePlay& m) {
    if (m.status == 1) self.InviteFinished(rec::TextString(m.uId));
  });
}

void Matches::OnEnable() {
  // When the lobby is being restored, its room and car choice have to survive the showing; any
  // other showing starts without them.
  if (Restoring()) return;
  roomID = -1;
  listCarsSelected.clear();
}

// The member rows empty themselves as they are hidden.
void Matches::OnDisable() {
  StopCoroutine(outOfDura_);
  screen::Show(outOfDuraPanel, false);
}

// The button is found as the parent of its "go" label, so moving that label in the scene breaks
// the lookup. Callers must handle null.
eng::ui::Button* Matches::BattleButton() const {
  eng::GameObject* label = textButtonGo.get();
  eng::Transform* parent = label ? label->transform().parent() : nullptr;
  return parent ? parent->gameObject().GetComponent<eng::ui::Button>() : nullptr;
}

void Matches::SetBattleButton(bool usable) {
  if (eng::ui::Button* button = BattleButton()) button->SetInteractable(usable);
  if (eng::ui::Image* image = imgBattle.get()) image->color = usable ? colorReady : colorNotReady;
}

void Matches::SetText_PlayButton_Master(bool isMasterOfRoom, int roomId) {
  isMaster = isMasterOfRoom;
  roomID = roomId;
  screen::ShowText(textRoomId, std::to_string(roomId));
  OSNet::CSTeamFriendList{*NetwowkData::uid, roomID}.Send();
  // MatchInit sets the labels up for a guest, so the owner's changes have to come after it. It
  // also empties the car choice, and the owner's row below draws whatever the list holds once it
  // returns.
  MatchInit();
  if (!isMaster) {
    screen::Show(btnLockIn, false);
    return;
  }
  screen::Show(btnLockIn, true);
  screen::Show(textButtonReady, false);
  screen::Show(textButtonWaiting, false);
  screen::Show(textButtonGo, true);
  const std::vector<LobbyTeam*> rows = MemberRows(tfListPlayers.get());
  if (!rows.empty() && rows.front()) rows.front()->SetRoomMaster(listCarsSelected);
}

// Undoes what an earlier match left behind: ReadySent makes the whole panel inert, and both
// conditions for the owner's battle button must be earned again.
void Matches::MatchInit() {
  listCarsSelected.clear();
  isAllReady = false;
  isCarsSelected = false;
  screen::Show(textButtonReady, true);
  screen::Show(textButtonGo, false);
  screen::Show(textButtonWaiting, false);
  if (eng::ui::Button* button = BattleButton()) button->SetInteractable(false);
  if (auto* group = GetComponent<eng::ui::CanvasGroup>()) {
    group->interactable = true;
    group->blocksRaycasts = true;
  }
  GenerateUserCarsSprites();
}

void Matches::UpdateRoomStatus(const std::string& jsonString) {
  const std::string trimmed = text::Trim(jsonString);
  if (trimmed.empty() || trimmed == "null") return;
  const jr::Tree tree = jr::Parse(std::string_view(trimmed));
  const jr::List elements = tree ? jr::Elements(*tree) : jr::List{};
  if (elements.empty()) {
    eng::Log::Info("room status: no member in the text; rows unchanged");
    return;
  }
  // Members are collected in a local list and moved into listUsersStatus only after the whole text
  // has been read, so a bad car list leaves both the stored members and the rows untouched.
  std::vector<UserTeamStatusInfor> members;
  int readyCount = 0;
  try {
    for (jr::Json element : elements) {
      const jr::Json cars = jr::Get(element, "carList");
      UserTeamStatusInfor entry(jr::Str(element, "uid"), jr::Str(element, "userName"), jr::Int(element, "status"),
                                jr::Str(element, "avatarUrl"), jr::Flag(element, "isOwner"),
                                rec::Text(jr::IsNull(cars) ? std::string() : jr::Dump(cars)));
      if (entry.status == 1) ++readyCount;
      // The owner is moved to the front and the others keep their order: A, B (owner), C becomes
      // B, A, C. The first row is therefore the owner's, which SetText_PlayButton_Master also
      // relies on.
      if (entry.isMaster)
        members.insert(members.begin(), std::move(entry));
      else
        members.push_back(std::move(entry));
    }
  } catch (const std::invalid_argument& e) {
    eng::Log::Warning(std::string("room status: a member's car list is not a list of ids; rows unchanged: ") +
                      e.what());
    return;
  }
  listUsersStatus = std::move(members);
  const std::vector<LobbyTeam*> rows = MemberRows(tfListPlayers.get());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    LobbyTeam* row = rows[k];
    if (!row) continue;
    // Rows past the last member are emptied, which clears those of members who left. Members past
    // the last row are not drawn but still count for readiness.
    if (k >= listUsersStatus.size()) {
      row->SetNoData();
      continue;
    }
    UserTeamStatusInfor& entry = listUsersStatus[k];
    const bool isOwn = rec::TextString(entry.uid) == *NetwowkData::uid;
    const bool noCars = !entry.carsList || entry.carsList->empty();
    if (isOwn && isMaster && noCars) continue;  // keeps the owner's own drawing
    // A guest whose record has no cars yet sees the local choice instead; it is written into the
    // stored member too.
    if (isOwn && noCars) entry.carsList = listCarsSelected;
    row->InitData(entry, isMaster, isOwn);
  }
  if (!isMaster) return;
  // The owner starts the search instead of reporting ready, so everyone is ready when one member
  // is missing from the count: 3 members with 2 ready pass, 3 with 1 do not. An owner alone passes
  // with 1 and 0.
  if (elements.size() == static_cast<std::size_t>(readyCount) + 1) {
    isAllReady = true;
    // The button needs both an all-ready room and the owner's confirmed cars, which may come in
    // either order. ListCarsSent checks the same pair from the other side.
    if (isCarsSelected) SetBattleButton(true);
  } else {
    // A member is not ready: the search waits for the next all-ready status.
    isAllReady = false;
    SetBattleButton(false);
  }
}

void Matches::ResetPanelLobby() {
  for (LobbyTeam* row : MemberRows(tfListPlayers.get()))
    if (row) row->SetNoData();
}

// Stores the room and the owner flag in the preferences for the time the settings are open;
// HideSettingProfile reads them back, with no room and not owner as defaults.
void Matches::ShowSettingProfile() {
  eng::PlayerPrefs::SetInt(kRoomIdKey, roomID);
  eng::PlayerPrefs::SetInt(kIsMasterKey, isMaster ? 1 : 0);
  eng::PlayerPrefs::Save();
}

void Matches::HideSettingProfile() {
  roomID = eng::PlayerPrefs::GetInt(kRoomIdKey, -1);
  isMaster = eng::PlayerPrefs::GetInt(kIsMasterKey, 0) == 1;
}

void Matches::ButtonSelectCarsClicked() {
  const std::string cars = SelectedCarsText();
  // Both checks are needed: an empty choice is stored as "[]", which is not an empty text, and the
  // text is empty when there is no connection object.
  if (listCarsSelected.empty() || cars.empty()) return;
  SaveListCarSelected(listCarsSelected);
  OSNet::CSTeamSelectCar{*NetwowkData::uid, roomID, cars}.Send();
}

void Matches::ListCarsSent() {
  screen::Show(btnLockIn, false);
  if (!isMaster) return;
  isCarsSelected = true;
  if (isAllReady) SetBattleButton(true);
}

void Matches::ButtonReadyClicked() {
  const std::string cars = SelectedCarsText();
  if (cars.empty() || roomID == -1) return;
  // The wait is started with 10 on the request and again with 20 once the server confirms it in
  // ReadySent.
  if (LobbyLauncher* launcher = LobbyLauncher::Current()) launcher->WaitStartingGame(10);
  if (!isMaster) {
    SaveListCarSelected(listCarsSelected);
    OSNet::CSTeamReady{*NetwowkData::uid, roomID, cars}.Send();
    return;
  }
  // The owner's request carries no cars, since his battle button becomes usable only after the
  // server has confirmed them. The button is disabled right away so that a second press does not
  // send another search.
  OSNet::CSTeamFindBattle{*NetwowkData::uid, roomID}.Send();
  if (eng::ui::Button* button = BattleButton()) button->SetInteractable(false);
  LobbySounds::RegisteredOrEmpty().ButtonPlaySoundOn();
}

void Matches::ReadySent() {
  if (LobbyLauncher* launcher = LobbyLauncher::Current()) launcher->WaitStartingGame(20);
  screen::Show(textButtonReady, false);
  screen::Show(textButtonGo, false);
  screen::Show(textButtonWaiting, true);
  if (eng::ui::Button* button = BattleButton()) button->SetInteractable(false);
  // The panel stops reacting but still catches presses, so they do not reach what lies behind it.
  // MatchInit makes it usable again.
  if (auto* group = GetComponent<eng::ui::CanvasGroup>()) {
    group->interactable = false;
    group->blocksRaycasts = true;
  }
}

// The request has to go out before LeftRoom, which sets roomID to -1. An owner who leaves ends the
// room for everybody, while a guest only takes himself out.
void Matches::LeaveRoom() {
  screen::ShowText(txtSelectCar, "");
  if (isMaster)
    OSNet::CSTeamDestroyRoom{*NetwowkData::uid, roomID}.Send();
  else
    OSNet::CSTeamLeaveRoom{*NetwowkData::uid, roomID}.Send();
  LeftRoom();
}

void Matches::LeftRoom() {
  roomID = -1;
  if (LauncherMenu* menu = LauncherMenu::Current())
    menu->ButtonShowHome();
  else
    gameObject().SetActive(false);
}

// Does nothing without a room. Once the launcher has joined a battle, only that is cancelled and
// the room number is kept; otherwise, also with no launcher, the room is left.
void Matches::ClearRoom() {
  if (roomID < 0) return;
  const LobbyLauncher* launcher = LobbyLauncher::Current();
  if (launcher && launcher->IsJoinedBattle())
    OSNet::CSTeamDisBattle{*NetwowkData::uid}.Send();
  else
    LeaveRoom();
}

// Keeps the list and the text sent to the server in step: 3 and 7 give "[3,7]", no cars give "[]".
// Without a connection object only the list changes, and the select and ready requests then stop
// at their empty-text check.
void Matches::SetCarsSelected(std::vector<int> cars) {
  listCarsSelected = std::move(cars);
  if (NetwowkData* net = NetwowkData::instance_.get()) {
    std::string text = "[";
    for (std::size_t i = 0; i < listCarsSelected.size(); ++i)
      text += (i ? "," : "") + std::to_string(listCarsSelected[i]);
    net->strCarsSletected = text + "]";
  }
}
