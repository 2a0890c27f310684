#pragma once
// The entry points an automation script may call by name ("call NAME ARGS"),
// each on the current world's object of that class:
//
//   Launcher.ChooseModeIO            the free-for-all mode for the next match
//   Launcher.Connect                 connect to the room service and enter the chosen mode
//   Launcher.StartDemoGame           a demo match with the set car
//   Launcher.StartTutGame            the tutorial match
//   GameManager.LeaveRoom true|false leave the running match (true: as the account asks)
//   OwnCar.FireAtNearest             turn the own car to the nearest other car and cast its basic attack
//   OwnCar.ApproachNearest METRES    put the own car METRES from the nearest other car that a tap
//                                    may aim at (not a destroyed one), facing it; waits for one
//   OwnCar.CastSkill N               a tap of the own car's skill N (0 basic attack, 1 to 3)
//   OwnCar.TakeHit DAMAGE            a hit of DAMAGE on the own car through its hit entry (no shooter)
//   Bot.TakeHit DAMAGE               a hit of DAMAGE on the first living bot this client runs (no shooter)
//   OwnCar.ReachTutorialTarget       put the own car on the tutorial target that shows (as driven there)
//   Matches.SetCarsSelected ID...    the team lobby's cars for the battle (1 to 5 car ids)
//
// A call fails (its event-log entry says "ok": false) when the object is not
// in the scene, or when this build's class does not have that entry point.
// A call with a readiness check waits for it (at most kCallWaitSeconds of
// game time, then it runs and fails): the bots of a live room move, fight and
// respawn on their own, so a fixed wait cannot promise what the call needs.
#include <string>
#include <vector>

namespace eng {
class World;
}

struct ScriptCall {
  const char* name;
  int minArgs;
  int maxArgs;
  // True when the entry point ran.
  bool (*run)(eng::World& world, const std::vector<std::string>& args);
  // When set, the script holds the call until this is true.
  bool (*ready)(eng::World& world) = nullptr;
};

inline constexpr double kCallWaitSeconds = 30;

// The table entry of `name`, or nullptr.
const ScriptCall* FindScriptCall(const std::string& name);
const std::vector<ScriptCall>& ScriptCalls();

// "set-car N": the car taken into the next match (Launcher::carID).
void SetScriptCar(eng::World& world, int carId);
