#pragma once
// The list of team rooms the user was invited to. Binds `instance` while it
// lives; the invitation flow fills it in.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class InvitedRoomsList : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<InvitedRoomsList>> instance;

  // The room of the invitation being answered.
  int roomID = -1;

  // The invitations last received, as JSON text.
  std::string inviteList;

  void Awake() override { instance = this; }
  // Takes the received invitations (the invitation flow adds their rows).
  void DecodeInvitedRoomsList(const std::string& jsonString) { inviteList = jsonString; }
  void Close() { gameObject().SetActive(false); }
};
