/*
 * Turns pushed invitations into rows and follows an accepted one until the join reply comes.
 * DecodeInvitedRoomsList parses an invitation, drops a room already listed and keeps the record
 * and its row together. Accepting a row asks the launcher to join, stores the room in the list's
 * roomID and makes the list inert; the handlers set up in Awake then either offer that room to
 * JoinedTeamRoom or close the list. Denying a row closes the list at once.
 */
#include "match/lobby/invited_rooms_list.hpp"

#include "common/screen_widgets.hpp"

#include <algorithm>

#include "common/string_trim.hpp"
#include "data/json_reader.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "match/launcher_menu.hpp"
#include "match/lobby/joined_team_room.hpp"
#include "match/lobby_launcher.hpp"
#include "net/messages/sc_match.hpp"
#include "net/reactions.hpp"

using RovarkGenericInfor::InvitedRoomInfor;

void InvitedRoomsList::Awake() {
  roomID = -1;
  instance = this;
  // Rows placed in the scene go first, so the rows shown match the records, which start empty.
  DestroyAllChildren();
  // A refused entry closes the shown list.
  OSNet::Reactions<OSNet::SCTeamJoinRoom>::Subscribe(*this, [](InvitedRoomsList& self, OSNet::SCTeamJoinRoom& m) {
    if (m.status != 1 && self.gameObject().activeInHierarchy()) self.Close();
  });
  // A join of an invitation accepted on the shown list enters its room; the
  // list goes.
  OSNet::Reactions<OSNet::SCTeamJoinRoom>::Subscribe(
      *this,
      [](InvitedRoomsList& self, OSNet::SCTeamJoinRoom& m) {
        // The reply is taken only while the list shows and an accepted room is pending; otherwise
        // the join came from elsewhere, such as a typed number. Setting roomID back to -1
        // afterwards keeps a later join reply from offering this room again.
        if (m.status != 1 || !self.gameObject().activeInHierarchy() || self.roomID == -1) return;
        self.gameObject().SetActive(false);
        JoinedTeamRoom::Offer(self.roomID);
        self.roomID = -1;
      },
      JoinedTeamRoom::kInvitation);
}

void InvitedRoomsList::Update() {
  // Checked on each update, so the object is hidden again even if other code shows it while the
  // list is up.
  if (eng::GameObject* rack = listCar.get(); rack && rack->activeSelf()) rack->SetActive(false);
}

void InvitedRoomsList::DecodeInvitedRoomsList(const std::string& jsonString) {
  const std::string trimmed = text::Trim(jsonString);
  if (trimmed.empty() || trimmed == "null") return;
  const jr::Tree tree = jr::Parse(std::string_view(trimmed));
  if (!tree || jr::Count(*tree) == 0) {
    eng::Log::Info("invitations: a text with no invitation");
    return;
  }
  // An accepted invitation leaves the list inert, and the next readable one makes it usable again.
  // This runs before the duplicate check, so an invitation to a room already listed does it too.
  SetInteractable(true);
  InvitedRoomInfor room;
  room.uId = jr::Int(*tree, "uId");
  room.roomId = jr::Int(*tree, "roomId");
  room.userName = jr::Str(*tree, "userName");
  room.regionCode = jr::Str(*tree, "region");
  room.avatarUrl = jr::Str(*tree, "avatarUrl");
  const bool listed = std::any_of(listInvitedRooms.begin(), listInvitedRooms.end(),
                                  [&](const InvitedRoomInfor& r) { return r.roomId == room.roomId; });
  if (listed) return;  // one row per room
  listInvitedRooms.push_back(room);
  AddInvitedRoomNode(room);
}

void InvitedRoomsList::AddInvitedRoomNode(const InvitedRoomInfor& room) {
  eng::GameObject* parent = itemsListParent.get();
  if (!parent) return;
  eng::GameObject* row =
      itemInvitedRoomPrefab ? world().Instantiate(itemInvitedRoomPrefab, &parent->transform()) : nullptr;
  if (!row) {
    eng::Log::Warning("invitations: no row template");
    return;
  }
  row->transform().SetLocalScale({1, 1, 1});
  eng::Vector3 position = row->transform().localPosition();
  position.z = 0;
  row->transform().SetLocalPosition(position);
  if (auto* item = row->GetComponent<InvitedItem>()) item->InitItemsInfor(room);
}

void InvitedRoomsList::RemoveInvitedRoomNode(eng::GameObject& row, const InvitedRoomInfor& room) {
  auto it = std::find_if(listInvitedRooms.begin(), listInvitedRooms.end(),
                         [&](const InvitedRoomInfor& r) { return r.roomId == room.roomId; });
  if (it != listInvitedRooms.end()) listInvitedRooms.erase(it);
  // The row leaves its parent before it is destroyed, so the parent no longer counts it as a child
  // whenever the destruction takes effect. The record is looked up by roomId, which is unique in
  // the list.
  row.transform().SetParent(nullptr, false);
  world().Destroy(&row);
}

void InvitedRoomsList::DestroyAllChildren() { screen::Clear(itemsListParent.get()); }

void InvitedRoomsList::Close() {
  LauncherMenu* menu = LauncherMenu::Current();
  if (menu) menu->ClickButton();
  DestroyAllChildren();
  // Records are cleared together with the rows; a record left behind would make the duplicate
  // check drop a new invitation to the same room.
  listInvitedRooms.clear();
  gameObject().SetActive(false);
  if (menu) {
    menu->ShowListPlayersObjects();
    if (!menu->MenuControllerActive()) menu->ButtonBackClicked();
  }
}

void InvitedRoomsList::SetInteractable(bool interactable) {
  if (auto* group = GetComponent<eng::ui::CanvasGroup>()) {
    group->interactable = interactable;
    group->blocksRaycasts = interactable;
  }
}

void InvitedItem::InitItemsInfor(const InvitedRoomInfor& room) {
  invitedRoom = room;
  screen::ShowText(userName, rec::TextString(room.userName));
  screen::ShowText(roomID, std::to_string(room.roomId));
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->SetAvatarImg(rec::TextString(room.avatarUrl), imgAvatar);
}

void InvitedItem::ButtonPress() {
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->ClickButton();
}

// The join is requested even when no list is bound; the list only has to remember the room for the
// reply. The row is removed last, because its own record supplies the values used before that.
void InvitedItem::OnAccepted() {
  ButtonPress();
  InvitedRoomsList* list = InvitedRoomsList::instance.get();
  if (LobbyLauncher* launcher = LobbyLauncher::Current())
    launcher->InviteAccepted(invitedRoom.roomId, rec::TextString(invitedRoom.regionCode));
  else
    eng::Log::Warning("invitation: the menu has no launcher");
  if (!list) return;
  list->roomID = invitedRoom.roomId;
  list->SetInteractable(false);
  list->RemoveInvitedRoomNode(gameObject(), invitedRoom);
}

void InvitedItem::OnDinied() {
  InvitedRoomsList* list = InvitedRoomsList::instance.get();
  if (!list) return;
  // Works on a copy, since the row that owns the record is destroyed by the next call.
  const InvitedRoomInfor room = invitedRoom;
  list->RemoveInvitedRoomNode(gameObject(), room);
  list->Close();
}
