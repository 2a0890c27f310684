#include "net/messages/sc_match.hpp"

#include "net/reactions.hpp"

#include "engine/core/log.hpp"
#include "net/rosters.hpp"
#include "platform/room/room_client.hpp"

namespace OSNet {
namespace {

bool IsRoomMaster() {
  eng::World* world = eng::World::Current();
  auto* room = world ? world->findService<plat::room::RoomClient>() : nullptr;
  return room && room->IsMasterClient();
}

}  // namespace

void SCIoJoinRoom::OnData() { RunReactions(*this); }

void SCIoJoinRoomConfirm::OnData() { RunReactions(*this); }

void SCIoUpdateBot::OnData() {
  if (status != 1 || !IsRoomMaster()) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeBotsRoomInfor(bot, -1, false);
}

void SCJoinRooms::OnData() {
  if (status != 1) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeBotsRoomInfor(bot, -1, false);
}

void SCLeaveRooms::OnData() { MatchRosters::PhotonCheckLastPlayerLeft(bot, false); }

void SCIoEndBattleDemo::OnData() { RunReactions(*this); }

void SCEndBattle::OnData() { RunReactions(*this); }

void SCUpdateBot::OnData() { eng::Log::Info("updatebot: status " + std::to_string(status)); }

void SCSetRoomsMaster::OnData() { eng::Log::Info("setroommaster: status " + std::to_string(status)); }

void SCSwitchMaster::OnData() { RunReactions(*this); }

void SCCarInfoBot::OnData() { RunReactions(*this); }

void SCCarInfoPlayer::OnData() { RunReactions(*this); }

void SCRoomRegion::OnData() { RunReactions(*this); }

void SCTeamCreateRoom::OnData() { RunReactions(*this); }

void SCTeamJoinRoom::OnData() { RunReactions(*this); }

void SCTeamRoomStatus::OnData() { RunReactions(*this); }

void SCTeamSelectCar::OnData() { RunReactions(*this); }

void SCTeamReady::OnData() { RunReactions(*this); }

void SCTeamFindBattle::OnData() { RunReactions(*this); }

void SCTeamBattleIsReady::OnData() { eng::Log::Info("team_battleisready: status " + std::to_string(status)); }

void SCTeamJoinBattle::OnData() { RunReactions(*this); }

void SCTeamUpdateBattle::OnData() {
  if (status != 1) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeTeamsInfor(battleId, teamList, true);
}

void SCTeamGoBattle::OnData() { RunReactions(*this); }

void SCTeamDisBattle::OnData() { RunReactions(*this); }

void SCTeamLeaveBattle::OnData() {
  if (status == 1) MatchRosters::PhotonCheckLastPlayerLeft(bot, true);
}

void SCTeamEndBattle::OnData() { RunReactions(*this); }

void SCTeamKickedOut::OnData() { RunReactions(*this); }

void SCTeamFriendList::OnData() { RunReactions(*this); }

void SCInvitePlay::OnData() { RunReactions(*this); }

void SCInviteList::OnData() { RunReactions(*this); }

}  // namespace OSNet
