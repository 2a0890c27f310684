// What the store and the friends screen do with the social replies (the
// task, mail, search and rank screens subscribe to theirs).
#include "social/social_reactions.hpp"

#include "common/manage_event_log.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/add_friend_reply.hpp"
#include "social/friends.hpp"

namespace OSNet {
namespace {

// Once the task screen has shown the reward: the trophy badge is asked again.
void OnTrophiesReward(SCTrophiesReward& m) {
  if (m.status == 1) CSTrophiesNoti{}.Send();
}

// The friends screen takes an accepted friend while it shows; otherwise the
// store keeps it.
void OnAcceptFriend(SCAcceptFriend& m) {
  if (m.status == 0) {
    if (Friends* friends = Friends::_friends.get()) friends->CheckRequestedFriendInListFriend();
    return;
  }
  if (m.status != 1) return;
  if (m.type == 2) {
    if (MenuData::_menuData) MenuData::_menuData->DecodeDenyFriendRequest(m.friend_);
    return;
  }
  if (m.type != 1) return;
  Friends* friends = Friends::_friends.get();
  if (friends && friends->gameObject().activeInHierarchy()) {
    friends->AcceptFriendFinish(rec::TextString(m.friend_));
  } else if (MenuData::_menuData) {
    MenuData::_menuData->AcceptFriendFinish(m.friend_);
  }
  if (m.uId && !m.uId->empty() && *m.uId == *NetwowkData::uid) {
    if (ManageEventLog* log = ManageEventLog::Instance()) {
      log->SendAcceptedFriend();
      log->SendConfirmFriend();
    }
  }
}

// After the search tab has logged the request.
void OnAddFriend(SCAddFriend& m) {
  if (m.status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->AddInvitedFriends(AddedFriendUid(m));
}

}  // namespace

}  // namespace OSNet

void RegisterSocialReactions() {
  using namespace OSNet;
  Reactions<SCTrophiesReward>::Add(&OnTrophiesReward, reaction_order::kAfterStore);
  Reactions<SCAcceptFriend>::Add(&OnAcceptFriend);
  Reactions<SCAddFriend>::Add(&OnAddFriend, reaction_order::kStore);
}
