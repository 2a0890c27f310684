#pragma once
#include <string>
// The match-side records: car statistics and skills with the match's number
// widths, the players and bots of a room with their cars, the rosters of a
// team battle, the member rows of a team room and team-room invitations.
#include "data/fields/field_table.hpp"

#include <memory>
#include <string_view>

// Base statistics of one car type in the match.
struct GenericCar {
  // clang-format off
  CB_RECORD(GenericCar,
    F(int, hp),
    F(float, def),
    F(float, speed),
    F(int, size),
    F(int, dame),
    F(int, armorBreak),
    F(int, critical),
    F(float, range))
  // clang-format on
};

// The numbers of one skill in the match (the twelfth is `health_increase`).
struct GenericCarSkills {
  // clang-format off
  CB_RECORD(GenericCarSkills,
    F(int, skill_id),
    F(int, dame),
    F(float, delay),
    F(float, range),
    F(float, active_dame),
    F(float, active_time),
    F(float, active_area),
    F(float, slow_time),
    F(float, stun_time),
    F(float, silent_time),
    F(float, bomb_time),
    F(float, health_increase),
    F(float, def_increase),
    F(float, speed_increase),
    F(float, dame_increase),
    F(float, cast_time),
    F(float, duration_time))
  // clang-format on
};

// One car type in the match.
struct GenericCarInfor {
  // clang-format off
  CB_RECORD(GenericCarInfor,
    F(int, car_id),
    F(rec::List<GenericCarSkills>, skills),
    F(std::shared_ptr<GenericCar>, profile))
  // clang-format on
};

// A player of the room with the match data of its cars.
struct GenericUserInfor {
  // clang-format off
  CB_RECORD(GenericUserInfor,
    F(rec::Text, userID),
    F(rec::List<GenericCarInfor>, listCar))
  // clang-format on
};

// A car of a player in a match.
struct UserCar {
  // clang-format off
  CB_RECORD(UserCar,
    F(int, carId),
    F(int, star))
  // clang-format on
};

// One entry of the player-car report: {"uId", "carList": [{"carId", "star"}]}.
struct ListUser {
  // clang-format off
  CB_RECORD(ListUser,
    F(rec::Text, uId),
    F(rec::List<UserCar>, carList))
  // clang-format on
};

namespace BotInfor {

// A bot with the match data of its cars.
struct GenericBotInfor {
  // clang-format off
  CB_RECORD(GenericBotInfor,
    F(int, botID),
    F(rec::List<GenericCarInfor>, listCar))
  // clang-format on
};

// A car of a bot: {"carId", "star"}.
struct BotCar {
  // clang-format off
  CB_RECORD(BotCar,
    F(int, carId),
    F(int, star))
  // clang-format on
};

// One bot taking part in a match. Its key `ID` is "BotID" + team + bot id,
// without a separator (team 1, bot 23: "BotID123"; team -1, bot 5: "BotID-15").
struct PlayerBot {
  // clang-format off
  CB_RECORD(PlayerBot,
    F(rec::Text, ID),
    F(int, botID),
    F(rec::Text, Name),
    F(int, IQ),
    F(int, teamID),
    F(rec::List<BotCar>, listCar),
    F(rec::List<int>, listDead),
    F(int, Order),
    F(int, kill),
    F(int, dead),
    F(int, support),
    F(int, score))
  // clang-format on

  PlayerBot() = default;
  // One death counter of 0 per car, the first car in play.
  PlayerBot(int id, rec::Text name, int iq, int teamID, rec::List<BotCar> listCar);
  // Death counters and the car in play as given (the list is taken as it is).
  PlayerBot(int id, rec::Text name, int iq, int teamID, rec::List<BotCar> listCar, rec::List<int> listDead, int order);

  void SetPlayerDataForBot(int kill, int dead, int support, int score);

  static std::string BotKey(int teamID, int id);
};

}  // namespace BotInfor

namespace RovarkGenericInfor {

// The roster of one side of a team battle.
struct RovarkTeam {
  // clang-format off
  CB_RECORD(RovarkTeam,
    F(int, teamId),
    F(rec::List<rec::Text>, listPlayersIDs),
    F(rec::List<rec::Text>, listPlayersNames),
    F(rec::Text, jsonBotInfor))
  // clang-format on
};

// One member row of a team room.
struct UserTeamStatusInfor {
  // clang-format off
  CB_RECORD(UserTeamStatusInfor,
    F(rec::Text, uid),
    F(rec::Text, userName),
    F(int, status),
    F(rec::List<int>, carsList),
    F(rec::Text, avt),
    F(bool, isMaster))
  // clang-format on

  UserTeamStatusInfor() = default;
  // With a ready car list; `avt` stays null and `isMaster` false.
  UserTeamStatusInfor(rec::Text uid, rec::Text userName, int status, rec::List<int> carsList);
  // With the car list as bracketed text ("[4,9]"): brackets removed and the
  // rest trimmed; nothing left gives a null list, otherwise each comma-separated
  // item must be a decimal integer. Throws std::invalid_argument for a null
  // text or an item that is not an integer.
  UserTeamStatusInfor(rec::Text uid, rec::Text userName, int status, rec::Text avt, bool isMaster,
                      const rec::Text& carsListText);

  static rec::List<int> ParseCarsList(const rec::Text& text);
};

// One invitation into a team room.
struct InvitedRoomInfor {
  // clang-format off
  CB_RECORD(InvitedRoomInfor,
    F(int, uId),
    F(int, roomId),
    F(rec::Text, userName),
    F(rec::Text, regionCode),
    F(rec::Text, avatarUrl))
  // clang-format on
};

}  // namespace RovarkGenericInfor

// Team-battle statistics of one room player, kept for the whole battle.
struct PlayerStatistics {
  std::string uid;
  int teamId = 0;
  int kill = 0;
  int dead = 0;
  int support = 0;
  int score = 0;
  int bestCarIndex = 0;
};
