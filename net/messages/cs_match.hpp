#pragma once
// Client messages of free-for-all and team matches: room placement, master
// client, bots, end of battle, team rooms and invitations. Id lists inside
// text fields are written "[3,7,12]" (see data/text/id_list.hpp); the bot and
// car lists are JSON texts built by their senders.
#include "net/cs_message.hpp"

#include <utility>

namespace OSNet {

struct CSIoJoinRoom {
  CB_CS_MESSAGE(CSIoJoinRoom, "io_joinroom",
    F(Text, uid),
    F(int, carId),
    F(Text, region))
};

struct CSIoJoinRoomConfirm {
  CB_CS_MESSAGE(CSIoJoinRoomConfirm, "io_joinroom_confirm",
    F(Text, uid),
    F(int, roomId),
    F(int, success))
};

// No server message answers it.
struct CSIoStartBattle {
  CB_CS_MESSAGE(CSIoStartBattle, "io_startbattle",
    F(Text, uid),
    F(int, roomId))
};

struct CSIoSyncBattle {
  CB_CS_MESSAGE(CSIoSyncBattle, "io_syncbattle",
    F(Text, uid),
    F(int, roomId),
    F(int, photonPlayer),
    F(Text, playerList),
    F(Text, botList))
};

struct CSIoLeaveRoom {
  CB_CS_MESSAGE(CSIoLeaveRoom, "io_leaveroom",
    F(Text, uid),
    F(Text, leaveUid),
    F(int, roomId))
};

struct CSIoEndGame {
  CB_CS_MESSAGE(CSIoEndGame, "io_endgame",
    F(Text, uid),
    F(int, roomId))
};

struct CSIoEndBattleDemo {
  CB_CS_MESSAGE(CSIoEndBattleDemo, "io_endbattle_demo",
    F(Text, uid),
    F(int, killNumber))
};

// The room id is kept on the client: the constructor stores it, the payload
// leaves it out (eleven keys).
class CSEndBattle {
 public:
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

  CSEndBattle() = default;
  CSEndBattle(Text uid, int carId, int roomId, int score, int doubleKill, int tripleKill, int quadraKill,
              int pentaKill, int megaKill, int killNumber, int isRespawn, int timePlayWithCar)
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
  CB_CS_MESSAGE(CSRespawn, "respawn",
    F(Text, uid),
    F(int, mode))
};

struct CSSetRoomMaster {
  CB_CS_MESSAGE(CSSetRoomMaster, "setroommaster",
    F(Text, uid))
};

struct CSSwitchMaster {
  CB_CS_MESSAGE(CSSwitchMaster, "switch_master",
    F(Text, uid))
};

struct CSAcceptMaster {
  CB_CS_MESSAGE(CSAcceptMaster, "accept_master",
    F(Text, uid))
};

struct CSRejectMaster {
  CB_CS_MESSAGE(CSRejectMaster, "reject_master",
    F(Text, uid))
};

// `bot`: a JSON array of one {"action": "createbot" | "destroybot", "botId"}.
struct CSUpdateBot {
  CB_CS_MESSAGE(CSUpdateBot, "updatebot",
    F(Text, uid),
    F(int, roomId),
    F(Text, bot))
};

// `carList`: JSON array of {"botId", "carList": [{"carId", "star"}, ...]}.
struct CSCarInfoBot {
  CB_CS_MESSAGE(CSCarInfoBot, "car_info_bot",
    F(Text, uid),
    F(Text, carList))
};

// `carList`: JSON array of one {"uId", "carList": [{"carId", "star"}]}.
struct CSCarInfoPlayer {
  CB_CS_MESSAGE(CSCarInfoPlayer, "car_info_player",
    F(Text, uid),
    F(Text, carList))
};

struct CSRoomRegion {
  CB_CS_MESSAGE(CSRoomRegion, "room_region",
    F(Text, uid),
    F(int, roomType),
    F(int, roomId))
};

struct CSTeamCreateRoom {
  CB_CS_MESSAGE(CSTeamCreateRoom, "team_createroom",
    F(Text, uid),
    F(Text, region))
};

struct CSTeamJoinRoom {
  CB_CS_MESSAGE(CSTeamJoinRoom, "team_joinroom",
    F(Text, uid),
    F(int, roomId),
    F(Text, region))
};

struct CSTeamLeaveRoom {
  CB_CS_MESSAGE(CSTeamLeaveRoom, "team_leaveroom",
    F(Text, uid),
    F(int, roomId))
};

struct CSTeamDestroyRoom {
  CB_CS_MESSAGE(CSTeamDestroyRoom, "team_destroyroom",
    F(Text, uid),
    F(int, roomId))
};

struct CSTeamKickUser {
  CB_CS_MESSAGE(CSTeamKickUser, "team_kickuser",
    F(Text, uid),
    F(int, roomId),
    F(Text, kickedUid))
};

struct CSTeamFriendList {
  CB_CS_MESSAGE(CSTeamFriendList, "team_friendlist",
    F(Text, uid),
    F(int, roomId))
};

struct CSTeamSelectCar {
  CB_CS_MESSAGE(CSTeamSelectCar, "team_selectcar",
    F(Text, uid),
    F(int, roomId),
    F(Text, carList))
};

struct CSTeamReady {
  CB_CS_MESSAGE(CSTeamReady, "team_ready",
    F(Text, uid),
    F(int, roomId),
    F(Text, carList))
};

struct CSTeamFindBattle {
  CB_CS_MESSAGE(CSTeamFindBattle, "team_findbattle",
    F(Text, uid),
    F(int, roomId))
};

struct CSTeamDisBattle {
  CB_CS_MESSAGE(CSTeamDisBattle, "team_disbattle",
    F(Text, uid))
};

struct CSTeamBattleIsReady {
  CB_CS_MESSAGE(CSTeamBattleIsReady, "team_battleisready",
    F(Text, uid),
    F(int, battleId),
    F(Text, playerList))
};

// No server message answers it.
struct CSTeamStartBattle {
  CB_CS_MESSAGE(CSTeamStartBattle, "team_startbattle",
    F(Text, uid),
    F(int, battleId))
};

struct CSTeamLeaveBattle {
  CB_CS_MESSAGE(CSTeamLeaveBattle, "team_leavebattle",
    F(Text, uid),
    F(Text, leaveUid),
    F(int, battleId),
    F(Text, carList))
};

// `carList`: the JSON text of the per-car statistics of the battle.
struct CSTeamEndBattle {
  CB_CS_MESSAGE(CSTeamEndBattle, "team_endbattle",
    F(Text, uid),
    F(int, battleId),
    F(int, result),
    F(Text, carList),
    F(bool, fightWithFriend),
    F(bool, winAndMVP))
};

struct CSInvitePlay {
  CB_CS_MESSAGE(CSInvitePlay, "inviteplay",
    F(Text, uid),
    F(Text, friendUid),
    F(int, roomId))
};

struct CSJoinRooms {
  CB_CS_MESSAGE(CSJoinRooms, "joinrooms",
    F(Text, uid),
    F(Text, roomName),
    F(int, isMaster),
    F(int, carId))
};

struct CSLeaveRooms {
  CB_CS_MESSAGE(CSLeaveRooms, "leaverooms",
    F(Text, uid),
    F(Text, roomName))
};

struct CSInviteList {
  CB_CS_MESSAGE(CSInviteList, "invitelist",
    F(Text, uid))
};

}  // namespace OSNet
