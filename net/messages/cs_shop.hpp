#pragma once
// Client messages of the shop, offers and offer tracking, the garage, the car
// collection and the timed rewards. The garage, video-reward and tracking
// requests carry no user id: the server knows the user by the connection.
#include "net/cs_message.hpp"

namespace OSNet {

// `token`: the store receipt token, null for a coin or gem purchase.
struct CSPurchase {
  CB_CS_MESSAGE(CSPurchase, "purchase",
    F(Text, uid),
    F(int, packId),
    SECRET(Text, token),
    F(int, device))
};

struct CSPurchasePack {
  CB_CS_MESSAGE(CSPurchasePack, "purchasepack",
    F(Text, uid),
    F(int, displayType),
    F(Text, language))
};

struct CSOpenChest {
  CB_CS_MESSAGE(CSOpenChest, "openchest",
    F(Text, uid),
    F(int, chestId))
};

struct CSRefreshCarInShop {
  CB_CS_MESSAGE(CSRefreshCarInShop, "refreshshop",
    F(Text, uid),
    F(Text, language))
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
  CB_CS_MESSAGE(CSGarage, "garage",
    F(Text, uid))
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
  CB_CS_MESSAGE(CSGarageSlotUnlock, "garage_slot_unlock",
    F(int, slot))
};

struct CSGarageSubmit {
  CB_CS_MESSAGE(CSGarageSubmit, "garage_submit",
    F(int, carId),
    F(int, slot))
};

// `type` 1 from a slot's own finish button, 2 finishing with gems.
struct CSGarageFinish {
  CB_CS_MESSAGE(CSGarageFinish, "garage_finish",
    F(int, slot),
    F(int, type))
};

struct CSGarageCancel {
  CB_CS_MESSAGE(CSGarageCancel, "garage_cancel",
    F(int, slot))
};

struct CSGarageVideoReward {
  CB_CS_MESSAGE(CSGarageVideoReward, "garage_video_reward",
    F(int, slot))
};

struct CSUpgrade {
  CB_CS_MESSAGE(CSUpgrade, "upgrade",
    F(Text, uid),
    F(int, carId))
};

struct CSDefaultSkin {
  CB_CS_MESSAGE(CSDefaultSkin, "default_skin",
    F(Text, uid),
    F(int, carId),
    F(int, skinId))
};

struct CSAutoBattleGet {
  CB_CS_MESSAGE(CSAutoBattleGet, "autobattle_get",
    F(Text, uid))
};

// `carList`: the selected car ids as "[1,4]", "[]" when none.
struct CSAutoBattleSave {
  CB_CS_MESSAGE(CSAutoBattleSave, "autobattle_save",
    F(Text, uid),
    F(Text, carList))
};

struct CSAutoBattleReward {
  CB_CS_MESSAGE(CSAutoBattleReward, "autobattle_reward",
    F(Text, uid))
};

struct CSDailyLoginGet {
  CB_CS_MESSAGE(CSDailyLoginGet, "dailylogin_get",
    F(Text, uid))
};

struct CSDailyLoginCollect {
  CB_CS_MESSAGE(CSDailyLoginCollect, "dailylogin_collect",
    F(Text, uid))
};

struct CSVideoRewardGet {
  CB_CS_MESSAGE(CSVideoRewardGet, "video_reward_get")
};

struct CSVideoRewardUpdate {
  CB_CS_MESSAGE(CSVideoRewardUpdate, "video_reward_update")
};

struct CSGiftCode {
  CB_CS_MESSAGE(CSGiftCode, "gift_code",
    F(Text, uid),
    F(Text, code))
};

}  // namespace OSNet
