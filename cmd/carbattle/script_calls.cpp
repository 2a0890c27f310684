#include "cmd/carbattle/script_calls.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "car/player_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/text/number_parse.hpp"
#include "match/health_player.hpp"
#include "match/lobby/matches.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"

namespace {

using Args = std::vector<std::string>;

// Runs a launcher entry point that this build's launcher may not have yet;
// the call then fails instead of the build.
#define CB_LAUNCHER_CALL(member)                        \
  [](eng::World&, const Args&) -> bool {                \
    return [](auto* launcher) {                         \
      if constexpr (requires { launcher->member(); }) { \
        if (!launcher) return false;                    \
        launcher->member();                             \
        return true;                                    \
      } else {                                          \
        return false;                                   \
      }                                                 \
    }(Launcher::_launcher.get());                       \
  }

bool LeaveRoom(eng::World&, const Args& args) {
  GameManager* gm = GameManager::Instance.get();
  if (!gm || (args[0] != "true" && args[0] != "false")) return false;
  gm->LeaveRoom(args[0] == "true");
  return true;
}

eng::GameObject* MatchOwnCar() {
  GameManager* gm = GameManager::Instance.get();
  return gm ? gm->pPlayer.get() : nullptr;
}

// The nearest other car or bot of the arena (objects tagged "Player"); with
// `aimable`, only one that a tap's automatic aim may take (a destroyed one,
// its body hidden until it respawns, is passed over).
eng::GameObject* NearestTarget(eng::World& world, const eng::GameObject& own, bool aimable = false) {
  eng::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (eng::GameObject* car : world.FindGameObjectsWithTag("Player")) {
    if (car == &own || !car->activeInHierarchy() || (aimable && !PlayerShooterManager::BodyShows(*car))) continue;
    const float d = (car->transform().position() - own.transform().position()).sqrMagnitude();
    if (d < best) {
      best = d;
      nearest = car;
    }
  }
  return nearest;
}

// Turns the own car to face the nearest target on the ground plane and casts
// its basic attack, as a player does who steers at it and taps.
bool FireAtNearest(eng::World& world, const Args&) {
  eng::GameObject* car = MatchOwnCar();
  auto* weapons = car ? car->GetComponent<PlayerShooterManager>() : nullptr;
  eng::GameObject* target = car ? NearestTarget(world, *car) : nullptr;
  if (!weapons || !target) return false;
  const eng::Vector3 to = target->transform().position() - car->transform().position();
  const float yaw = std::atan2(to.x, to.z) * 180.f / 3.14159265f;
  car->transform().SetRotation(eng::Quaternion::Euler(0, yaw, 0));
  weapons->AttackSkill(0, false);
  return true;
}

// True once the own car is in the arena with another car that a tap may aim at.
bool HasTarget(eng::World& world) {
  const eng::GameObject* car = MatchOwnCar();
  return car && NearestTarget(world, *car, true);
}

// Puts the own car METRES from the nearest other car on the ground plane,
// facing it, as a player does who drives up to it: what it casts next has
// that car in reach.
bool ApproachNearest(eng::World& world, const Args& args) {
  const auto metres = eng::text::ParseFloat(args[0]);
  eng::GameObject* car = MatchOwnCar();
  eng::GameObject* target = car ? NearestTarget(world, *car, true) : nullptr;
  if (!metres || !(*metres >= 0) || !target) return false;
  const eng::Vector3 own = car->transform().position();
  eng::Vector3 to = target->transform().position() - own;
  to.y = 0;
  const float distance = to.magnitude();
  if (distance <= 0) return true;
  const eng::Vector3 along = to / distance;
  const eng::Vector3 at = target->transform().position() - along * *metres;
  car->transform().SetPosition({at.x, own.y, at.z});
  car->transform().SetRotation(eng::Quaternion::Euler(0, std::atan2(along.x, along.z) * 180.f / 3.14159265f, 0));
  return true;
}

// A tap of skill N (0 the basic attack, 1 to 3 the skills) of the own car,
// as the skill panel sends it: aimed skills aim at the nearest enemy in reach.
bool CastSkill(eng::World&, const Args& args) {
  int skill = -1;
  const auto [end, error] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), skill);
  eng::GameObject* car = MatchOwnCar();
  auto* weapons = car ? car->GetComponent<PlayerShooterManager>() : nullptr;
  if (error != std::errc{} || end != args[0].data() + args[0].size() || skill < 0 || skill > 3 || !weapons)
    return false;
  weapons->AttackSk(skill, true);
  return true;
}

