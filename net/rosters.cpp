/*
 * Turns the server's team lists and bot instructions into roster state, calls on the match scene
 * and one report per batch of created bots. A team list replaces both held rosters first, then
 * drives the match scene, and last walks each roster's bot text in report-only mode.
 * `PhotonCreateBotsTeamMode` later reads that same held text again, this time creating the bots,
 * so a team list must have been decoded before it. Text that doesn't parse ends a decoder before
 * it changes anything.
 */
#include "net/rosters.hpp"

#include <algorithm>
#include <optional>

#include "common/prefs_keys.hpp"
#include "data/json_reader.hpp"
#include "data/json_writer.hpp"
#include "engine/core/log.hpp"
#include "net/match_scene.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

using BotInfor::BotCar;
using BotInfor::PlayerBot;
using RovarkGenericInfor::RovarkTeam;

namespace {

// Cuts white space at both ends: two spaces, "createbot" and a newline give first 2, last 10, so 9
// characters are kept. Text of white space alone has to return early, since `substr` throws for a
// start of `npos`.
std::string TrimRoster(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return text.substr(first, last - first + 1);
}

std::vector<BotCar> CarsOf(const jr::Json& instruction) {
  std::vector<BotCar> cars;
  for (const auto& car : jr::Elements(instruction, "carList")) {
    BotCar c;
    c.carId = jr::Int(car, "carId");
    c.star = jr::Int(car, "star");
    cars.push_back(c);
  }
  return cars;
}

// One bot instruction of a roster: its action, delay and bot id.
struct BotInstruction {
  std::string action;
  float delay = 0;
  int botId = 0;
};
// Gives nothing for a null action, which makes the callers skip that entry and go on with the
// next. The action is trimmed because the callers compare it for exact equality.
std::optional<BotInstruction> ReadInstruction(const jr::Json& instruction) {
  if (jr::IsNull(jr::Get(instruction, "action"))) return std::nullopt;
  return BotInstruction{TrimRoster(rec::TextString(jr::Str(instruction, "action"))),
                        jr::Float(instruction, "delaytime"), jr::Int(instruction, "botId")};
}

std::size_t Count(const std::optional<RovarkTeam>& team) {
  return team && team->listPlayersIDs ? team->listPlayersIDs->size() : 0;
}

// Ids can be null, so each is tested before it is compared.
bool Holds(const std::optional<RovarkTeam>& team, const std::string& uid) {
  if (!team || !team->listPlayersIDs) return false;
  return std::any_of(team->listPlayersIDs->begin(), team->listPlayersIDs->end(),
                     [&](const rec::Text& id) { return id && *id == uid; });
}

// Tests the text, not its content: an array without entries still counts as bots, and decoding it
// then creates and reports nothing.
bool HasBots(const std::optional<RovarkTeam>& team) {
  return team && team->jsonBotInfor && !team->jsonBotInfor->empty();
}

}  // namespace

// The result refers to the manager's own fields, so it must not outlive the manager; the user id
// is its own copy.
std::optional<MatchRosters> MatchRosters::OfConnection() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (!net) return std::nullopt;
  return MatchRosters(State{net->teamID, net->teamA, net->teamB}, *NetwowkData::uid);
}

std::optional<RovarkTeam> MatchRosters::GetTeamInfor(const rec::Text& jsonStrTeam, int teamId) {
  auto node = jr::Parse(jsonStrTeam);
  if (!node) return std::nullopt;
  RovarkTeam team;
  team.teamId = teamId;
  // Both lists exist even for a roster without players, and grow together, so one index names the
  // same player in each.
  team.listPlayersIDs.emplace();
  team.listPlayersNames.emplace();
  for (const auto& player : jr::Elements(*node, "players")) {
    team.listPlayersIDs->push_back(jr::Str(player, "uId"));
    team.listPlayersNames->push_back(jr::Str(player, "userName"));
  }
  // The instructions stay as JSON text, to be decoded once for the report and again when the match
  // starts.
  if (const jr::Json bot = jr::Get(*node, "bot"); !jr::IsNull(bot)) team.jsonBotInfor = jr::Dump(bot);
  return team;
}

void MatchRosters::DecodeTeamsInfor(int battleID, const rec::Text& text, bool isUpdate) {
  auto node = jr::Parse(text);
  if (!node) return;
  // A roster that is absent, or not an object, leaves that team without one.
  const auto roster = [&](const char* key, int teamId) -> std::optional<RovarkTeam> {
    const jr::Json team = jr::Get(*node, key);
    if (!jr::IsObject(team)) return std::nullopt;
    return GetTeamInfor(jr::Dump(team), teamId);
  };
  state_.teamA = roster("teamA", 0);
  // The own team id changes only when a roster lists the user; otherwise the earlier id stays. If
  // both rosters list the user, team B's 1 wins because it is tested last.
  if (Holds(state_.teamA, ownUid_)) state_.teamID = 0;
  state_.teamB = roster("teamB", 1);
  if (Holds(state_.teamB, ownUid_)) state_.teamID = 1;

  MatchScene& match = MatchScene::Get();
  // An absent roster counts as 0, so three players in team A and no team B give a total of 3.
  match.SetTotalMatchPlayers(static_cast<int>(Count(state_.teamA) + Count(state_.teamB)));
  if (isUpdate) {
    match.GoToTeamInGame();
  } else {
    match.WaitStartingGame(25);
    match.FindRoomButton(battleID, rec::TextString(jr::Str(*node, "region")));
  }
  for (const std::optional<RovarkTeam>* team : {&state_.teamA, &state_.teamB}) {
    if (HasBots(*team)) DecodeBotsRoomInfor((*team)->jsonBotInfor, (*team)->teamId, true);
  }
}

