#pragma once
// Client messages of free-for-all and team matches: room placement, master
// client, bots, end of battle, team rooms and invitations. Id lists inside
// text fields are written "[3,7,12]" (see data/text/id_list.hpp); the bot and
// car lists are JSON texts built by their senders.
#include "net/cs_message.hpp"

#include <utility>

namespace OSNet {

struct CSIoJoinRoom {
  // clang-format off
  CB_CS_MESSAGE(CSIoJoinRoom, "io_joinroom",
    F(Text, uid),
    F(int, carId),
    F(Text, region))
  // clang-format on
};

struct CSIoJoinRoomConfirm {
  // clang-format off
  CB_CS_MESSAGE(CSIoJoinRoomConfirm, "io_joinroom_confirm",
    F(Text, uid),
    F(int, roomId),
    F(int, success))
  // clang-format on
};

// No server message answers it.
struct CSIoStartBattle {
  // clang-format off
  CB_CS_MESSAGE(CSIoStartBattle, "io_startbattle",
    F(Text, uid),
    F(int, roomId))
  // clang-format on
};

struct CSIoSyncBattle {
  // clang-format off
  CB_CS_MESSAGE(CSIoSyncBattle, "io_syncbattle",
    F(Text, uid),
    F(int, roomId),
    F(int, photonPlayer),
    F(Text, playerList),
    F(Text, botList))
  // clang-format on
};

struct CSIoLeaveRoom {
  // clang-format off
  CB_CS_MESSAGE(CSIoLeaveRoom, "io_leaveroom",
    F(Text, uid),
    F(Text, leaveUid),
    F(int, roomId))
  // clang-format on
};

struct CSIoEndGame {
  // clang-format off
  CB_CS_MESSAGE(CSIoEndGame, "io_endgame",
    F(Text, uid),
    F(int, roomId))
  // clang-format on
};

struct CSIoEndBattleDemo {
  // clang-format off
  CB_CS_MESSAGE(CSIoEndBattleDemo, "io_endbattle_demo",
    F(Text, uid),
    F(int, killNumber))
  // clang-format on
};

// The room id is kept on the client: the constructor stores it, the payload
// leaves it out (eleven keys).
class CSEndBattle {
 public:
  // clang-format off
  CB_CS_MESSAGE(CSEndBattle, "endbattle",
    F(Text, uid),
    F(int, carId),
    F(int, score),
    F(int, doubleKill),
    F(int, tripleKill),
    F(int, quadraKill),
    F(int, pentaKill),
    F(int, megaKill),
    F(int, killNumber),
    F(int, isRespawn),
    F(int, timePlayWithCar))
  // clang-format on

  CSEndBattle() = default;
  CSEndBattle(Text uid, int carId, int roomId, int score, int doubleKill, int tripleKill, int quadraKill, int pentaKill,
              int megaKill, int killNumber, int isRespawn, int timePlayWithCar)
      : uid(std::move(uid)),
        carId(carId),
        score(score),
        doubleKill(doubleKill),
        tripleKill(tripleKill),
        quadraKill(quadraKill),
        pentaKill(pentaKill),
        megaKill(megaKill),
        killNumber(killNumber),
        isRespawn(isRespawn),
        timePlayWithCar(timePlayWithCar),
        roomId(roomId) {}

