#include "cmd/carbattle/script_reports.hpp"

#include <algorithm>

#include "car/player_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/game_manager.hpp"
#include "match/matches.hpp"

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

// The team lobby: its room, whether the user owns it, the members drawn in
// its slots (owner first), and the user's chosen cars.
bool ReadTeamLobby(eng::World&, Json& state) {
  const Matches* lobby = Matches::instance.get();
  if (!lobby || !lobby->gameObject().activeInHierarchy()) return false;
  state["roomId"] = lobby->roomID;
  state["isMaster"] = lobby->isMaster;
  Json members = Json::array();
  for (const auto& member : lobby->listUsersStatus)
    members.push_back(
        {{"name", rec::TextString(member.userName)}, {"owner", member.isMaster}, {"ready", member.status == 1}});
  state["members"] = std::move(members);
  state["cars"] = lobby->listCarsSelected;
  return true;
}

}  // namespace

const std::vector<ScriptReport>& ScriptReports() {
  static const std::vector<ScriptReport> reports = {
      {"own-car", &ReadOwnCar},
      {"skill-hud", &ReadSkillHud},
      {"team-lobby", &ReadTeamLobby},
  };
  return reports;
}

const ScriptReport* FindScriptReport(const std::string& name) {
  const auto& reports = ScriptReports();
  auto it = std::find_if(reports.begin(), reports.end(), [&](const ScriptReport& r) { return name == r.name; });
  return it == reports.end() ? nullptr : &*it;
}
