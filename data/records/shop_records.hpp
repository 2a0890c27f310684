#pragma once
// The shop lists and shop entries, the home screen's chest slots, the reward
// rows shared by daily login, chests, trophies, auto bonus, mail and offers,
// the daily-login calendar, the garage and the rewarded video.
#include "data/fields/field_table.hpp"
#include "engine/core/component.hpp"

#include <cstdint>
#include <memory>

namespace RovarkGenericInfor {

// Base of the four shop list records; the shop keeps its lists by this type.
struct ShopItem {
  CB_RECORD(ShopItem)
};

// One car of the daily car offers. `purchaseType` 2 is paid in coins, 3 in gems.
struct CarShopItem : ShopItem {
  // clang-format off
  CB_RECORD_WITH_BASE(CarShopItem, ShopItem,
    F(int, purchaseId),
    F(int, carID),
    F(int, displayType),
    F(int, quantity),
    F(int, carOwned),
    F(int, itemType),
    F(int, purchaseValue),
    F(int, purchaseType),
    F(int, rewardType),
    F(int, rewardValue),
    F(rec::Text, description),
    F(int, upgradeNum),
    F(std::uint8_t, isPurchased))
  // clang-format on
};

// One chest offer with the ranges of coins and gems it gives.
struct ChestItem : ShopItem {
  // clang-format off
  CB_RECORD_WITH_BASE(ChestItem, ShopItem,
    F(int, id),
    F(rec::Text, name),
    F(int, purchaseType),
    F(int, purchaseValue),
    F(int, valueCombo),
    F(int, minCoinValue),
    F(int, maxCoinValue),
    F(int, minGemValue),
    F(int, maxGemValue))
  // clang-format on
};

// One coin pack; `sku` is the store product id of a real-money pack.
struct CoinItem : ShopItem {
  // clang-format off
  CB_RECORD_WITH_BASE(CoinItem, ShopItem,
    F(int, purchaseId),
    F(int, displayType),
    F(int, itemType),
    F(int, purchaseValue),
    F(int, purchaseType),
    F(int, rewardType),
    F(rec::Text, description),
    F(int, rewardValue),
    F(rec::Text, sku))
  // clang-format on
};

// One gem pack; the same fields as a coin pack.
struct GemItem : ShopItem {
  // clang-format off
  CB_RECORD_WITH_BASE(GemItem, ShopItem,
    F(int, purchaseId),
    F(int, displayType),
    F(int, itemType),
    F(int, purchaseValue),
    F(int, purchaseType),
    F(int, rewardType),
    F(rec::Text, description),
    F(int, rewardValue),
    F(rec::Text, sku))
  // clang-format on
};

// One chest slot of the home screen; `state` 1 is unlocking.
struct BoxInfor {
  // clang-format off
  CB_RECORD(BoxInfor,
    F(int, slotId),
    F(int, type),
    F(int, state),
    F(float, remainTime),
    F(float, maxTime),
    F(int, gem),
    F(int, gemMax),
    F(int, valueCombo),
    F(int, minCoinValue),
    F(int, maxCoinValue),
    F(int, minGemValue),
    F(int, maxGemValue))
  // clang-format on
};

// One reward. `type`: 1 coins, 2 gems, 3 cards of the car `carId`, 4 the chest
// `boxType`, 5 experience; `value` is the amount (1 for a chest).
struct RewardDetail {
  // clang-format off
  CB_RECORD(RewardDetail,
    F(int, type),
    F(int, value),
    F(int, carId),
    F(int, boxType))
  // clang-format on
};

// The rewards of one chest or claim; starts with an empty list.
struct BoxRewardDetail {
  // clang-format off
  CB_RECORD(BoxRewardDetail,
    F(rec::List<RewardDetail>, listRewards, std::vector<RewardDetail>{}),
    F(int, boxType))
  // clang-format on
};

// The reward of one day of the daily-login calendar.
struct DailyLoginReward {
  // clang-format off
  CB_RECORD(DailyLoginReward,
    F(int, combo),
    F(rec::Text, name),
    F(rec::Text, description),
    F(int, id),
    F(int, type),
    F(int, value),
    F(int, carId))
  // clang-format on
};

// One day of the daily-login calendar.
struct DailyLoginInfo {
  // clang-format off
  CB_RECORD(DailyLoginInfo,
    F(int, boxIndex),
    F(std::shared_ptr<DailyLoginReward>, reward),
    F(int, typeReward),
    F(int, day),
    F(bool, status),
    F(bool, active))
  // clang-format on
};

// Repair price by star level.
struct GarageRepairBase {
  // clang-format off
  CB_RECORD(GarageRepairBase,
    F(int, id),
    F(int, star),
    F(int, coin),
    F(int, gem))
  // clang-format on
};

// Unlock price of a repair slot (`typeValue` is its currency).
struct GarageSlotBase {
  // clang-format off
  CB_RECORD(GarageSlotBase,
    F(int, id),
    F(int, slot),
    F(int, value),
    F(int, typeValue))
  // clang-format on
};

// The garage's state and price tables.
struct GarageInfo {
  // clang-format off
  CB_RECORD(GarageInfo,
    F(int, curLevelGarage),
    F(int, coinUpdate),
    F(int, seconds),
    F(rec::List<GarageRepairBase>, repairBase),
    F(int, secondsTimeOutNextVideo),
    F(int, secondsTimeOutNextVideoOfUser),
    F(int, currentCountReward),
    F(int, maxCountReward),
    F(rec::List<GarageSlotBase>, garageSlotBase),
    F(rec::Text, timeStart),
    F(rec::Text, currentTimeServer),
    F(rec::DateTime, currentClientTime),
    F(int, numberMustFix))
  // clang-format on
};

// One repair slot. `timeFromGameStart` is the engine's real time since start
// when the slot list was decoded; the slot's countdown runs from it.
struct GarageSlot {
  // clang-format off
  CB_RECORD(GarageSlot,
    F(int, slot),
    F(int, carId),
    F(int, status),
    F(int, timeLeft),
    F(double, timeFromGameStart))
  // clang-format on
};

// State of the menu's rewarded video.
struct UIVideoRewardInfo {
  // clang-format off
  CB_RECORD(UIVideoRewardInfo,
    F(int, countNumber),
    F(rec::Text, dateReward),
    F(int, limit),
    F(int, secondsTimeout),
    F(int, valueGems),
    F(rec::Text, currentTimeServer),
    F(rec::DateTime, currentTimeClient))
  // clang-format on
};

}  // namespace RovarkGenericInfor

// A scene component carried by each shop entry and read when the entry is
// bought; `sku` starts as the empty text, not null.
class PurchaseID : public eng::Component {
 public:
  // clang-format off
  CB_RECORD(PurchaseID,
    F(int, purchaseID),
    F(int, purchaseType),
    F(int, purchaseValue),
    F(int, rewardType),
    F(int, rewardValue),
    F(rec::Text, sku, ""))
  // clang-format on
};
