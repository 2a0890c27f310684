// A leaderboard of 100 ranked players bound from its cache: the rows the
// last bind made are destroyed and made again from the shipped row template,
// each filled from its record (position, name, medal, score, cars).
#include <benchmark/benchmark.h>

#include <string>

#include "app/scenes/game_scenes.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/world.hpp"
#include "social/ranks/rank.hpp"

namespace {

constexpr int kRows = 100;

void BM_BindRankBoard(benchmark::State& state) {
  eng::WorldConfig config;
  config.contentFolder = CB_CONTENT_DIR;
  eng::World world(config);
  world.MakeCurrent();
  if (const auto errors = RegisterGameScenes(CB_CONTENT_DIR); !errors.empty())
    return state.SkipWithError(errors.front().c_str());
  world.CreateObject("MenuData")->AddComponent<MenuData>();
  eng::GameObject* screen = world.CreateObject("Rank");
  eng::GameObject* list = world.CreateObject("ListParentTeam");
  list->transform().SetParent(&screen->transform());
  Rank* rank = screen->AddComponent<Rank>();
  rank->rankItem = eng::Template{"RankedUserItem"};
  rank->listParentTeam = list;
  world.Step(0.02f);
  std::vector<RankRow> rows(kRows);
  for (int i = 0; i < kRows; ++i) {
    rows[std::size_t(i)].position = i + 1;
    rows[std::size_t(i)].username = "Driver " + std::to_string(i);
    rows[std::size_t(i)].rank = 1 + i % 20;
    rows[std::size_t(i)].score = 5000 - i * 37;
    rows[std::size_t(i)].carNum = 1 + i % 11;
  }
  rank->boards[std::size_t(TypeRank::TEAMGLOBAL)].rows = rows;
  for (auto _ : state) {
    rank->BindBoard(TypeRank::TEAMGLOBAL);
    state.PauseTiming();
    world.Step(0.02f);  // the rows the next bind clears go at the end of this frame
    state.ResumeTiming();
  }
  state.counters["rows"] = list->transform().childCount();
}
BENCHMARK(BM_BindRankBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
