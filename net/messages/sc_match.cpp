/*
 * Passes bot and team data from room and battle replies to the match rosters, and logs the replies
 * that need no more than that. Roster updates are skipped when the connection has no rosters.
 */
#include "net/messages/sc_match.hpp"

#include "net/reactions.hpp"

#include "engine/core/log.hpp"
#include "net/rosters.hpp"
#include "platform/room/room_client.hpp"

namespace OSNet {
namespace {

// Without a current world or a room client the answer is false, so the client then counts as not
// being master.
bool IsRoomMaster() {
  eng::World* world = eng::World::Current();
  auto* room = world ? world->findService<plat::room::RoomClient>() : nullptr;
  return room && room->IsMasterClient();
}

}  // namespace

// Only the master client applies this bot update; the join reply below is decoded by any client.
void SCIoUpdateBot::OnData() {
  if (status != 1 || !IsRoomMaster()) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeBotsRoomInfor(bot, -1, false);
}

void SCJoinRooms::OnData() {
  if (status != 1) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeBotsRoomInfor(bot, -1, false);
}

// Runs whatever the status, unlike the team variant, which needs status 1 and passes true.
void SCLeaveRooms::OnData() { MatchRosters::PhotonCheckLastPlayerLeft(bot, false); }

void SCUpdateBot::OnData() { eng::Log::Info("updatebot: status " + std::to_string(status)); }

void SCSetRoomsMaster::OnData() { eng::Log::Info("setroommaster: status " + std::to_string(status)); }

void SCTeamBattleIsReady::OnData() { eng::Log::Info("team_battleisready: status " + std::to_string(status)); }

void SCTeamUpdateBattle::OnData() {
  if (status != 1) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeTeamsInfor(battleId, teamList, true);
}

void SCTeamLeaveBattle::OnData() {
  if (status == 1) MatchRosters::PhotonCheckLastPlayerLeft(bot, true);
}

}  // namespace OSNet
