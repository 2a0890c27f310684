#pragma once
// The team road shared by the whole-client team battle tests: from the
// signed-in menus into one team battle.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/event_system.hpp"
#include "match/matches.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace cbtest {

// Client 0 creates a team room, the others join it by its number; everyone
// picks cars 1 and 3, the members press ready, then the owner.
inline constexpr const char* kOpenModeChoice =
    "wait-object CanvasMenu/CanvasMainMenu/TopBar/BtnBack\n"
    "press CanvasMenu/CanvasMainMenu/PanelButtonDown/BtnPlay\n"
    "wait-object CanvasMenu/CanvasMainMenu/ChoosePlayMode\n";

inline int LobbyRoom(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World&) { return Matches::instance ? Matches::instance->roomID : -1; });
}

inline void IntoOneTeamBattle(MatchKit& kit) {
  std::string error;
  std::string create = kOpenModeChoice;
  create += "press CanvasMenu/CanvasMainMenu/ChoosePlayMode/BtnTeamMatch\n";
  ASSERT_TRUE(kit.SetScript(0, create, error)) << error;
  ASSERT_TRUE(kit.StepUntil([&] { return LobbyRoom(kit, 0) > 0; }, kRoadFrames));
  const int room = LobbyRoom(kit, 0);
  for (int i = 1; i < kit.size(); ++i) {
    ASSERT_TRUE(kit.SetScript(i, kOpenModeChoice, error)) << error;
    ASSERT_TRUE(kit.StepUntil([&] { return kit.ScriptFinished(i); }, kRoadFrames));
    // The room's number typed into the mode choice and joined, as a player does.
    kit.On(i, [room](eng::World& w) {
      auto& events = w.service<eng::ui::EventSystem>();
      events.TypeText("CanvasMenu/CanvasMainMenu/ChoosePlayMode/RoomIdInput", std::to_string(room));
      ASSERT_TRUE(events.PressByPath("CanvasMenu/CanvasMainMenu/ChoosePlayMode/BtnJoin"));
    });
    ASSERT_TRUE(kit.StepUntil([&] { return LobbyRoom(kit, i) == room; }, kRoadFrames)) << "client " << i;
  }
  for (int i = kit.size() - 1; i >= 0; --i) {
    kit.On(i, [](eng::World&) {
      Matches::instance->SetCarsSelected({1, 3});
      Matches::instance->ButtonReadyClicked();
    });
    kit.Step(10);
  }
  for (int i = 0; i < kit.size(); ++i)
    ASSERT_TRUE(kit.StepUntil([&] { return SceneOf(kit, i) == "GamePlayTeamMatch"; }, kRoadFrames)) << "client " << i;
}

}  // namespace cbtest
