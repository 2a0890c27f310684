#pragma once
// The index of every server message class. NetManager::LoadEvents makes one
// instance of each when a connection opens. A new class is declared in its
// area's header and added to ServerMessages here.
#include "net/messages/sc_garage.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/messages/sc_social.hpp"
#include "net/messages/sc_startup.hpp"
#include "net/messages/sc_upkeep.hpp"
#include "net/messages/type_list.hpp"
#include "net/net_manager.hpp"

#include <vector>

namespace OSNet {

// clang-format off
using ServerMessages = TypeList<
    SCLogout,
    SCPingMaster,
    SCPingPhoton,
    SCLanguageUpdate,
    SCNotiToken,
    SCAsset,
    SCAssetVersion,
    SCLogin2,
    SCReLogin2,
    SCLogin2Confirm,
    SCLogout2,
    SCRegister,
    SCPong,
    SCNotification,
    SCLanguage,
    SCConnectFacebook,
    SCCarProfile,
    SCIoJoinRoom,
    SCIoJoinRoomConfirm,
    SCIoLeaveRoom,
    SCIoSyncBattle,
    SCIoUpdateBot,
    SCJoinRooms,
    SCLeaveRooms,
    SCIoEndGame,
    SCIoEndBattleDemo,
    SCEndBattle,
    SCUpdateBot,
    SCSetRoomsMaster,
    SCSwitchMaster,
    SCAcceptMaster,
    SCRejectMaster,
    SCRespawn,
    SCCarInfoBot,
    SCCarInfoPlayer,
    SCRoomRegion,
    SCTeamCreateRoom,
    SCTeamJoinRoom,
    SCTeamRoomStatus,
    SCTeamSelectCar,
    SCTeamReady,
    SCTeamFindBattle,
    SCTeamBattleIsReady,
    SCTeamJoinBattle,
    SCTeamUpdateBattle,
    SCTeamGoBattle,
    SCTeamDisBattle,
    SCTeamLeaveBattle,
    SCTeamEndBattle,
    SCTeamKickedOut,
    SCTeamKickUser,
    SCTeamLeaveRoom,
    SCTeamDestroyRoom,
    SCTeamFriendList,
    SCInvitePlay,
    SCInviteList,
    SCGameData,
    SCBoxList,
    SCBoxDetail,
    SCStartOpenBox,
    SCEndOpenBox,
    SCRename,
    SCBattleHistory,
    SCFavorite,
    SCLevelUp,
    SCSkillConfig,
    SCMainNoti,
    SCPurchase,
    SCPurchasePack,
    SCRefeshCarInShop,
    SCOpenChest,
    SCTrackingUserGet,
    SCTrackingConditionGet,
    SCTrackingScreenCondition,
    SCTask,
    SCTaskProcess,
    SCTaskReward,
    SCRefreshTask,
    SCCompleteTask,
    SCTrophiesGet,
    SCTrophiesNoti,
    SCTrophiesReward,
    SCRank,
    SCRankGame,
    SCRankUser,
    SCRankReward,
    SCMail,
    SCMailNew,
    SCMailUpdate,
    SCMailReward,
    SCFriend,
    SCAddFriendList,
    SCAddFriendInvitedList,
    SCAddFriend,
    SCAcceptFriend,
    SCSearch,
    SCGarage,
    SCUpgrade,
    SCDefaultSkin,
    SCGarageLevelGet,
    SCGarageLevelUpdate,
    SCGarageSlotGet,
    SCGarageSubmit,
    SCGarageFinish,
    SCGarageCancel,
    SCGarageSlotUnlock,
    SCGarageVideoReward,
    SCAutoBattleGet,
    SCAutoBattleSave,
    SCAutoBattleReward,
    SCDailyLogin,
    SCDailyLoginCollect,
    SCVideoRewardGet,
    SCVideoRewardUpdate,
    SCGiftCode
    >;
// clang-format on

// One entry per class of a list, in list order.
template <class... T>
std::vector<ServerMessageClass> ServerMessageClassesOf(TypeList<T...>) {
  return {ServerMessageClass{T::kClassName, []() -> std::unique_ptr<SCMessage> { return std::make_unique<T>(); }}...};
}

// The game's server message classes: type information, the same for every
// client, built once.
const std::vector<ServerMessageClass>& ServerMessageClasses();

}  // namespace OSNet
