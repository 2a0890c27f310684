// What the task, mail and friend screens do with the server's replies.
#include "social/social_reactions.hpp"

#include "common/manage_event_log.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/achievement.hpp"
#include "social/friends.hpp"
#include "social/mail.hpp"

namespace OSNet {
namespace {

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return std::string(text.substr(first, last - first + 1));
}

void OnTrophiesReward(SCTrophiesReward& m) {
  if (m.status != 1) return;
  if (Achievement* tasks = Achievement::_achievement.get())
    tasks->DecodeTrophiesReward(rec::TextString(m.giftDetailData), m.id);
  CSTrophiesNoti{}.Send();
}

void OnMail(SCMail& m) {
  if (m.status != 1) return;
  if (Mail* box = Mail::_mail.get()) box->DecodeMail(rec::TextString(m.mail), rec::TextString(m.currentDate), m.type);
}

void OnMailNew(SCMailNew& m) {
  if (m.status != 1) return;
  if (NewMail* badge = NewMail::instance.get()) badge->SetMailNotification(rec::TextString(m.mail));
}

void OnMailUpdate(SCMailUpdate& m) {
  Mail* box = Mail::_mail.get();
  if (!box) return;
  if (m.status == 1)
    box->MailUpdate(rec::TextString(m.mail));
  else if (m.status == 0)
    box->SystemError();
}

void OnMailReward(SCMailReward& m) {
  Mail* box = Mail::_mail.get();
  if (!box) return;
  if (m.status == 1)
    box->MailReward(rec::TextString(m.reward), m.gameData, m.all);
  else if (m.status == 0)
    box->SystemError();
}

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

void OnSearch(SCSearch& m) {
  if (m.status != 1) return;
  if (SearchFriends* search = SearchFriends::instance.get())
    search->DecodeSearchedUsersList(rec::TextString(m.userList));
}

void OnAddFriend(SCAddFriend& m) {
  if (m.status != 1) return;
  const std::string uid = Trim(rec::TextView(m.friendUid));
  if (SearchFriends* search = SearchFriends::instance.get()) {
    search->UpdateSearchedList(uid);
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendAddFriend();
  }
  if (MenuData::_menuData) MenuData::_menuData->AddInvitedFriends(uid);
}

}  // namespace

}  // namespace OSNet

void RegisterSocialReactions() {
  using namespace OSNet;
  Reactions<SCTrophiesReward>::Add(&OnTrophiesReward);
  Reactions<SCMail>::Add(&OnMail);
  Reactions<SCMailNew>::Add(&OnMailNew);
  Reactions<SCMailUpdate>::Add(&OnMailUpdate);
  Reactions<SCMailReward>::Add(&OnMailReward);
  Reactions<SCAcceptFriend>::Add(&OnAcceptFriend);
  Reactions<SCSearch>::Add(&OnSearch);
  Reactions<SCAddFriend>::Add(&OnAddFriend);
}
