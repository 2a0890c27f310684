#pragma once
// The team lobby. Binds `instance` while it lives; the lobby flow fills it in.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Matches : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Matches>> instance;

  int listCarsSent = 0;
  int readySent = 0;
  int leftRoom = 0;
  std::string teamFriendsList;
  std::string invitedUid;

  void Awake() override { instance = this; }
  void ListCarsSent() { ++listCarsSent; }
  void ReadySent() { ++readySent; }
  void LeftRoom() { ++leftRoom; }
  void DecodeTeamFriendsList(const std::string& text) { teamFriendsList = text; }
  void InviteFinished(const std::string& uId) { invitedUid = uId; }
};
