#pragma once
// The team road shared by the whole-client team battle tests: from the
// signed-in menus into one team battle.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "match/lobby/matches.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace cbtest {

// Client 0 creates a team room, the others join it by its number; everyone
// picks cars 1 and 3, the members press ready, then the owner. With
// `ownerByButtons` the owner does it as a player does: he taps the lock-in,
// and the battle button once it takes the tap (his lock-in accepted and every
// member ready); otherwise his search is started directly.
inline constexpr const char* kOpenModeChoice =
    "wait-object CanvasMenu/CanvasMainMenu/TopBar/BtnBack\n"
    "press CanvasMenu/CanvasMainMenu/PanelButtonDown/BtnPlay\n"
    "wait-object CanvasMenu/CanvasMainMenu/ChoosePlayMode\n";

inline int LobbyRoom(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World&) { return Matches::instance ? Matches::instance->roomID : -1; });
}

inline constexpr const char* kLockInPath = "CanvasMenu/CanvasMainMenu/Matches/BtnLockIn";
inline constexpr const char* kBattlePath = "CanvasMenu/CanvasMainMenu/Matches/BtnBattle";

inline bool LobbyButtonUsable(MatchKit& kit, int i, const char* path) {
  return kit.Get<bool>(i, [path](eng::World& w) {
    const eng::GameObject* object = w.Find(path);
    const auto* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
    return button && object->activeInHierarchy() && button->IsInteractable();
  });
}

inline void OwnerLocksInAndStartsTheSearch(MatchKit& kit) {
  kit.On(0, [](eng::World&) { Matches::instance->SetCarsSelected({1, 3}); });
  ASSERT_FALSE(LobbyButtonUsable(kit, 0, kBattlePath)) << "not locked in yet";
  kit.On(0, [](eng::World& w) { ASSERT_TRUE(w.service<eng::ui::EventSystem>().PressByPath(kLockInPath)); });
  ASSERT_TRUE(kit.RunUntil([&] { return LobbyButtonUsable(kit, 0, kBattlePath); }, kRoadSeconds))
      << "the battle button never takes the owner's tap";
  kit.On(0, [](eng::World& w) { ASSERT_TRUE(w.service<eng::ui::EventSystem>().PressByPath(kBattlePath)); });
}

inline void IntoOneTeamBattle(MatchKit& kit, bool ownerByButtons = false) {
  std::string error;
  std::string create = kOpenModeChoice;
  create += "press CanvasMenu/CanvasMainMenu/ChoosePlayMode/BtnTeamMatch\n";
  ASSERT_TRUE(kit.SetScript(0, create, error)) << error;
  ASSERT_TRUE(kit.RunUntil([&] { return LobbyRoom(kit, 0) > 0; }, kRoadSeconds));
  const int room = LobbyRoom(kit, 0);
  for (int i = 1; i < kit.size(); ++i) {
    ASSERT_TRUE(kit.SetScript(i, kOpenModeChoice, error)) << error;
    ASSERT_TRUE(kit.RunUntil([&] { return kit.ScriptFinished(i); }, kRoadSeconds));
    // The room's number typed into the mode choice and joined, as a player does.
    kit.On(i, [room](eng::World& w) {
      auto& events = w.service<eng::ui::EventSystem>();
      events.TypeText("CanvasMenu/CanvasMainMenu/ChoosePlayMode/RoomIdInput", std::to_string(room));
      ASSERT_TRUE(events.PressByPath("CanvasMenu/CanvasMainMenu/ChoosePlayMode/BtnJoin"));
    });
    ASSERT_TRUE(kit.RunUntil([&] { return LobbyRoom(kit, i) == room; }, kRoadSeconds)) << "client " << i;
  }
  for (int i = kit.size() - 1; i >= 0; --i) {
    if (i == 0 && ownerByButtons) {
      OwnerLocksInAndStartsTheSearch(kit);
      if (::testing::Test::HasFatalFailure()) return;
      continue;
    }
    kit.On(i, [](eng::World&) {
      Matches::instance->SetCarsSelected({1, 3});
      Matches::instance->ButtonReadyClicked();
    });
    kit.RunFor(0.5);
  }
  for (int i = 0; i < kit.size(); ++i)
    ASSERT_TRUE(kit.RunUntil([&] { return SceneOf(kit, i) == "GamePlayTeamMatch"; }, kRoadSeconds)) << "client " << i;
}

}  // namespace cbtest
