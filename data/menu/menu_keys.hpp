/*
 * Pairs JSON key strings with pointers to record members, so that one generic reader can fill many
 * record types without a parser for each. A decoder passes a JSON array and one of these tables to
 * ReadList, which has jr::Read build a record from each element. The tables hold no state that
 * changes and are shared by reference. The compiler checks the member half of each pair, but a key
 * is plain text, so a misspelled one still compiles.
 */
#pragma once
// Key tables of the menu store's decoders: which JSON key fills which field
// of a record. One table per record shape, shared by every decoder that
// reads that shape.
#include <tuple>

#include "data/json_reader.hpp"
#include "data/records/account_records.hpp"
#include "data/records/progression_records.hpp"
#include "data/records/shop_records.hpp"

namespace menu_keys {

using jr::K;
namespace R = RovarkGenericInfor;

// Each entry names its own member, so the order here need not follow the record: mvp_win comes
// first although PlayerInfo declares mpvLose first. The names on the two sides differ as well
// (mvp_win fills mpvWin, current_coin fills curentCoin), so neither can be derived from the other.
// PlayerInfo::infoCars has no key here, so reading by this table does not name it; the car records
// have their own table, kInfoCar.
inline const auto kPlayerInfo = std::make_tuple(
    K("mvp_win", &PlayerInfo::mpvWin), K("mvp_lose", &PlayerInfo::mpvLose), K("login_day", &PlayerInfo::loginDay),
    K("current_coin", &PlayerInfo::curentCoin), K("current_gem", &PlayerInfo::curentGem),
    K("win_continues", &PlayerInfo::winContinues), K("lose_continues", &PlayerInfo::loseContinues),
    K("free_fight_battle", &PlayerInfo::freeFightBattle), K("team_battle", &PlayerInfo::teamBattle),
    K("rank_user", &PlayerInfo::rankUser), K("player_level", &PlayerInfo::playerLevel),
    K("io_kill_less_2", &PlayerInfo::ioKillLess2), K("io_kill_more_5", &PlayerInfo::ioKillMore5));

// InfoCar::skin has no entry, so this table never directs a value into it.
inline const auto kInfoCar = std::make_tuple(
    K("id", &InfoCar::id), K("carId", &InfoCar::carId), K("num", &InfoCar::num), K("upgradeNum", &InfoCar::upgradeNum),
    K("star", &InfoCar::star), K("createDate", &InfoCar::createDate), K("nextUpgradeCoin", &InfoCar::nextUpgradeCoin),
    K("durability", &InfoCar::durability), K("timeSubtractDurability", &InfoCar::timeSubtractDurability),
    K("status", &InfoCar::status));

// The key is spelled carID here but carId in kInfoCar and kGift. Keep each table's own spelling
// when copying entries between them.
inline const auto kCarShopItem =
    std::make_tuple(K("purchaseId", &R::CarShopItem::purchaseId), K("carID", &R::CarShopItem::carID),
                    K("displayType", &R::CarShopItem::displayType), K("quantity", &R::CarShopItem::quantity),
                    K("carOwned", &R::CarShopItem::carOwned), K("itemType", &R::CarShopItem::itemType),
                    K("purchaseValue", &R::CarShopItem::purchaseValue),
                    K("purchaseType", &R::CarShopItem::purchaseType), K("rewardType", &R::CarShopItem::rewardType),
                    K("rewardValue", &R::CarShopItem::rewardValue), K("description", &R::CarShopItem::description),
                    K("upgradeNum", &R::CarShopItem::upgradeNum), K("isPurchased", &R::CarShopItem::isPurchased));

// Coin and gem packs share their keys.
template <class Pack>
const auto& PackKeys() {
  // Built on the first call for a given Pack and kept until the program ends, so the returned
  // reference stays valid and later calls reuse the same tuple. Each Pack type gets its own tuple,
  // because the member pointers belong to that type. A Pack must have all nine members under these
  // names, or the call does not compile.
  static const auto keys =
      std::make_tuple(K("purchaseId", &Pack::purchaseId), K("displayType", &Pack::displayType),
                      K("itemType", &Pack::itemType), K("purchaseValue", &Pack::purchaseValue),
                      K("purchaseType", &Pack::purchaseType), K("rewardType", &Pack::rewardType),
                      K("description", &Pack::description), K("rewardValue", &Pack::rewardValue), K("sku", &Pack::sku));
  return keys;
}

// The coin and gem amounts are ranges, each spread over a min and a max key, so a change to one
// bound's key usually concerns its partner too.
inline const auto kChestItem = std::make_tuple(
    K("id", &R::ChestItem::id), K("name", &R::ChestItem::name), K("purchaseType", &R::ChestItem::purchaseType),
    K("purchaseValue", &R::ChestItem::purchaseValue), K("valueCombo", &R::ChestItem::valueCombo),
    K("minCoinValue", &R::ChestItem::minCoinValue), K("maxCoinValue", &R::ChestItem::maxCoinValue),
    K("minGemValue", &R::ChestItem::minGemValue), K("maxGemValue", &R::ChestItem::maxGemValue));

inline const auto kFriend = std::make_tuple(
    K("uId", &R::UserInfor::uid), K("name", &R::UserInfor::name), K("rank", &R::UserInfor::rank),
    K("score", &R::UserInfor::score), K("combo", &R::UserInfor::combo), K("exp", &R::UserInfor::exp),
    K("num", &R::UserInfor::num), K("state", &R::UserInfor::state), K("avatarUrl", &R::UserInfor::avatarURL));

// Like kFriend but without rank and score; both tables fill the same UserInfor type, so a record
// read by this one gets no value for those two from the JSON.
inline const auto kAcceptedFriend =
    std::make_tuple(K("uId", &R::UserInfor::uid), K("name", &R::UserInfor::name), K("combo", &R::UserInfor::combo),
                    K("exp", &R::UserInfor::exp), K("num", &R::UserInfor::num), K("state", &R::UserInfor::state),
                    K("avatarUrl", &R::UserInfor::avatarURL));

// Fills the same UserInfor members under other keys: userName instead of name, and uID instead of
// uId. That is why the friend tables cannot stand in for this one.
inline const auto kFriendRequest = std::make_tuple(K("userName", &R::UserInfor::name), K("uID", &R::UserInfor::uid),
                                                   K("avatarUrl", &R::UserInfor::avatarURL),
                                                   K("rank", &R::UserInfor::rank), K("combo", &R::UserInfor::combo));

inline const auto kTask = std::make_tuple(
    K("userTaskId", &R::TaskInfo::id), K("name", &R::TaskInfo::name), K("description", &R::TaskInfo::description),
    K("type", &R::TaskInfo::type), K("currentValue", &R::TaskInfo::currentValue),
    K("completeValue", &R::TaskInfo::completeValue), K("state", &R::TaskInfo::state), K("reward", &R::TaskInfo::reward),
    K("ordering", &R::TaskInfo::ordering));

// Leaves out name, description and ordering, which kTask reads. A TaskInfo read by this table
// therefore carries progress only; match it by id to a full record rather than replacing that
// record with it.
inline const auto kTaskProgress =
    std::make_tuple(K("userTaskId", &R::TaskInfo::id), K("type", &R::TaskInfo::type),
                    K("currentValue", &R::TaskInfo::currentValue), K("completeValue", &R::TaskInfo::completeValue),
                    K("state", &R::TaskInfo::state), K("reward", &R::TaskInfo::reward));

inline const auto kGift = std::make_tuple(K("name", &R::GirfInfo::name), K("description", &R::GirfInfo::description),
                                          K("type", &R::GirfInfo::type), K("value", &R::GirfInfo::value),
                                          K("carId", &R::GirfInfo::carId), K("valueCombo", &R::GirfInfo::valueCombo));

// The key valueCombo fills a member called combo here, while in kGift the same key fills
// valueCombo.
inline const auto kDailyLoginReward =
    std::make_tuple(K("valueCombo", &R::DailyLoginReward::combo), K("name", &R::DailyLoginReward::name),
                    K("description", &R::DailyLoginReward::description), K("id", &R::DailyLoginReward::id),
                    K("type", &R::DailyLoginReward::type), K("value", &R::DailyLoginReward::value),
                    K("carId", &R::DailyLoginReward::carId));

inline const auto kRankBox =
    std::make_tuple(K("type", &R::RankBox::type), K("valueCombo", &R::RankBox::valueCombo),
                    K("minCoinValue", &R::RankBox::minCoinValue), K("maxCoinValue", &R::RankBox::maxCoinValue),
                    K("minGemValue", &R::RankBox::minGemValue), K("maxGemValue", &R::RankBox::maxGemValue));

inline const auto kRepairBase =
    std::make_tuple(K("id", &R::GarageRepairBase::id), K("star", &R::GarageRepairBase::star),
                    K("coin", &R::GarageRepairBase::coin), K("gem", &R::GarageRepairBase::gem));

inline const auto kSlotBase =
    std::make_tuple(K("id", &R::GarageSlotBase::id), K("slot", &R::GarageSlotBase::slot),
                    K("value", &R::GarageSlotBase::value), K("typeValue", &R::GarageSlotBase::typeValue));

// Reads every element of an array as a record by a key table.
template <class Record, class Table>
std::vector<Record> ReadList(const jr::Json& array, const Table& table) {
  // Gives one record per element in the array's order, with duplicates kept: three elements give
  // three records at indexes 0 to 2, and no elements give an empty vector. Record must be named by
  // the caller, since it appears only in the return type, while Table is deduced, as in
  // ReadList<InfoCar>(array, kInfoCar).
  std::vector<Record> out;
  const auto& elements = jr::Elements(array);
  out.reserve(elements.size());
  for (const auto& element : elements) out.push_back(jr::Read<Record>(element, table));
  return out;
}

}  // namespace menu_keys
