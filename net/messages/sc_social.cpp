#include "net/messages/sc_social.hpp"

#include "app/manage_event_log.hpp"
#include "data/menu/menu_data.hpp"
#include "match/launcher.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"
#include "social/achievement.hpp"
#include "social/friends.hpp"
#include "social/mail.hpp"
#include "social/rank.hpp"

namespace OSNet {
namespace {

std::string Str(const rec::Text& text) { return std::string(rec::TextView(text)); }

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return std::string(text.substr(first, last - first + 1));
}

void UpdateWallet(const std::shared_ptr<GameData>& gameData) {
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->UpdateUserData(ui->UserName(), gameData);
}

}  // namespace

void SCTask::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeTasks(userTask);
}

void SCTaskProcess::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeTaskProcess(taskProcess);
}

void SCTaskReward::OnData() {
  Achievement* tasks = Achievement::instance.get();
  if (status == 1) {
    UpdateWallet(gameData);
    if (tasks) {
      tasks->RewardClaim(Str(gift), type, taskId, taskType);
      tasks->WaitFinishClaim();
    }
    return;
  }
  if (tasks) {
    tasks->choosenTask.reset();
    tasks->ShowPurchaseError();
  }
}

void SCRefreshTask::OnData() {
  if (status != 1) return;
  UpdateWallet(gameData);
  if (MenuData::_menuData) MenuData::_menuData->DecodeDailyTasks(userTask, true, true);
}

void SCTrophiesGet::OnData() {
  if (status == 1 && MenuData::_menuData) {
    MenuData::_menuData->DecodeUserTrophies(trophiesData, trophiesUserData, endDate, currentDate);
  }
}

void SCTrophiesNoti::OnData() {
  if (status != 1) return;
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->SetupClaimable4TrophyNoti(canRewardTrophies);
}

void SCTrophiesReward::OnData() {
  if (status != 1) return;
  if (Achievement* tasks = Achievement::instance.get()) tasks->DecodeTrophiesReward(Str(giftDetailData), id);
  CSTrophiesNoti{}.Send();
}

void SCRank::OnData() {
  if (status != 1) return;
  if (Rank* board = Rank::instance.get()) board->DecodeRankedUsersList(Str(rank), type, season, region, Str(currentDate));
}

void SCRankGame::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->LoadGameRanksInfor(rankGame);
}

void SCRankUser::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeUserRank(rank);
}

void SCRankReward::OnData() {
  if (status != 1) return;
  if (Rank* board = Rank::instance.get()) board->DecodeListReward(Str(gift));
}

void SCMail::OnData() {
  if (status != 1) return;
  if (Mail* box = Mail::_mail.get()) box->DecodeMail(Str(mail), Str(currentDate), type);
}

void SCMailNew::OnData() {
  if (status != 1) return;
  if (NewMail* badge = NewMail::instance.get()) badge->SetMailNotification(Str(mail));
}

void SCMailUpdate::OnData() {
  Mail* box = Mail::_mail.get();
  if (!box) return;
  if (status == 1) box->MailUpdate(Str(mail));
  else if (status == 0) box->SystemError();
}

void SCMailReward::OnData() {
  Mail* box = Mail::_mail.get();
  if (!box) return;
  if (status == 1) box->MailReward(Str(reward), gameData, all);
  else if (status == 0) box->SystemError();
}

void SCFriend::OnData() {
  if (status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeFriendsList(friend_);
  Launcher::friendsJson = Str(friend_);
}

void SCAddFriendList::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeRequestedAddFriendList(addFriendList);
}

void SCAddFriendInvitedList::OnData() {
  if (status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeInvitedFriendsList(friendInvitedList);
}

void SCAddFriend::OnData() {
  if (status != 1) return;
  const std::string uid = Trim(rec::TextView(friendUid));
  if (SearchFriends* search = SearchFriends::instance.get()) {
    search->UpdateSearchedList(uid);
    if (ManageEventLog* log = ManageEventLog::Instance()) log->SendAddFriend();
  }
  if (MenuData::_menuData) MenuData::_menuData->AddInvitedFriends(uid);
}

void SCAcceptFriend::OnData() {
  if (status == 0) {
    if (Friends* friends = Friends::instance.get()) friends->CheckRequestedFriendInListFriend();
    return;
  }
  if (status != 1) return;
  if (type == 2) {
    if (MenuData::_menuData) MenuData::_menuData->DecodeDenyFriendRequest(friend_);
    return;
  }
  if (type != 1) return;
  Friends* friends = Friends::instance.get();
  if (friends && friends->gameObject().activeInHierarchy()) {
    friends->AcceptFriendFinish(Str(friend_));
  } else if (MenuData::_menuData) {
    MenuData::_menuData->AcceptFriendFinish(friend_);
  }
  if (uId && !uId->empty() && *uId == NetwowkData::uid) {
    if (ManageEventLog* log = ManageEventLog::Instance()) {
      log->SendAcceptedFriend();
      log->SendConfirmFriend();
    }
  }
}

void SCSearch::OnData() {
  if (status != 1) return;
  if (SearchFriends* search = SearchFriends::instance.get()) search->DecodeSearchedUsersList(Str(userList));
}

}  // namespace OSNet