void MatchRosters::DecodeBotsRoomInfor(const rec::Text& text, int teamId, bool onlySendGetProfile) {
  auto node = jr::Parse(text);
  if (!node) return;
  std::vector<ListBot> created;
  for (const auto& instruction : jr::Elements(*node)) {
    auto read = ReadInstruction(instruction);
    if (!read) continue;
    const auto& [action, delay, botId] = *read;
    if (action == PrefsKeys::CreateBot) {
      auto cars = CarsOf(instruction);
      // The report entry copies the car list, so this must come before the bot takes the list by
      // move.
      created.push_back({botId, cars});
      PlayerBot bot(botId, jr::Str(instruction, "name"), jr::Int(instruction, "iqValue"), teamId, std::move(cars));
      const int kill = jr::Int(instruction, "kill");
      // The arguments are kills, deaths, supports and score: 3 kills start the bot with a score of
      // 30. Without kills the bot's statistics are left alone.
      if (kill > 0) bot.SetPlayerDataForBot(kill, 0, 0, kill * 10);
      if (!onlySendGetProfile) PhotonCreateBots(delay, std::move(bot), false);
    } else if (action == PrefsKeys::DestroyBot) {
      PhotonDestroyBots(delay, botId);
    }
  }
  if (!created.empty()) SendReport(created);
}

void MatchRosters::DecodeBotsTeamInfor(const rec::Text& text) {
  auto node = jr::Parse(text);
  if (!node) return;
  // Taken once, after the text has parsed and before the loops, so every bot created by this call,
  // in either team, starts from the same statistics.
  const std::optional<PlayerStatistics> inherited = MatchScene::Get().TakeLeftPlayerStatistics();
  std::vector<ListBot> created;
  const std::pair<const char*, const std::optional<RovarkTeam>*> teams[] = {{"teamA", &state_.teamA},
                                                                            {"teamB", &state_.teamB}};
  for (const auto& [key, held] : teams) {
    const jr::Json team = jr::Get(*node, key);
    // The bots join the team of the held roster; with none held, there is no team to join.
    if (jr::IsNull(team) || !*held) continue;
    const int teamId = (*held)->teamId;
    for (const auto& instruction : jr::Elements(team, "bot")) {
      auto read = ReadInstruction(instruction);
      if (!read) continue;
      const auto& [action, delay, botId] = *read;
      if (action == PrefsKeys::CreateBot) {
        auto cars = CarsOf(instruction);
        created.push_back({botId, cars});
        PlayerBot bot(botId, jr::Str(instruction, "name"), jr::Int(instruction, "iqValue"), teamId, std::move(cars));
        if (inherited) {
          bot.SetPlayerDataForBot(inherited->kill, inherited->dead, inherited->support, inherited->score);
        }
        // The last argument tells the match scene whether the bot carries inherited statistics.
        PhotonCreateBots(delay, std::move(bot), inherited.has_value());
      } else if (action == PrefsKeys::DestroyBot) {
        PhotonDestroyBots(delay, botId);
      }
    }
  }
  if (!created.empty()) SendReport(created);
}

void MatchRosters::PhotonCreateBotsTeamMode() {
  for (const std::optional<RovarkTeam>* team : {&state_.teamA, &state_.teamB}) {
    if (HasBots(*team)) DecodeBotsRoomInfor((*team)->jsonBotInfor, (*team)->teamId, false);
  }
}

void MatchRosters::PhotonCreateBots(float delayTime, PlayerBot bot, bool isAddData) {
  MatchScene::Get().GenerateBots(delayTime, std::move(bot), isAddData);
}

void MatchRosters::PhotonDestroyBots(float delayTime, int id) { MatchScene::Get().DestroyBots(delayTime, id); }

void MatchRosters::PhotonCheckLastPlayerLeft(const rec::Text& botInfor, bool isTeamMode) {
  MatchScene::Get().PhotonCheckLastPlayerLeft(rec::TextString(botInfor), isTeamMode);
}

// Bot 7 with car 3 at star 2 gives [{"botId":7,"carList":[{"carId":3,"star":2}]}]. A bot without
// cars keeps its entry, with an empty list.
std::string MatchRosters::BotReportJson(const std::vector<ListBot>& entries) {
  jr::Builder report = jr::Builder::Array();
  for (const ListBot& entry : entries) {
    jr::Builder cars = jr::Builder::Array();
    for (const BotCar& car : entry.carList)
      cars.Add(jr::Builder::Object().Set("carId", car.carId).Set("star", car.star));
    report.Add(jr::Builder::Object().Set("botId", entry.botId).Set("carList", std::move(cars)));
  }
  return report.Dump();
}

// Sends the whole batch as one message under the user's own id; both callers skip it when no bot
// was created.
void MatchRosters::SendReport(const std::vector<ListBot>& entries) const {
  OSNet::CSCarInfoBot{ownUid_, BotReportJson(entries)}.Send();
}
