#pragma once
// The records of the progression and social screens: tasks and their gifts,
// the trophy road and the player's standing on it, game ranks, leaderboard
// rows, mails with their rewards, and friend rows.
#include "data/fields/field_table.hpp"

#include <cstdint>
#include <memory>

namespace RovarkGenericInfor {

// One gift of a task. `type` as in RewardDetail: 1 coins, 2 gems, 3 cards of
// the car `carId` (amount in `value`), 4 a chest (amount in `valueCombo`).
struct GirfInfo {
  // clang-format off
  CB_RECORD(GirfInfo,
    F(rec::Text, name),
    F(rec::Text, description),
    F(int, type),
    F(int, value),
    F(int, carId),
    F(int, valueCombo))
  // clang-format on
};

// One task of the daily, weekly, main or season list. `state` 1 is completed,
// `reward` 0 not yet claimed: a task is claimable when both hold.
struct TaskInfo {
  // clang-format off
  CB_RECORD(TaskInfo,
    F(int, id),
    F(rec::Text, name),
    F(rec::Text, description),
    F(int, type),
    F(int, currentValue),
    F(int, completeValue),
    F(int, state),
    F(int, reward),
    F(int, ordering),
    F(int, actionId),
    F(rec::List<GirfInfo>, listGift))
  // clang-format on

  bool IsClaimable() const { return state == 1 && reward == 0; }
};

// One node of the trophy road. `type`: 1 coins, 2 gems, 3 cards of `carId`,
// 4 the chest `boxId`, 5 a chest reward by its combo value in `value`, 0 a
// reward of no known kind (5 is not experience here).
struct TrophyDetail {
  // clang-format off
  CB_RECORD(TrophyDetail,
    F(int, id),
    F(int, minPoint),
    F(int, type),
    F(int, boxId),
    F(int, carId),
    F(int, value))
  // clang-format on
};

// The player's trophy standing.
struct CurrentUserTropies {
  // clang-format off
  CB_RECORD(CurrentUserTropies,
    F(int, currentSeason),
    F(int, currentPoint),
    F(int, topPoint),
    F(int, currentMaxPoint),
    F(rec::List<int>, listClaimedId))
  // clang-format on
};

// One chest of a rank.
struct RankBox {
  // clang-format off
  CB_RECORD(RankBox,
    F(int, type),
    F(int, valueCombo),
    F(int, minCoinValue),
    F(int, maxCoinValue),
    F(int, minGemValue),
    F(int, maxGemValue))
  // clang-format on
};

// One rank of the ladder with its point range and chests.
struct GameRank {
  // clang-format off
  CB_RECORD(GameRank,
    F(int, minPoint),
    F(int, maxPoint),
    F(int, rank),
    F(rec::List<RankBox>, rankBoxList))
  // clang-format on
};

// Localized texts of one rank.
struct GameRankDescription {
  // clang-format off
  CB_RECORD(GameRankDescription,
    F(int, type),
    F(rec::Text, rank_name),
    F(rec::Text, rank_description))
  // clang-format on
};

// The player's own rank.
struct UserRankInfo {
  // clang-format off
  CB_RECORD(UserRankInfo,
    F(int, rankUser),
    F(int, pointUser))
  // clang-format on
};

// One friend or friend-request row; `rank` starts at 1.
struct UserInfor {
  // clang-format off
  CB_RECORD(UserInfor,
    F(rec::Text, uid),
    F(rec::Text, name),
    F(int, rank, 1),
    F(int, score),
    F(int, combo),
    F(int, exp),
    F(int, num),
    F(std::uint8_t, state),
    F(rec::Text, avatarURL))
  // clang-format on
};

// One friend row of the lobby's invitation list.
struct UserTeamInfor : UserInfor {
  // clang-format off
  CB_RECORD_WITH_BASE(UserTeamInfor, UserInfor,
    F(std::uint8_t, userStatus),
    F(rec::DateTime, lastOnline),
    F(bool, canInvite))
  // clang-format on

  UserTeamInfor() = default;
  // Stores every argument; the given rank replaces the default 1.
  UserTeamInfor(rec::Text uid, rec::Text name, int rank, int score, int combo, int exp, int num, std::uint8_t state,
                std::uint8_t userStatus, rec::DateTime lastOnline, bool canInvite, rec::Text avatarURL);
};

}  // namespace RovarkGenericInfor

// A task record that no code creates or reads; kept as part of the data vocabulary.
struct UserTask {
  struct Gift {
    // clang-format off
    CB_RECORD(Gift,
      F(rec::Text, _name),
      F(rec::Text, _description),
      F(int, _type),
      F(int, _value))
    // clang-format on
  };
  struct TaskDetail {
    // clang-format off
    CB_RECORD(TaskDetail,
      F(int, header),
      F(int, value),
      F(int, ordering))
    // clang-format on
  };
  // clang-format off
  CB_RECORD(UserTask,
    F(int, _id),
    F(rec::Text, _name),
    F(rec::Text, _des),
    F(std::int64_t, startDate),
    F(std::int64_t, endDate),
    F(int, state),
    F(std::shared_ptr<Gift>, _gift),
    F(std::shared_ptr<TaskDetail>, _taskDetail))
  // clang-format on
};

// One leaderboard row; `rank` starts at 1.
struct UserRankInfor {
  // clang-format off
  CB_RECORD(UserRankInfor,
    F(int, position),
    F(rec::Text, username),
    F(int, rank, 1),
    F(int, score),
    F(int, carNum),
    F(rec::Text, avatarURL),
    F(int, battleNum),
    F(int, killNum),
    F(int, winNum))
  // clang-format on
};

// One reward attached to a mail.
struct RewardInfor {
  // clang-format off
  CB_RECORD(RewardInfor,
    F(int, type),
    F(int, value),
    F(int, carID),
    F(int, valueCombo))
  // clang-format on
};

// One mail. `type` 1 is system mail, 2 player mail; `status` 1 is read.
struct MailInfor {
  // clang-format off
  CB_RECORD(MailInfor,
    F(int, type),
    F(int, id),
    F(int, status),
    F(int, reward),
    F(rec::Text, title),
    F(rec::Text, name),
    F(rec::Text, description),
    F(rec::Text, createDate),
    F(rec::List<RewardInfor>, listReward))
  // clang-format on
};
