#pragma once
// The friends screen and its search tab. Each binds its static while it
// lives; the friends flow fills them in.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Friends : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Friends>> instance;

  int requestChecks = 0;
  std::string acceptedFriend;

  void Awake() override { instance = this; }
  void CheckRequestedFriendInListFriend() { ++requestChecks; }
  void AcceptFriendFinish(const std::string& json) { acceptedFriend = json; }

  // Entries used by the menu store.
  void BindFriendsList() { ++bindFriendsList; }
  void ShowRequestedAddFriendStatus(bool isShow) { requestedStatusShown = isShow; }
  int bindFriendsList = 0;
  bool requestedStatusShown = false;
};

class SearchFriends : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<SearchFriends>> instance;

  std::string searched, requestedUid;

  void Awake() override { instance = this; }
  void UpdateSearchedList(const std::string& uid) { requestedUid = uid; }
  void DecodeSearchedUsersList(const std::string& json) { searched = json; }
};
