#include "cmd/carbattle/script_reports.hpp"

#include <algorithm>

#include "car/player_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/game_manager.hpp"
#include "match/player_data.hpp"
#include "match/team_controller.hpp"
#include "match/ui_play_game_manager.hpp"

namespace {

using Json = nlohmann::ordered_json;

// The match manager's car, or the car the driving marked as the local one.
eng::GameObject* OwnCar() {
  if (GameManager* gm = GameManager::Instance.get(); gm && gm->pPlayer) return gm->pPlayer.get();
  return PlayerController::LocalPlayerInstance.get();
}

bool ReadOwnCar(eng::World&, Json& state) {
  eng::GameObject* car = OwnCar();
  if (!car) return false;
  const eng::Vector3 p = car->transform().position();
  state["name"] = car->name();
  state["position"] = {p.x, p.y, p.z};
  const auto* driving = car->GetComponent<PlayerController>();
  state["speed"] = driving ? driving->speed : 0.0f;
  const auto* body = car->GetComponent<eng::Rigidbody>();
  state["velocity"] = body ? body->velocity().magnitude() : 0.0f;
  state["isDead"] = driving && driving->isDead;
  return true;
}

// The panel binds only to the own car, so while it is bound that is its car.
bool ReadSkillHud(eng::World&, Json& state) {
  SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get();
  if (!hud) return false;
  state["isSetActived"] = hud->isSetActived;
  eng::GameObject* car = hud->isSetActived ? OwnCar() : nullptr;
  state["car"] = car ? Json(car->name()) : Json();
  const auto* weapons = car ? car->GetComponent<PlayerShooterManager>() : nullptr;
  state["skills"] = weapons ? weapons->skills.size() : 0u;
  return true;
}

// The team battle: both scores, the clock, whether it ended and what the
// end screens show.
bool ReadTeamBattle(eng::World&, Json& state) {
  const TeamController* team = TeamController::Instance.get();
  const PlayerData* data = PlayerData::instance.get();
  if (!team || !data) return false;
  state["scoreA"] = team->scoreA;
  state["scoreB"] = team->scoreB;
  state["clock"] = data->timeBattleCountdown;
  state["isEndGame"] = data->isEndGame;
  if (const UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) {
    const auto textOf = [](const eng::Ref<eng::ui::Text>& t) { return t ? t->text() : std::string(); };
    state["title"] = textOf(hud->txtTitleResult);
    state["scoreTeam"] = textOf(hud->txtScoreTeam);
    state["scoreEnemy"] = textOf(hud->txtScoreEnemy);
    state["rewardCoin"] = hud->gifCoin;
    state["rewardBox"] = hud->typeBox;
  }
  return true;
}

}  // namespace

const std::vector<ScriptReport>& ScriptReports() {
  static const std::vector<ScriptReport> reports = {
      {"own-car", &ReadOwnCar},
      {"skill-hud", &ReadSkillHud},
      {"team-battle", &ReadTeamBattle},
  };
  return reports;
}

const ScriptReport* FindScriptReport(const std::string& name) {
  const auto& reports = ScriptReports();
  auto it = std::find_if(reports.begin(), reports.end(), [&](const ScriptReport& r) { return name == r.name; });
  return it == reports.end() ? nullptr : &*it;
}
