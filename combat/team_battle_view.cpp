#include "combat/team_battle_view.hpp"

#include <string>

#include "combat/player_attacked_manager.hpp"
#include "match/game_manager.hpp"
#include "match/own_car_controls.hpp"
#include "match/player_data.hpp"
#include "match/team_battle_link.hpp"
#include "match/team_controller.hpp"
#include "match/ui_play_game_manager.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

namespace {
constexpr double kResultPanelDelay = 2;

bool IsOwnCar(const eng::GameObject& car) {
  const GameManager* gm = GameManager::Instance.get();
  return gm && gm->pPlayer.get() == &car;
}

// Runs on the car's damage manager; the car is held weakly.
eng::Routine OpenResultPanel(eng::Ref<PlayerAttackedManager> car, int teamID, int scoreTeam, int scoreEnemy,
                             int result) {
  co_await eng::WaitSeconds(kResultPanelDelay);
  UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
  if (hud && car) hud->ShowEndBattleTeam(teamID, scoreTeam, scoreEnemy, result, &car->gameObject());
}

// The per-car statistics of the own player, one entry per car that played.
std::string CarListJson(const TeamController* tc) {
  std::string out = "[";
  if (tc)
    for (std::size_t id = 1; id < TeamController::kCarSlots; ++id) {
      const auto at = [&](const std::vector<int>& v) { return id < v.size() ? v[id] : 0; };
      const double seconds = tc->carTimes[id].count();
      if (at(tc->carKills) == 0 && at(tc->carDeaths) == 0 && at(tc->carScores) == 0 && seconds <= 0) continue;
      if (out.size() > 1) out += ",";
      out += "{\"carId\":" + std::to_string(id) + ",\"kill\":" + std::to_string(at(tc->carKills)) +
             ",\"death\":" + std::to_string(at(tc->carDeaths)) + ",\"support\":" + std::to_string(at(tc->carSupports)) +
             ",\"score\":" + std::to_string(at(tc->carScores)) +
             ",\"damage\":" + std::to_string(at(tc->carTotalDames)) +
             ",\"time\":" + std::to_string(static_cast<long>(seconds)) + "}";
    }
  return out + "]";
}

class TeamBattleView : public TeamBattleLink {
 public:
  void EndBattleTeam(eng::GameObject& car) override {
    auto* attacked = car.GetComponent<PlayerAttackedManager>();
    if (!attacked || !IsOwnCar(car)) return;
    OwnCarControls::Get().StopDriving(car);
    const TeamController* tc = TeamController::Instance.get();
    const int scoreOwn = tc ? (attacked->teamID == 1 ? tc->scoreB : tc->scoreA) : 0;
    const int scoreOther = tc ? (attacked->teamID == 1 ? tc->scoreA : tc->scoreB) : 0;
    if (scoreOwn > scoreOther) attacked->result = 1;
    if (scoreOwn < scoreOther) attacked->result = 0;
    attacked->StartCoroutine(OpenResultPanel(attacked, attacked->teamID, scoreOwn, scoreOther, attacked->result));
  }

  void SendTeamEndBattle(eng::GameObject& car, bool winAndMVP) override {
    const auto* attacked = car.GetComponent<PlayerAttackedManager>();
    if (!attacked) return;
    const PlayerData* data = PlayerData::instance.get();
    OSNet::CSTeamEndBattle{*NetwowkData::uid,
                           *Launcher::roomName,
                           attacked->result,
                           CarListJson(TeamController::Instance.get()),
                           data && data->isFightWithFriend,
                           winAndMVP}
        .Send();
  }

  void AddSupport(eng::GameObject& car) override {
    auto* attacked = car.GetComponent<PlayerAttackedManager>();
    if (!attacked) return;
    ++attacked->supPortNm;
    if (TeamController* tc = TeamController::Instance.get()) TeamController::AddAt(tc->carSupports, attacked->carID, 1);
  }

  std::optional<Reward> RewardOf(const eng::GameObject& car) override {
    const auto* attacked = car.GetComponent<PlayerAttackedManager>();
    if (!attacked) return std::nullopt;
    return Reward{attacked->typeBox, attacked->gifCoin};
  }
};
}  // namespace

void RegisterTeamBattleView() { TeamBattleLink::Provide<TeamBattleView>(); }