// A hit of DAMAGE on the own car through its hit entry, from no car (the
// road of a death in a run without another player).
bool TakeHit(eng::World& world, const Args& args) {
  int damage = 0;
  const auto [end, error] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), damage);
  eng::GameObject* car = MatchOwnCar();
  auto* entry = car ? car->GetComponent<HealthPlayer>() : nullptr;
  if (error != std::errc{} || end != args[0].data() + args[0].size() || damage <= 0 || !entry) return false;
  eng::GameObject* shot = world.CreateObject("ScriptHit");
  auto* bullet = shot->AddComponent<Bullet>();
  bullet->damageSkill = damage;
  entry->TakeDamage(bullet, {}, false, false, false, true);
  world.Destroy(shot);
  return true;
}

// A hit of DAMAGE through the hit entry of the first living bot this client
// runs (the master's), from no car: a bot's death and its respawn.
bool BotTakeHit(eng::World& world, const Args& args) {
  int damage = 0;
  const auto [end, error] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), damage);
  if (error != std::errc{} || end != args[0].data() + args[0].size() || damage <= 0) return false;
  for (auto* entry : world.FindObjectsOfType<HealthBot>()) {
    const auto* bot = entry->GetComponent<BotController>();
    const auto* health = entry->GetComponent<BotAttackedManager>();
    if (!bot || bot->isDie || !health || !health->IsMine() || health->currentHealth <= 0) continue;
    eng::GameObject* shot = world.CreateObject("ScriptHit");
    auto* bullet = shot->AddComponent<Bullet>();
    bullet->damageSkill = damage;
    entry->TakeDamage(bullet, {}, false, false, false, true);
    world.Destroy(shot);
    return true;
  }
  return false;
}

// Puts the own car on the tutorial target that shows, as a player drives
// onto it; its trigger stops the car on the next physics step.
bool ReachTutorialTarget(eng::World& world, const Args&) {
  eng::GameObject* car = MatchOwnCar();
  eng::GameObject* targets = world.Find("TargetTutSets");
  if (!car || !targets) return false;
  for (eng::Transform* child : targets->transform().children()) {
    eng::GameObject& target = child->gameObject();
    if (!target.activeSelf() || target.name().rfind("ArrivalTarget", 0) != 0) continue;
    const eng::Vector3 at = target.transform().position();
    car->transform().SetPosition({at.x, car->transform().position().y, at.z});
    return true;
  }
  return false;
}

// The team lobby's car selection (1 to 5 car ids), as a player picks them.
bool SelectLobbyCars(eng::World&, const Args& args) {
  Matches* lobby = Matches::instance.get();
  if (!lobby) return false;
  std::vector<int> cars;
  for (const std::string& arg : args) {
    const auto id = eng::text::ParseInt32(arg);
    if (!id || *id < 1) return false;
    cars.push_back(*id);
  }
  lobby->SetCarsSelected(std::move(cars));
  return true;
}

}  // namespace

const std::vector<ScriptCall>& ScriptCalls() {
  static const std::vector<ScriptCall> calls = {
      {"Launcher.ChooseModeIO", 0, 0, CB_LAUNCHER_CALL(ChooseModeIO)},
      {"Launcher.Connect", 0, 0, CB_LAUNCHER_CALL(Connect)},
      {"Launcher.StartDemoGame", 0, 0, CB_LAUNCHER_CALL(StartDemoGame)},
      {"Launcher.StartTutGame", 0, 0, CB_LAUNCHER_CALL(StartTutGame)},
      {"GameManager.LeaveRoom", 1, 1, &LeaveRoom},
      {"OwnCar.FireAtNearest", 0, 0, &FireAtNearest},
      {"OwnCar.ApproachNearest", 1, 1, &ApproachNearest, &HasTarget},
      {"OwnCar.CastSkill", 1, 1, &CastSkill},
      {"OwnCar.TakeHit", 1, 1, &TakeHit},
      {"Bot.TakeHit", 1, 1, &BotTakeHit},
      {"OwnCar.ReachTutorialTarget", 0, 0, &ReachTutorialTarget},
      {"Matches.SetCarsSelected", 1, 5, &SelectLobbyCars},
  };
  return calls;
}

const ScriptCall* FindScriptCall(const std::string& name) {
  const auto& calls = ScriptCalls();
  auto it = std::find_if(calls.begin(), calls.end(), [&](const ScriptCall& c) { return name == c.name; });
  return it == calls.end() ? nullptr : &*it;
}

void SetScriptCar(eng::World&, int carId) { *Launcher::carID = carId; }