 private:
  [[maybe_unused]] int roomId = 0;
};

struct CSRespawn {
  // clang-format off
  CB_CS_MESSAGE(CSRespawn, "respawn",
    F(Text, uid),
    F(int, mode))
  // clang-format on
};

struct CSSetRoomMaster {
  // clang-format off
  CB_CS_MESSAGE(CSSetRoomMaster, "setroommaster",
    F(Text, uid))
  // clang-format on
};

struct CSSwitchMaster {
  // clang-format off
  CB_CS_MESSAGE(CSSwitchMaster, "switch_master",
    F(Text, uid))
  // clang-format on
};

struct CSAcceptMaster {
  // clang-format off
  CB_CS_MESSAGE(CSAcceptMaster, "accept_master",
    F(Text, uid))
  // clang-format on
};

struct CSRejectMaster {
  // clang-format off
  CB_CS_MESSAGE(CSRejectMaster, "reject_master",
    F(Text, uid))
  // clang-format on
};

// `bot`: a JSON array of one {"action": "createbot" | "destroybot", "botId"}.
struct CSUpdateBot {
  // clang-format off
  CB_CS_MESSAGE(CSUpdateBot, "updatebot",
    F(Text, uid),
    F(int, roomId),
    F(Text, bot))
  // clang-format on
};

// `carList`: JSON array of {"botId", "carList": [{"carId", "star"}, ...]}.
struct CSCarInfoBot {
  // clang-format off
  CB_CS_MESSAGE(CSCarInfoBot, "car_info_bot",
    F(Text, uid),
    F(Text, carList))
  // clang-format on
};

// `carList`: JSON array of one {"uId", "carList": [{"carId", "star"}]}.
struct CSCarInfoPlayer {
  // clang-format off
  CB_CS_MESSAGE(CSCarInfoPlayer, "car_info_player",
    F(Text, uid),
    F(Text, carList))
  // clang-format on
};

struct CSRoomRegion {
  // clang-format off
  CB_CS_MESSAGE(CSRoomRegion, "room_region",
    F(Text, uid),
    F(int, roomType),
    F(int, roomId))
  // clang-format on
};

struct CSTeamCreateRoom {
  // clang-format off
  CB_CS_MESSAGE(CSTeamCreateRoom, "team_createroom",
    F(Text, uid),
    F(Text, region))
  // clang-format on
};

struct CSTeamJoinRoom {
  // clang-format off
  CB_CS_MESSAGE(CSTeamJoinRoom, "team_joinroom",
    F(Text, uid),
    F(int, roomId),
    F(Text, region))
  // clang-format on
};

struct CSTeamLeaveRoom {
  // clang-format off
  CB_CS_MESSAGE(CSTeamLeaveRoom, "team_leaveroom",
    F(Text, uid),
    F(int, roomId))
  // clang-format on
};

struct CSTeamDestroyRoom {
  // clang-format off
  CB_CS_MESSAGE(CSTeamDestroyRoom, "team_destroyroom",
    F(Text, uid),
    F(int, roomId))
  // clang-format on
};

struct CSTeamKickUser {
  // clang-format off
  CB_CS_MESSAGE(CSTeamKickUser, "team_kickuser",
    F(Text, uid),
    F(int, roomId),
    F(Text, kickedUid))
  // clang-format on
};

struct CSTeamFriendList {
  // clang-format off
  CB_CS_MESSAGE(CSTeamFriendList, "team_friendlist",
    F(Text, uid),
    F(int, roomId))
  // clang-format on
};

struct CSTeamSelectCar {
  // clang-format off
  CB_CS_MESSAGE(CSTeamSelectCar, "team_selectcar",
    F(Text, uid),
    F(int, roomId),
    F(Text, carList))
  // clang-format on
};

struct CSTeamReady {
  // clang-format off
  CB_CS_MESSAGE(CSTeamReady, "team_ready",
    F(Text, uid),
    F(int, roomId),
    F(Text, carList))
  // clang-format on
};

struct CSTeamFindBattle {
  // clang-format off
  CB_CS_MESSAGE(CSTeamFindBattle, "team_findbattle",
    F(Text, uid),
    F(int, roomId))
  // clang-format on
};

struct CSTeamDisBattle {
  // clang-format off
  CB_CS_MESSAGE(CSTeamDisBattle, "team_disbattle",
    F(Text, uid))
  // clang-format on
};

struct CSTeamBattleIsReady {
  // clang-format off
  CB_CS_MESSAGE(CSTeamBattleIsReady, "team_battleisready",
    F(Text, uid),
    F(int, battleId),
    F(Text, playerList))
  // clang-format on
};

// No server message answers it.
struct CSTeamStartBattle {
  // clang-format off
  CB_CS_MESSAGE(CSTeamStartBattle, "team_startbattle",
    F(Text, uid),
    F(int, battleId))
  // clang-format on
};

struct CSTeamLeaveBattle {
  // clang-format off
  CB_CS_MESSAGE(CSTeamLeaveBattle, "team_leavebattle",
    F(Text, uid),
    F(Text, leaveUid),
    F(int, battleId),
    F(Text, carList))
  // clang-format on
};

// `carList`: the JSON text of the per-car statistics of the battle.
struct CSTeamEndBattle {
  // clang-format off
  CB_CS_MESSAGE(CSTeamEndBattle, "team_endbattle",
    F(Text, uid),
    F(int, battleId),
    F(int, result),
    F(Text, carList),
    F(bool, fightWithFriend),
    F(bool, winAndMVP))
  // clang-format on
};

struct CSInvitePlay {
  // clang-format off
  CB_CS_MESSAGE(CSInvitePlay, "inviteplay",
    F(Text, uid),
    F(Text, friendUid),
    F(int, roomId))
  // clang-format on
};

struct CSJoinRooms {
  // clang-format off
  CB_CS_MESSAGE(CSJoinRooms, "joinrooms",
    F(Text, uid),
    F(Text, roomName),
    F(int, isMaster),
    F(int, carId))
  // clang-format on
};

struct CSLeaveRooms {
  // clang-format off
  CB_CS_MESSAGE(CSLeaveRooms, "leaverooms",
    F(Text, uid),
    F(Text, roomName))
  // clang-format on
};

struct CSInviteList {
  // clang-format off
  CB_CS_MESSAGE(CSInviteList, "invitelist",
    F(Text, uid))
  // clang-format on
};

}  // namespace OSNet
