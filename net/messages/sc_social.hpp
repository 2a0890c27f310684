#pragma once
// Server messages of tasks, trophies, rankings, mail and friends.
#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

#include <memory>
#include <string_view>
#include <tuple>

// The rest of a server message declaration for a class whose field table is
// written by hand: used where a wire key is a C++ keyword ("friend"), so the
// member is named `friend_` and its table entry carries the key.
#define CB_SC_MESSAGE_WITH_TABLE(Class, event)           \
  using FieldOwner = Class;                              \
  using FieldBase = ::OSNet::SCMessage;                  \
  static constexpr std::string_view kClassName = #Class; \
  CB_SC_MESSAGE_MEMBERS(Class, event)

namespace OSNet {

// Tasks and trophies.

class SCTask final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTask, "task",
    F(rec::Text, userTask))
  // clang-format on
  void OnData() override;
};

class SCTaskProcess final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTaskProcess, "task_process",
    F(rec::Text, taskProcess))
  // clang-format on
  void OnData() override;
};

class SCTaskReward final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTaskReward, "taskreward",
    F(rec::Text, gift),
    F(std::shared_ptr<GameData>, gameData),
    F(int, type),
    F(int, taskId),
    F(int, userTaskId),
    F(int, taskType))
  // clang-format on
  void OnData() override;
};

// The new wallet and the daily task list, both only on success.
class SCRefreshTask final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRefreshTask, "refresh_task",
    F(rec::Text, userTask),
    F(std::shared_ptr<GameData>, gameData))
  // clang-format on
  void OnData() override;
};

class SCCompleteTask final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCCompleteTask, "completetask")
  void OnData() override {}
};

class SCTrophiesGet final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTrophiesGet, "trophies_get",
    F(rec::Text, trophiesData),
    F(rec::Text, trophiesUserData),
    F(rec::Text, endDate),
    F(rec::Text, currentDate))
  // clang-format on
  void OnData() override;
};

class SCTrophiesNoti final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTrophiesNoti, "trophies_noti",
    F(bool, canRewardTrophies))
  // clang-format on
  void OnData() override;
};

class SCTrophiesReward final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTrophiesReward, "trophies_reward",
    F(rec::Text, giftDetailData),
    F(int, id))
  // clang-format on
  void OnData() override;
};

// Rankings.

class SCRank final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRank, "rank",
    F(rec::Text, rank),
    F(int, type),
    F(int, season),
    F(int, region),
    F(rec::Text, currentDate))
  // clang-format on
  void OnData() override;
};

class SCRankGame final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRankGame, "rank_game",
    F(rec::Text, rankGame))
  // clang-format on
  void OnData() override;
};

class SCRankUser final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRankUser, "rank_user",
    F(rec::Text, rank))
  // clang-format on
  void OnData() override;
};

class SCRankReward final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRankReward, "rank_reward",
    F(rec::Text, gift),
    F(std::shared_ptr<GameData>, gameData))
  // clang-format on
  void OnData() override;
};

// Mail.

class SCMail final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCMail, "mail",
    F(rec::Text, mail),
    F(rec::Text, currentDate),
    F(int, type))
  // clang-format on
  void OnData() override;
};

class SCMailNew final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCMailNew, "mail_new",
    F(rec::Text, mail))
  // clang-format on
  void OnData() override;
};

class SCMailUpdate final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCMailUpdate, "mail_update",
    F(rec::Text, mail))
  // clang-format on
  void OnData() override;
};

class SCMailReward final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCMailReward, "mail_reward",
    F(rec::Text, reward),
    F(std::shared_ptr<GameData>, gameData),
    F(bool, all))
  // clang-format on
  void OnData() override;
};

// Friends.

// Also keeps the text as the match launcher's friend list, store or not.
class SCFriend final : public SCMessage {
 public:
  rec::Text friend_;  // wire key "friend"
  // The table comes first: the declaration's functions deduce from it.
  template <class Self = SCFriend>
  static auto Fields() {
    return std::make_tuple(rec::Member<Self, rec::Text>{"friend", &Self::friend_, false});
  }
  CB_SC_MESSAGE_WITH_TABLE(SCFriend, "friend")
  void OnData() override;
};

class SCAddFriendList final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCAddFriendList, "addfriendlist",
    F(rec::Text, addFriendList))
  // clang-format on
  void OnData() override;
};

class SCAddFriendInvitedList final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCAddFriendInvitedList, "addfriend_invitedlist",
    F(rec::Text, friendInvitedList))
  // clang-format on
  void OnData() override;
};

class SCAddFriend final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCAddFriend, "addfriend",
    F(rec::Text, friendUid))
  // clang-format on
  void OnData() override;
};

class SCAcceptFriend final : public SCMessage {
 public:
  rec::Text friend_;  // wire key "friend"
  int type{};
  rec::Text uId;
  template <class Self = SCAcceptFriend>
  static auto Fields() {
    return std::make_tuple(rec::Member<Self, rec::Text>{"friend", &Self::friend_, false},
                           rec::Member<Self, int>{"type", &Self::type, false},
                           rec::Member<Self, rec::Text>{"uId", &Self::uId, false});
  }
  CB_SC_MESSAGE_WITH_TABLE(SCAcceptFriend, "acceptfriend")
  void OnData() override;
};

class SCSearch final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCSearch, "search",
    F(rec::Text, userList))
  // clang-format on
  void OnData() override;
};

}  // namespace OSNet
