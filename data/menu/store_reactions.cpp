// What the menu data store does with the server's replies.
#include "data/menu/store_reactions.hpp"

#include "data/menu/menu_data.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"

namespace OSNet {
namespace {

// The pattern for the handlers here: a reply counts only when its status is 1, and the store
// pointer is tested on each call because a reply can arrive while no store exists. In either
// failing case the data is dropped, not queued for later.
void OnLevelUp(SCLevelUp& m) {
  if (m.status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeLevelUp(m.nextLevel);
}

void OnMainNoti(SCMainNoti& m) {
  if (m.status != 1) return;
  if (MenuData::_menuData) {
    // The five counters are matched by position only, so their order must stay in step with
    // DecodeNewAchievement's parameters.
    MenuData::_menuData->DecodeNewAchievement(m.numberFinishDaily, m.numberFinishWeekly, m.numberFinishMain,
                                              m.numberFinishSeasonDailyOrSeasonArchive, m.numberFinishTrophies);
  }
}

void OnPurchasePack(SCPurchasePack& m) {
  if (m.status != 1 || !MenuData::_menuData) return;
  // One message carries two kinds of content, and type selects which. Type 5 hands over five
  // lists, including comboList; type 3 hands over four lists plus the refresh counters and dates,
  // without comboList. Any other type, such as 4, changes nothing.
  if (m.type == 5) {
    MenuData::_menuData->DecodePackageCondition(m.carList, m.coinList, m.gemList, m.chestList, m.comboList);
  } else if (m.type == 3) {
    // The maximum goes before the current count here, the reverse of the reward counts in
    // OnGarageLevelGet.
    MenuData::_menuData->DecodeShopInfor(m.carList, m.coinList, m.gemList, m.chestList, m.gemRefresh, m.maxRefresh,
                                         m.curRefresh, m.currentDate, m.nextDate);
  }
}

void OnTrackingUserGet(SCTrackingUserGet& m) {
  if (m.status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeTrackingUser(m.dataUser);
  // Stands outside the store check, so the follow-up request goes out for every reply with status
  // 1, even when no store took the data. It comes after the decode, so an existing store already
  // has the user's statistics when the conditions are asked for. A failed reply ends the sequence
  // here.
  CSTrackingConditionGet{}.Send();
}

void OnTrackingScreenCondition(SCTrackingScreenCondition& m) {
  if (m.status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeTrackingScreenCondition(m.data);
}

void OnGarageLevelGet(SCGarageLevelGet& m) {
  if (m.status != 1 || !MenuData::_menuData) return;
  // Eleven values passed by position, several of them times or counts that are easily swapped. Add
  // a new one at the same place here and in DecodeGarageInfo.
  MenuData::_menuData->DecodeGarageInfo(m.curLevelGarage, m.coinUpdate, m.seconds, m.repairMoney,
                                        m.secondsTimeOutNextVideo, m.secondsTimeOutNextVideoOfUser,
                                        m.currentCountReward, m.maxCountReward, m.garageSlotBase, m.time,
                                        m.numberMustFix);
}

void OnGarageSlotGet(SCGarageSlotGet& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeGarageSlot(m.dataSlot, m.currentTimeServer);
}

void OnDailyLogin(SCDailyLogin& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeDailyLogin(m.data);
}

void OnDailyLoginCollect(SCDailyLoginCollect& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeDailyReward(m.giftDetailData);
}

void OnVideoRewardGet(SCVideoRewardGet& m) {
  if (m.status == 1 && MenuData::_menuData) {
    // The server's current time travels with the reward data, so the store can compare dateReward
    // with the clock of the same reply instead of the device's.
    MenuData::_menuData->DecodeUIVideoReward(m.countNumber, m.dateReward, m.videoRewardConfig, m.currentTimeServer);
  }
}

void OnTask(SCTask& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeTasks(m.userTask);
}

void OnTaskProcess(SCTaskProcess& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeTaskProcess(m.taskProcess);
}

void OnTrophiesGet(SCTrophiesGet& m) {
  if (m.status == 1 && MenuData::_menuData) {
    MenuData::_menuData->DecodeUserTrophies(m.trophiesData, m.trophiesUserData, m.endDate, m.currentDate);
  }
}

void OnRankGame(SCRankGame& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->LoadGameRanksInfor(m.rankGame);
}

void OnRankUser(SCRankUser& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeUserRank(m.rank);
}

void OnAddFriendList(SCAddFriendList& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeRequestedAddFriendList(m.addFriendList);
}

void OnAddFriendInvitedList(SCAddFriendInvitedList& m) {
  if (m.status == 1 && MenuData::_menuData) MenuData::_menuData->DecodeInvitedFriendsList(m.friendInvitedList);
}

void OnRefeshCarInShop(SCRefeshCarInShop& m) {
  if (m.status == 1 && MenuData::_menuData) {
    // Besides the new car list, this passes gameData and refreshGem, which the type 3 shop decode
    // does not take from its message.
    MenuData::_menuData->RefreshDailyCarFinished(m.gameData, m.refreshGem, m.carList, m.maxRefresh, m.curRefresh,
                                                 m.currentDate, m.nextDate);
  }
}

void OnAutoBattleGet(SCAutoBattleGet& m) {
  if (m.status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->CheckAutoBattleTime(m.incomeReward, m.timeStart, m.currentDate);
}

void OnRefreshTask(SCRefreshTask& m) {
  if (m.status != 1) return;
  // Both flags are fixed to true for this reply; the plain task list goes through DecodeTasks in
  // OnTask instead.
  if (MenuData::_menuData) MenuData::_menuData->DecodeDailyTasks(m.userTask, true, true);
}

void OnFriend(SCFriend& m) {
  if (m.status != 1) return;
  if (MenuData::_menuData) MenuData::_menuData->DecodeFriendsList(m.friend_);
}

}  // namespace

}  // namespace OSNet

// The handlers have internal linkage, so they are reached only through the pointers added here: a
// new handler needs its own Add line or it never runs. The using directive makes them visible to
// this function, which lies outside OSNet. The first seventeen take Add's default order, while the
// last four pass reaction_order::kStore and depend on it to run after the screens' steps.
void RegisterStoreReactions() {
  using namespace OSNet;
  Reactions<SCLevelUp>::Add(&OnLevelUp);
  Reactions<SCMainNoti>::Add(&OnMainNoti);
  Reactions<SCPurchasePack>::Add(&OnPurchasePack);
  Reactions<SCTrackingUserGet>::Add(&OnTrackingUserGet);
  Reactions<SCTrackingScreenCondition>::Add(&OnTrackingScreenCondition);
  Reactions<SCGarageLevelGet>::Add(&OnGarageLevelGet);
  Reactions<SCGarageSlotGet>::Add(&OnGarageSlotGet);
  Reactions<SCDailyLogin>::Add(&OnDailyLogin);
  Reactions<SCDailyLoginCollect>::Add(&OnDailyLoginCollect);
  Reactions<SCVideoRewardGet>::Add(&OnVideoRewardGet);
  Reactions<SCTask>::Add(&OnTask);
  Reactions<SCTaskProcess>::Add(&OnTaskProcess);
  Reactions<SCTrophiesGet>::Add(&OnTrophiesGet);
  Reactions<SCRankGame>::Add(&OnRankGame);
  Reactions<SCRankUser>::Add(&OnRankUser);
  Reactions<SCAddFriendList>::Add(&OnAddFriendList);
  Reactions<SCAddFriendInvitedList>::Add(&OnAddFriendInvitedList);
  // After the screens' steps of the same replies (the shop refresh's shop step comes after).
  Reactions<SCRefeshCarInShop>::Add(&OnRefeshCarInShop, reaction_order::kStore);
  Reactions<SCAutoBattleGet>::Add(&OnAutoBattleGet, reaction_order::kStore);
  Reactions<SCRefreshTask>::Add(&OnRefreshTask, reaction_order::kStore);
  Reactions<SCFriend>::Add(&OnFriend, reaction_order::kStore);
}
