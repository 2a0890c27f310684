#pragma once
// The match rosters that the game server decides: the two team rosters of a
// team battle and the bot instructions ("createbot", "destroybot") of a room.
// Decoding writes the own team id and the rosters, hands created and
// destroyed bots to the match manager when it exists, and reports every batch
// of created bots back to the server ("car_info_bot").
//
// The state lives in the connection manager (`NetwowkData::teamID`, `teamA`,
// `teamB`); `MatchRosters` works on references to it so that it can be used
// with any holder.
#include <optional>
#include <string>
#include <vector>

#include "data/records/match_records.hpp"

class NetwowkData;

// The report entry of one created bot.
struct ListBot {
  int botId = 0;
  std::vector<BotInfor::BotCar> carList;
};

class MatchRosters {
 public:
  struct State {
    int& teamID;
    // Absent when the last team list named no roster for that team.
    std::optional<RovarkGenericInfor::RovarkTeam>& teamA;
    std::optional<RovarkGenericInfor::RovarkTeam>& teamB;
  };

  MatchRosters(State state, std::string ownUid) : state_(state), ownUid_(std::move(ownUid)) {}
  // The rosters of the live connection manager, nothing when there is none.
  static std::optional<MatchRosters> OfConnection();

  // A team list of "team_joinbattle" (isUpdate false) or "team_updatebattle".
  void DecodeTeamsInfor(int battleID, const rec::Text& jsonStrTeamInfo, bool isUpdate);
  // One roster from its JSON object text; nothing for a null, empty or
  // unreadable text.
  static std::optional<RovarkGenericInfor::RovarkTeam> GetTeamInfor(const rec::Text& jsonStrTeam, int teamId);
  // A bot instruction array of one team (-1 in free-for-all rooms). With
  // `onlySendGetProfile` created bots are only reported, not created.
  void DecodeBotsRoomInfor(const rec::Text& botsJsonString, int teamId, bool onlySendGetProfile);
  // The bot instructions of both teams after a player left a team battle; a
  // created bot inherits the statistics of the first departed player that
  // still has a record. A team with no held roster gets no bots.
  void DecodeBotsTeamInfor(const rec::Text& botsJsonString);
  // Creates the bots of the held rosters (the team match has started).
  void PhotonCreateBotsTeamMode();

  static void PhotonCreateBots(float delayTime, BotInfor::PlayerBot bot, bool isAddData);
  static void PhotonDestroyBots(float delayTime, int id);
  static void PhotonCheckLastPlayerLeft(const rec::Text& botInfor, bool isTeamMode);

  // The "car_info_bot" report text: [{"botId":..,"carList":[{"carId":..,"star":..}]}].
  static std::string BotReportJson(const std::vector<ListBot>& entries);

 private:
  void SendReport(const std::vector<ListBot>& entries) const;

  State state_;
  std::string ownUid_;
};
