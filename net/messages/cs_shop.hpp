#pragma once
// Client messages of the shop, offers and offer tracking, the garage, the car
// collection and the timed rewards. The garage, video-reward and tracking
// requests carry no user id: the server knows the user by the connection.
#include "net/cs_message.hpp"

namespace OSNet {

// `token`: the store receipt token, null for a coin or gem purchase.
struct CSPurchase {
  // clang-format off
  CB_CS_MESSAGE(CSPurchase, "purchase",
    F(Text, uid),
    F(int, packId),
    SECRET(Text, token),
    F(int, device))
  // clang-format on
};

struct CSPurchasePack {
  // clang-format off
  CB_CS_MESSAGE(CSPurchasePack, "purchasepack",
    F(Text, uid),
    F(int, displayType),
    F(Text, language))
  // clang-format on
};

struct CSOpenChest {
  // clang-format off
  CB_CS_MESSAGE(CSOpenChest, "openchest",
    F(Text, uid),
    F(int, chestId))
  // clang-format on
};

struct CSRefreshCarInShop {
  // clang-format off
  CB_CS_MESSAGE(CSRefreshCarInShop, "refreshshop",
    F(Text, uid),
    F(Text, language))
  // clang-format on
};

struct CSTrackingScreenCondition {
  CB_CS_MESSAGE(CSTrackingScreenCondition, "tracking_screen_condition")
};

struct CSTrackingUserGet {
  CB_CS_MESSAGE(CSTrackingUserGet, "tracking_user_get")
};

struct CSTrackingConditionGet {
  CB_CS_MESSAGE(CSTrackingConditionGet, "tracking_condition_get")
};

struct CSGarage {
  // clang-format off
  CB_CS_MESSAGE(CSGarage, "garage",
    F(Text, uid))
  // clang-format on
};

struct CSGarageLevelGet {
  CB_CS_MESSAGE(CSGarageLevelGet, "garage_level_get")
};

struct CSGarageLevelUpdate {
  CB_CS_MESSAGE(CSGarageLevelUpdate, "garage_level_update")
};

struct CSGarageSlotGet {
  CB_CS_MESSAGE(CSGarageSlotGet, "garage_slot_get")
};

struct CSGarageSlotUnlock {
  // clang-format off
  CB_CS_MESSAGE(CSGarageSlotUnlock, "garage_slot_unlock",
    F(int, slot))
  // clang-format on
};

struct CSGarageSubmit {
  // clang-format off
  CB_CS_MESSAGE(CSGarageSubmit, "garage_submit",
    F(int, carId),
    F(int, slot))
  // clang-format on
};

// `type` 1 from a slot's own finish button, 2 finishing with gems.
struct CSGarageFinish {
  // clang-format off
  CB_CS_MESSAGE(CSGarageFinish, "garage_finish",
    F(int, slot),
    F(int, type))
  // clang-format on
};

struct CSGarageCancel {
  // clang-format off
  CB_CS_MESSAGE(CSGarageCancel, "garage_cancel",
    F(int, slot))
  // clang-format on
};

struct CSGarageVideoReward {
  // clang-format off
  CB_CS_MESSAGE(CSGarageVideoReward, "garage_video_reward",
    F(int, slot))
  // clang-format on
};

struct CSUpgrade {
  // clang-format off
  CB_CS_MESSAGE(CSUpgrade, "upgrade",
    F(Text, uid),
    F(int, carId))
  // clang-format on
};

struct CSDefaultSkin {
  // clang-format off
  CB_CS_MESSAGE(CSDefaultSkin, "default_skin",
    F(Text, uid),
    F(int, carId),
    F(int, skinId))
  // clang-format on
};

struct CSAutoBattleGet {
  // clang-format off
  CB_CS_MESSAGE(CSAutoBattleGet, "autobattle_get",
    F(Text, uid))
  // clang-format on
};

// `carList`: the selected car ids as "[1,4]", "[]" when none.
struct CSAutoBattleSave {
  // clang-format off
  CB_CS_MESSAGE(CSAutoBattleSave, "autobattle_save",
    F(Text, uid),
    F(Text, carList))
  // clang-format on
};

struct CSAutoBattleReward {
  // clang-format off
  CB_CS_MESSAGE(CSAutoBattleReward, "autobattle_reward",
    F(Text, uid))
  // clang-format on
};

struct CSDailyLoginGet {
  // clang-format off
  CB_CS_MESSAGE(CSDailyLoginGet, "dailylogin_get",
    F(Text, uid))
  // clang-format on
};

struct CSDailyLoginCollect {
  // clang-format off
  CB_CS_MESSAGE(CSDailyLoginCollect, "dailylogin_collect",
    F(Text, uid))
  // clang-format on
};

struct CSVideoRewardGet {
  CB_CS_MESSAGE(CSVideoRewardGet, "video_reward_get")
};

struct CSVideoRewardUpdate {
  CB_CS_MESSAGE(CSVideoRewardUpdate, "video_reward_update")
};

struct CSGiftCode {
  // clang-format off
  CB_CS_MESSAGE(CSGiftCode, "gift_code",
    F(Text, uid),
    F(Text, code))
  // clang-format on
};

}  // namespace OSNet
