#pragma once
// Server messages of free-for-all placement, rooms, bots, the master client,
// team rooms, team battles and invitations. Their handlers hand the data to
// the room launcher, the match manager, the match rosters, the mode choice,
// the team lobby and the menu shell, each only when it exists in the scene.
#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

#include <cstdint>
#include <memory>

namespace OSNet {

// Free-for-all rooms, bots and master client.

class SCIoJoinRoom final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCIoJoinRoom, "io_joinroom",
    F(int, roomId))
  // clang-format on
  void OnData() override;
};

class SCIoJoinRoomConfirm final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCIoJoinRoomConfirm, "io_joinroom_confirm")
  void OnData() override;
};

class SCIoLeaveRoom final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCIoLeaveRoom, "io_leaveroom")
  void OnData() override {}
};

class SCIoSyncBattle final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCIoSyncBattle, "io_syncbattle")
  void OnData() override {}
};

// Only the room's master client creates and destroys the listed bots.
class SCIoUpdateBot final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCIoUpdateBot, "io_updatebot",
    F(rec::Text, bot))
  // clang-format on
  void OnData() override;
};

// Every client decodes the listed bots, master or not.
class SCJoinRooms final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCJoinRooms, "joinrooms",
    F(rec::Text, bot))
  // clang-format on
  void OnData() override;
};

// Runs the last-player check whatever the status.
class SCLeaveRooms final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCLeaveRooms, "leaverooms",
    F(rec::Text, bot))
  // clang-format on
  void OnData() override;
};

class SCIoEndGame final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCIoEndGame, "io_endgame")
  void OnData() override {}
};

class SCIoEndBattleDemo final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCIoEndBattleDemo, "io_endbattle_demo",
    F(rec::Text, box),
    F(std::int64_t, coin))
  // clang-format on
  void OnData() override;
};

// Battle rewards of a free-for-all match, written to the own car's damage
// manager for the end screens.
class SCEndBattle final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCEndBattle, "endbattle",
    F(rec::Text, box),
    F(std::int64_t, respawnGem),
    F(std::int64_t, coin))
  // clang-format on
  void OnData() override;
};

class SCUpdateBot final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCUpdateBot, "updatebot")
  void OnData() override;
};

class SCSetRoomsMaster final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCSetRoomsMaster, "setroommaster")
  void OnData() override;
};

class SCSwitchMaster final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCSwitchMaster, "switch_master",
    F(rec::Text, masterUid))
  // clang-format on
  void OnData() override;
};

class SCAcceptMaster final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCAcceptMaster, "accept_master")
  void OnData() override {}
};

class SCRejectMaster final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRejectMaster, "reject_master",
    F(rec::Text, uid))
  // clang-format on
  void OnData() override {}
};

class SCRespawn final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCRespawn, "respawn")
  void OnData() override {}
};

class SCCarInfoBot final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCCarInfoBot, "car_info_bot",
    F(rec::Text, car))
  // clang-format on
  void OnData() override;
};

class SCCarInfoPlayer final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCCarInfoPlayer, "car_info_player",
    F(rec::Text, car))
  // clang-format on
  void OnData() override;
};

// Team rooms, team battles and invitations.

class SCRoomRegion final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCRoomRegion, "room_region",
    F(rec::Text, region))
  // clang-format on
  void OnData() override;
};

class SCTeamCreateRoom final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamCreateRoom, "team_createroom",
    F(int, roomId))
  // clang-format on
  void OnData() override;
};

// Opens the joined lobby: the room id comes from the invitation list when it
// exists, else from the number typed on the mode-choice screen.
class SCTeamJoinRoom final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamJoinRoom, "team_joinroom")
  void OnData() override;
};

class SCTeamRoomStatus final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamRoomStatus, "team_roomstatus",
    F(int, roomID),
    F(rec::Text, players))
  // clang-format on
  void OnData() override;
};

class SCTeamSelectCar final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamSelectCar, "team_selectcar")
  void OnData() override;
};

class SCTeamReady final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamReady, "team_ready")
  void OnData() override;
};

class SCTeamFindBattle final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamFindBattle, "team_findbattle")
  void OnData() override;
};

class SCTeamBattleIsReady final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamBattleIsReady, "team_battleisready")
  void OnData() override;
};

class SCTeamJoinBattle final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamJoinBattle, "team_joinbattle",
    F(int, battleId),
    F(rec::Text, teamList))
  // clang-format on
  void OnData() override;
};

class SCTeamUpdateBattle final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamUpdateBattle, "team_updatebattle",
    F(int, battleId),
    F(rec::Text, teamList))
  // clang-format on
  void OnData() override;
};

// Restarts the start wait whatever the status.
class SCTeamGoBattle final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamGoBattle, "team_gobattle")
  void OnData() override;
};

// Back to the menu scene whatever the status.
class SCTeamDisBattle final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamDisBattle, "team_disbattle")
  void OnData() override;
};

class SCTeamLeaveBattle final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamLeaveBattle, "team_leavebattle",
    F(rec::Text, bot))
  // clang-format on
  void OnData() override;
};

// Battle rewards of a team match; `gameData` is not read.
class SCTeamEndBattle final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamEndBattle, "team_endbattle",
    F(rec::Text, box),
    F(std::int64_t, coin),
    F(std::shared_ptr<GameData>, gameData))
  // clang-format on
  void OnData() override;
};

class SCTeamKickedOut final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamKickedOut, "team_kickedout",
    F(int, roomId),
    F(rec::Text, uId))
  // clang-format on
  void OnData() override;
};

class SCTeamKickUser final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamKickUser, "team_kickuser")
  void OnData() override {}
};

class SCTeamLeaveRoom final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamLeaveRoom, "team_leaveroom")
  void OnData() override {}
};

class SCTeamDestroyRoom final : public SCMessage {
 public:
  CB_SC_MESSAGE(SCTeamDestroyRoom, "team_destroyroom")
  void OnData() override {}
};

class SCTeamFriendList final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCTeamFriendList, "team_friendlist",
    F(rec::Text, friendList))
  // clang-format on
  void OnData() override;
};

class SCInvitePlay final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCInvitePlay, "inviteplay",
    F(rec::Text, uId))
  // clang-format on
  void OnData() override;
};

class SCInviteList final : public SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCInviteList, "invitelist",
    F(rec::Text, inviteList))
  // clang-format on
  void OnData() override;
};

}  // namespace OSNet
