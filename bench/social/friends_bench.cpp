// The friends screen with 100 friends: one rebuild of its rows from the
// store, and one press of each column's sort (the rows destroyed, the list
// sorted, the rows made again from the shipped row template).
#include <benchmark/benchmark.h>

#include <string>

#include "app/scenes/game_scenes.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/world.hpp"
#include "social/friends/friends.hpp"

namespace {

constexpr int kFriends = 100;

struct FriendsWorld {
  eng::World world;
  Friends* friends = nullptr;
  std::string error;

  FriendsWorld() : world(Config()) {
    world.MakeCurrent();
    if (const auto errors = RegisterGameScenes(CB_CONTENT_DIR); !errors.empty()) {
      error = errors.front();
      return;
    }
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    world.Step(0.02f);
    std::string list = "[";
    for (int i = 0; i < kFriends; ++i) {
      if (i) list += ",";
      list += R"({"uId":"u-)" + std::to_string(i) + R"(","name":"Driver )" + std::to_string((i * 37) % kFriends) +
              R"(","rank":)" + std::to_string(1 + i % 20) + R"(,"score":)" + std::to_string((i * 53) % 997) +
              R"(,"combo":)" + std::to_string((i * 71) % 389) + R"(,"state":)" + std::to_string(i % 3) + "}";
    }
    MenuData::_menuData->DecodeFriendsList(rec::Text(list + "]"));
    eng::GameObject* screen = world.CreateObject("Friends");
    eng::GameObject* rows = world.CreateObject("ItemListParent");
    rows->transform().SetParent(&screen->transform());
    friends = screen->AddComponent<Friends>();
    friends->itemListParent = rows;
    friends->friendItem = eng::Template{"FriendItem"};
    world.Step(0.02f);
    friends->BindFriendsList();
  }
  static eng::WorldConfig Config() {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    return config;
  }
  // The rows put away at the end of the frame, out of the timing.
  void EndFrame(benchmark::State& state) {
    state.PauseTiming();
    world.Step(0.02f);
    state.ResumeTiming();
  }
};

void BM_BindFriendsList(benchmark::State& state) {
  FriendsWorld fixture;
  if (!fixture.error.empty()) return state.SkipWithError(fixture.error.c_str());
  for (auto _ : state) {
    fixture.friends->BindFriendsList();
    fixture.EndFrame(state);
  }
  state.counters["rows"] = fixture.friends->itemListParent->transform().childCount();
}
BENCHMARK(BM_BindFriendsList)->Unit(benchmark::kMicrosecond);

// Argument: 0 name, 1 solo score, 2 team score, 3 rank level.
void BM_SortFriends(benchmark::State& state) {
  FriendsWorld fixture;
  if (!fixture.error.empty()) return state.SkipWithError(fixture.error.c_str());
  Friends& friends = *fixture.friends;
  void (Friends::*const sorts[])() = {&Friends::SortByName, &Friends::SortBySolo, &Friends::SortByTeam,
                                      &Friends::SortByRank};
  const auto sort = sorts[state.range(0)];
  for (auto _ : state) {
    (friends.*sort)();
    fixture.EndFrame(state);
  }
  state.counters["rows"] = friends.itemListParent->transform().childCount();
}
BENCHMARK(BM_SortFriends)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
