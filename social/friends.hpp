#pragma once
// The friends screen and its search tab. Each binds its static while it
// lives; the friends flow fills them in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Friends : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Friends>> _friends;

  // The accepted friend's record, decoded by the friends flow.
  std::string acceptedFriend;

  // Scene-supplied: the friend list and the mark of waiting requests.
  eng::Ref<eng::GameObject> listFriends, imgRequestedStatus;

  void Awake() override { _friends = this; }
  // Checks the answered request against the friend list (the friends flow fills it in).
  void CheckRequestedFriendInListFriend() {}
  void AcceptFriendFinish(const std::string& json) { acceptedFriend = json; }

  // Entries used by the menu store.
  // One item per friend, online ones and offline ones.
  void BindFriendsList();
  void ShowRequestedAddFriendStatus(bool isShow) { screen::Show(imgRequestedStatus, isShow); }
};

class SearchFriends : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<SearchFriends>> instance;

  std::string searched, requestedUid;

  // Binds `instance` and subscribes to the search and add-friend replies.
  void Awake() override;
  void UpdateSearchedList(const std::string& uid) { requestedUid = uid; }
  void DecodeSearchedUsersList(const std::string& json) { searched = json; }
};
