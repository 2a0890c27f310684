#pragma once
// The lobby road of the team battle benchmarks: every client of the match kit
// signed in, into one team lobby, ready, and into the battle with its car.
#include <string>

#include "engine/ui/event_system.hpp"
#include "match/lobby/matches.hpp"
#include "match/manager/game_manager.hpp"
#include "tests/support/match_kit.hpp"

namespace cbbench {

using cbtest::MatchKit;
// The kit steps the client's own frame; the road allows 60 s of it per stage.
inline constexpr float kFrameSeconds = eng::kClientFrameSeconds;
inline constexpr double kRoadSeconds = 60;

inline std::string SceneOf(MatchKit& kit, int i) {
  return kit.Get<std::string>(i, [](eng::World& w) { return w.activeSceneName(); });
}
inline int LobbyRoom(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World&) { return Matches::instance ? Matches::instance->roomID : -1; });
}
inline constexpr const char* kOpenModeChoice =
    "wait-object CanvasMenu/CanvasMainMenu/TopBar/BtnBack\n"
    "press CanvasMenu/CanvasMainMenu/PanelButtonDown/BtnPlay\n"
    "wait-object CanvasMenu/CanvasMainMenu/ChoosePlayMode\n";

// The lobby road of every client into one team battle, each with its car.
inline std::string IntoTheBattle(MatchKit& kit) {
  std::string error;
  if (!kit.SignInAll()) return "sign-in";
  if (!kit.SetScript(0, std::string(kOpenModeChoice) + "press CanvasMenu/CanvasMainMenu/ChoosePlayMode/BtnTeamMatch\n",
                     error))
    return error;
  if (!kit.RunUntil([&] { return LobbyRoom(kit, 0) > 0; }, kRoadSeconds)) return "no lobby room";
  const int room = LobbyRoom(kit, 0);
  for (int i = 1; i < kit.size(); ++i) {
    if (!kit.SetScript(i, kOpenModeChoice, error)) return error;
    if (!kit.RunUntil([&] { return kit.ScriptFinished(i); }, kRoadSeconds)) return "mode choice";
    kit.On(i, [room](eng::World& w) {
      auto& events = w.service<eng::ui::EventSystem>();
      events.TypeText("CanvasMenu/CanvasMainMenu/ChoosePlayMode/RoomIdInput", std::to_string(room));
      events.PressByPath("CanvasMenu/CanvasMainMenu/ChoosePlayMode/BtnJoin");
    });
    if (!kit.RunUntil([&] { return LobbyRoom(kit, i) == room; }, kRoadSeconds)) return "join";
  }
  for (int i = kit.size() - 1; i >= 0; --i) {
    kit.On(i, [](eng::World&) {
      Matches::instance->SetCarsSelected({1, 3});
      Matches::instance->ButtonReadyClicked();
    });
    kit.Step(10);
  }
  for (int i = 0; i < kit.size(); ++i) {
    if (!kit.RunUntil([&] { return SceneOf(kit, i) == "GamePlayTeamMatch"; }, kRoadSeconds)) return "battle scene";
    if (!kit.RunUntil(
            [&] {
              return kit.Get<bool>(i, [](eng::World&) {
                return GameManager::Instance && GameManager::Instance->pPlayer.get() != nullptr;
              });
            },
            kRoadSeconds))
      return "no car";
  }
  return {};
}

}  // namespace cbbench
