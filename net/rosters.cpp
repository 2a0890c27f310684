#include "net/rosters.hpp"

#include <algorithm>
#include <optional>

#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "net/json_fields.hpp"
#include "net/match_scene.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

using BotInfor::BotCar;
using BotInfor::PlayerBot;
using RovarkGenericInfor::RovarkTeam;
namespace jf = OSNet::jsonf;

namespace {

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return text.substr(first, last - first + 1);
}

std::vector<BotCar> CarsOf(const jf::Json& instruction) {
  std::vector<BotCar> cars;
  for (const auto& car : jf::Array(instruction, "carList")) {
    BotCar c;
    c.carId = jf::Int(car, "carId");
    c.star = jf::Int(car, "star");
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
std::optional<BotInstruction> ReadInstruction(const jf::Json& instruction) {
  if (!jf::Has(instruction, "action")) return std::nullopt;
  return BotInstruction{Trim(jf::Str(instruction, "action")), static_cast<float>(jf::Number(instruction, "delaytime")),
                        jf::Int(instruction, "botId")};
}

std::size_t Count(const std::optional<RovarkTeam>& team) {
  return team && team->listPlayersIDs ? team->listPlayersIDs->size() : 0;
}

bool Holds(const std::optional<RovarkTeam>& team, const std::string& uid) {
  if (!team || !team->listPlayersIDs) return false;
  return std::any_of(team->listPlayersIDs->begin(), team->listPlayersIDs->end(),
                     [&](const rec::Text& id) { return id && *id == uid; });
}

bool HasBots(const std::optional<RovarkTeam>& team) {
  return team && team->jsonBotInfor && !team->jsonBotInfor->empty();
}

}  // namespace

std::optional<MatchRosters> MatchRosters::OfConnection() {
  NetwowkData* net = NetwowkData::instance_.get();
  if (!net) return std::nullopt;
  return MatchRosters(State{net->teamID, net->teamA, net->teamB}, *NetwowkData::uid);
}

std::optional<RovarkTeam> MatchRosters::GetTeamInfor(const rec::Text& jsonStrTeam, int teamId) {
  auto node = jf::Parse(jsonStrTeam);
  if (!node) return std::nullopt;
  RovarkTeam team;
  team.teamId = teamId;
  team.listPlayersIDs.emplace();
  team.listPlayersNames.emplace();
  for (const auto& player : jf::Array(*node, "players")) {
    team.listPlayersIDs->push_back(jf::Str(player, "uId"));
    team.listPlayersNames->push_back(jf::Str(player, "userName"));
  }
  if (const jf::Json* bot = jf::Member(*node, "bot"); bot && !bot->is_null()) team.jsonBotInfor = bot->dump();
  return team;
}

void MatchRosters::DecodeTeamsInfor(int battleID, const rec::Text& text, bool isUpdate) {
  auto node = jf::Parse(text);
  if (!node) return;
  // A roster that is absent, or not an object, leaves that team without one.
  const auto roster = [&](const char* key, int teamId) -> std::optional<RovarkTeam> {
    const jf::Json* team = jf::Member(*node, key);
    if (!team || !team->is_object()) return std::nullopt;
    return GetTeamInfor(team->dump(), teamId);
  };
  state_.teamA = roster("teamA", 0);
  if (Holds(state_.teamA, ownUid_)) state_.teamID = 0;
  state_.teamB = roster("teamB", 1);
  if (Holds(state_.teamB, ownUid_)) state_.teamID = 1;

  MatchScene& match = MatchScene::Get();
  match.SetTotalMatchPlayers(static_cast<int>(Count(state_.teamA) + Count(state_.teamB)));
  if (isUpdate) {
    match.GoToTeamInGame();
  } else {
    match.WaitStartingGame(25);
    match.FindRoomButton(battleID, jf::Str(*node, "region"));
  }
  for (const std::optional<RovarkTeam>* team : {&state_.teamA, &state_.teamB}) {
    if (HasBots(*team)) DecodeBotsRoomInfor((*team)->jsonBotInfor, (*team)->teamId, true);
  }
}

void MatchRosters::DecodeBotsRoomInfor(const rec::Text& text, int teamId, bool onlySendGetProfile) {
  auto node = jf::Parse(text);
  if (!node) return;
  std::vector<ListBot> created;
  for (const auto& instruction : jf::Elements(*node)) {
    auto read = ReadInstruction(instruction);
    if (!read) continue;
    const auto& [action, delay, botId] = *read;
    if (action == PrefsKeys::CreateBot) {
      auto cars = CarsOf(instruction);
      created.push_back({botId, cars});
      PlayerBot bot(botId, jf::Str(instruction, "name"), jf::Int(instruction, "iqValue"), teamId, std::move(cars));
      const int kill = jf::Int(instruction, "kill");
      if (kill > 0) bot.SetPlayerDataForBot(kill, 0, 0, kill * 10);
      if (!onlySendGetProfile) PhotonCreateBots(delay, std::move(bot), false);
    } else if (action == PrefsKeys::DestroyBot) {
      PhotonDestroyBots(delay, botId);
    }
  }
  if (!created.empty()) SendReport(created);
}

void MatchRosters::DecodeBotsTeamInfor(const rec::Text& text) {
  auto node = jf::Parse(text);
  if (!node) return;
  const std::optional<PlayerStatistics> inherited = MatchScene::Get().TakeLeftPlayerStatistics();
  std::vector<ListBot> created;
  const std::pair<const char*, const std::optional<RovarkTeam>*> teams[] = {{"teamA", &state_.teamA},
                                                                            {"teamB", &state_.teamB}};
  for (const auto& [key, held] : teams) {
    const jf::Json* team = jf::Member(*node, key);
    // The bots join the team of the held roster; with none held, there is no team to join.
    if (!team || !*held) continue;
    const int teamId = (*held)->teamId;
    for (const auto& instruction : jf::Array(*team, "bot")) {
      auto read = ReadInstruction(instruction);
      if (!read) continue;
      const auto& [action, delay, botId] = *read;
      if (action == PrefsKeys::CreateBot) {
        auto cars = CarsOf(instruction);
        created.push_back({botId, cars});
        PlayerBot bot(botId, jf::Str(instruction, "name"), jf::Int(instruction, "iqValue"), teamId, std::move(cars));
        if (inherited) {
          bot.SetPlayerDataForBot(inherited->kill, inherited->dead, inherited->support, inherited->score);
        }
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
  MatchScene::Get().PhotonCheckLastPlayerLeft(std::string(rec::TextView(botInfor)), isTeamMode);
}

std::string MatchRosters::BotReportJson(const std::vector<ListBot>& entries) {
  nlohmann::ordered_json report = nlohmann::ordered_json::array();
  for (const ListBot& entry : entries) {
    nlohmann::ordered_json cars = nlohmann::ordered_json::array();
    for (const BotCar& car : entry.carList) cars.push_back({{"carId", car.carId}, {"star", car.star}});
    report.push_back({{"botId", entry.botId}, {"carList", std::move(cars)}});
  }
  return report.dump();
}

void MatchRosters::SendReport(const std::vector<ListBot>& entries) const {
  std::string text = BotReportJson(entries);
  sentReports->push_back(text);
  OSNet::CSCarInfoBot{ownUid_, std::move(text)}.Send();
}
