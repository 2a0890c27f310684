/*
 * Sizes the friend list from the store and takes in search and add-friend replies. SearchFriends
 * subscribes in Awake and acts only on status 1. An added friend's uid is trimmed before it is
 * kept.
 */
#include "social/friends.hpp"

#include "common/manage_event_log.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"
#include "social/add_friend_reply.hpp"

void Friends::BindFriendsList() {
  const auto& store = *MenuData::_menuData;
  // A list not yet received counts as 0, so 3 online friends alone give 3 items.
  const std::size_t online = store.listFriendsOnline ? store.listFriendsOnline->size() : 0;
  const std::size_t offline = store.listFriendsOffline ? store.listFriendsOffline->size() : 0;
  screen::Fill(listFriends, online + offline);
}

void SearchFriends::Awake() {
  instance = this;
  using namespace OSNet;
  Reactions<SCSearch>::Subscribe(*this, [](SearchFriends& self, SCSearch& m) {
    if (m.status == 1) self.DecodeSearchedUsersList(rec::TextString(m.userList));
  });
  // The request is logged from the search tab, before the store keeps the
  // invited uid.
  Reactions<SCAddFriend>::Subscribe(*this, [](SearchFriends& self, SCAddFriend& m) {
    if (m.status != 1) return;
    self.UpdateSearchedList(AddedFriendUid(m));
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendAddFriend();
  });
}
