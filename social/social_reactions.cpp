// What the store and the analytics do with the social replies (the friends,
// task, mail, search and rank screens subscribe to theirs).
#include "social/social_reactions.hpp"

#include "common/manage_event_log.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/friends/add_friend_reply.hpp"
#include "social/friends/friends.hpp"

namespace OSNet {
namespace {

// Once the task screen has shown the reward: the trophy badge is asked again.
void OnTrophiesReward(SCTrophiesReward& m) {
  if (m.status == 1) CSTrophiesNoti{}.Send();
}

void ClearAcceptedFriend(SCAcceptFriend&) { *Friends::tookAcceptedFriend = false; }

// After the friends screen (its own subscription): the store keeps an
// accepted friend the screen did not take.
void OnAcceptFriend(SCAcceptFriend& m) {
  if (m.status != 1) return;
  if (m.type == 2) {
    if (MenuData::_menuData) MenuData::_menuData->DecodeDenyFriendRequest(m.friend_);
    return;
  }
  if (m.type != 1) return;
  if (!*Friends::tookAcceptedFriend && MenuData::_menuData) MenuData::_menuData->AcceptFriendFinish(m.friend_);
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
  Reactions<SCAcceptFriend>::Add(&ClearAcceptedFriend, Friends::kAcceptClear);
  Reactions<SCAcceptFriend>::Add(&OnAcceptFriend, Friends::kAcceptStore);
  Reactions<SCAddFriend>::Add(&OnAddFriend, reaction_order::kStore);
}
