#include "cmd/carbattle/script_calls.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/text/number_parse.hpp"
#include "match/game_manager.hpp"
#include "match/launcher.hpp"
#include "match/matches.hpp"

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
