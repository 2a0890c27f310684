#pragma once
// The list of team rooms the user was invited to, and its rows. The list
// binds `instance` once it first becomes active; each invitation of a room
// is one row with the inviter's name, avatar and room number, and accept
// and deny buttons. Accepting hands the room to the launcher.
#include <string>
#include <vector>

#include "data/records/match_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class InvitedRoomsList : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<InvitedRoomsList>> instance;

  // The room of the invitation accepted last; -1 for none.
  int roomID = -1;
  // Scene-supplied: the rows' parent, the row template and the menu object
  // kept hidden while the list shows.
  eng::Ref<eng::GameObject> itemsListParent, listCar;
  eng::Template itemInvitedRoomPrefab;
  std::vector<RovarkGenericInfor::InvitedRoomInfor> listInvitedRooms;

  void Awake() override;
  void Update() override;
  // One invitation (a JSON object) becomes a row, once per room.
  void DecodeInvitedRoomsList(const std::string& jsonString);
  void AddInvitedRoomNode(const RovarkGenericInfor::InvitedRoomInfor& room);
  // Removes the row of `room` and its record.
  void RemoveInvitedRoomNode(eng::GameObject& row, const RovarkGenericInfor::InvitedRoomInfor& room);
  void DestroyAllChildren();
  // Empties the list and hides it; the menu's car rack shows again.
  void Close();
  // Whether the rows take presses (not while an accepted join runs).
  void SetInteractable(bool interactable);
};

class InvitedItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> userName, roomID;
  eng::Ref<eng::ui::Image> imgAvatar;
  RovarkGenericInfor::InvitedRoomInfor invitedRoom;

  void InitItemsInfor(const RovarkGenericInfor::InvitedRoomInfor& room);
  // The launcher joins the row's room; the list goes inert and loses the row.
  void OnAccepted();
  // The row goes and the whole list closes.
  void OnDinied();
  void ButtonPress();
};
