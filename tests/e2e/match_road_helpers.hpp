#pragma once
// Steps shared by the whole-client match tests: the free-for-all road from a
// signed-in menu into the arena, and the room a client ends up in.
#include <string>

#include <gtest/gtest.h>

#include "match/manager/launcher.hpp"
#include "tests/support/match_kit.hpp"

namespace cbtest {

// How long a road to a game state may take, in game seconds.
inline constexpr double kRoadSeconds = 60;

inline std::string SceneOf(MatchKit& kit, int i) {
  return kit.Get<std::string>(i, [](eng::World& w) { return w.activeSceneName(); });
}

inline std::string RoomOf(MatchKit& kit, int i) {
  return kit.Get<std::string>(i, [](eng::World& w) {
    const auto* room = MatchKit::Room(w).CurrentRoom();
    return room ? room->name : std::string();
  });
}

// Client i takes the free-for-all road from its menu.
inline void StartFreeForAll(MatchKit& kit, int i) {
  kit.On(i, [](eng::World&) {
    Launcher* launcher = Launcher::_launcher.get();
    ASSERT_NE(launcher, nullptr) << "the menu holds a launcher";
    launcher->ChooseModeIO();
    launcher->Connect();
  });
}

// Every client, one after another, into the free-for-all arena, so the first
// is alone when it loads it and the others follow it into the same room.
inline ::testing::AssertionResult AllIntoOneArena(MatchKit& kit) {
  for (int i = 0; i < kit.size(); ++i) {
    StartFreeForAll(kit, i);
    if (!kit.RunUntil([&] { return SceneOf(kit, i) == "GamePlayIO"; }, kRoadSeconds))
      return ::testing::AssertionFailure() << "client " << i << " stays in " << SceneOf(kit, i);
  }
  for (int i = 1; i < kit.size(); ++i)
    if (RoomOf(kit, i) != RoomOf(kit, 0))
      return ::testing::AssertionFailure() << "client " << i << " is in room " << RoomOf(kit, i);
  return ::testing::AssertionSuccess();
}

}  // namespace cbtest
