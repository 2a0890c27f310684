// The match rosters of the connection manager: the decoders of the team lists
// and bot instructions work on the manager's own `teamID`, `teamA` and
// `teamB`, for the logged-in user.
#include "net/netwowk_data.hpp"

MatchRosters NetwowkData::Rosters() { return MatchRosters(MatchRosters::State{teamID, teamA, teamB}, *uid); }

void NetwowkData::DecodeTeamsInfor(int battleID, const rec::Text& jsonStrTeamInfo, bool isUpdate) {
  Rosters().DecodeTeamsInfor(battleID, jsonStrTeamInfo, isUpdate);
}

std::optional<RovarkGenericInfor::RovarkTeam> NetwowkData::GetTeamInfor(const rec::Text& jsonStrTeam, int teamId) {
  return MatchRosters::GetTeamInfor(jsonStrTeam, teamId);
}

void NetwowkData::DecodeBotsRoomInfor(const rec::Text& botsJsonString, int teamId, bool onlySendGetProfile) {
  Rosters().DecodeBotsRoomInfor(botsJsonString, teamId, onlySendGetProfile);
}

void NetwowkData::DecodeBotsTeamInfor(const rec::Text& botsJsonString) {
  Rosters().DecodeBotsTeamInfor(botsJsonString);
}

void NetwowkData::PhotonCreateBotsTeamMode() { Rosters().PhotonCreateBotsTeamMode(); }

void NetwowkData::PhotonCreateBots(float delayTime, BotInfor::PlayerBot bot, bool isAddData) {
  MatchRosters::PhotonCreateBots(delayTime, std::move(bot), isAddData);
}

void NetwowkData::PhotonDestroyBots(float delayTime, int id) { MatchRosters::PhotonDestroyBots(delayTime, id); }

void NetwowkData::PhotonCheckLastPlayerLeft(const rec::Text& botInfor, bool isTeamMode) {
  MatchRosters::PhotonCheckLastPlayerLeft(botInfor, isTeamMode);
}
