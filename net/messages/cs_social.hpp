#pragma once
// Client messages of tasks, trophies, rankings, mail and friends.
//   CSTaskReward.type: 1 claim a completed task, 2 finish a daily task with gems.
//   CSRank: type 1 free-for-all, 2 team; season 1 current, 2 last;
//           region 1 global, 2 local, 3 friends.
//   CSMail.type: 1 system mail, 2 player mail; pages start at 1.
//   CSMailUpdate.status: 1 mark as read, 2 delete; mailId 0 means all mails.
//   CSMailReward.mailId: above 0 claims that mail, 0 claims all.
//   CSAcceptFriend.type: 1 accept, 2 refuse.
#include "net/cs_message.hpp"

namespace OSNet {

struct CSTask {
  // clang-format off
  CB_CS_MESSAGE(CSTask, "task",
    F(Text, uid),
    F(Text, language))
  // clang-format on
};

struct CSTaskReward {
  // clang-format off
  CB_CS_MESSAGE(CSTaskReward, "taskreward",
    F(Text, uid),
    F(int, userTaskId),
    F(int, type))
  // clang-format on
};

struct CSRefreshTask {
  // clang-format off
  CB_CS_MESSAGE(CSRefreshTask, "refresh_task",
    F(Text, uid),
    F(Text, language))
  // clang-format on
};

struct CSCompleteTask {
  // clang-format off
  CB_CS_MESSAGE(CSCompleteTask, "completetask",
    F(Text, uid),
    F(int, taskId))
  // clang-format on
};

struct CSTrophyGet {
  // clang-format off
  CB_CS_MESSAGE(CSTrophyGet, "trophies_get",
    F(Text, uid))
  // clang-format on
};

// Carries only the node id.
struct CSTrophiesReward {
  // clang-format off
  CB_CS_MESSAGE(CSTrophiesReward, "trophies_reward",
    F(int, id))
  // clang-format on
};

struct CSTrophiesNoti {
  CB_CS_MESSAGE(CSTrophiesNoti, "trophies_noti")
};

struct CSRank {
  // clang-format off
  CB_CS_MESSAGE(CSRank, "rank",
    F(Text, uid),
    F(int, type),
    F(int, season),
    F(int, region))
  // clang-format on
};

struct CSRankGame {
  // clang-format off
  CB_CS_MESSAGE(CSRankGame, "rank_game",
    F(Text, uid))
  // clang-format on
};

struct CSRankUser {
  // clang-format off
  CB_CS_MESSAGE(CSRankUser, "rank_user",
    F(Text, uid))
  // clang-format on
};

struct CSRankReward {
  // clang-format off
  CB_CS_MESSAGE(CSRankReward, "rank_reward",
    F(Text, uid))
  // clang-format on
};

struct CSMail {
  // clang-format off
  CB_CS_MESSAGE(CSMail, "mail",
    F(Text, uid),
    F(int, page),
    F(int, type))
  // clang-format on
};

struct CSMailReward {
  // clang-format off
  CB_CS_MESSAGE(CSMailReward, "mail_reward",
    F(Text, uid),
    F(int, mailId))
  // clang-format on
};

struct CSMailUpdate {
  // clang-format off
  CB_CS_MESSAGE(CSMailUpdate, "mail_update",
    F(Text, uid),
    F(int, mailId),
    F(int, status))
  // clang-format on
};

struct CSFriend {
  // clang-format off
  CB_CS_MESSAGE(CSFriend, "friend",
    F(Text, uid),
    F(int, state),
    F(int, page))
  // clang-format on
};

struct CSAddFriend {
  // clang-format off
  CB_CS_MESSAGE(CSAddFriend, "addfriend",
    F(Text, uid),
    F(Text, friendUId))
  // clang-format on
};

struct CSAcceptFriend {
  // clang-format off
  CB_CS_MESSAGE(CSAcceptFriend, "acceptfriend",
    F(Text, uid),
    F(Text, inviteUID),
    F(int, type))
  // clang-format on
};

struct CSAddFriendList {
  // clang-format off
  CB_CS_MESSAGE(CSAddFriendList, "addfriendlist",
    F(Text, uid))
  // clang-format on
};

struct CSAddFriendInvitedList {
  CB_CS_MESSAGE(CSAddFriendInvitedList, "addfriend_invitedlist")
};

struct CSSearch {
  // clang-format off
  CB_CS_MESSAGE(CSSearch, "search",
    F(Text, uid),
    F(Text, name))
  // clang-format on
};

}  // namespace OSNet
