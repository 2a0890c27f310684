// The trophy road for a ladder whose last rank starts at point 1000 (1002
// nodes), with four trophies and a standing in the middle: the walk over the
// ladder alone, and the road drawn, every node made from the shipped
// template and set up as the tasks screen sets it up.
#include <benchmark/benchmark.h>

#include "app/scenes/game_scenes.hpp"
#include "bench/menu_data/heap_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "social/trophy_item.hpp"
#include "social/trophy_road.hpp"

namespace {

namespace R = RovarkGenericInfor;

struct Inputs {
  std::vector<R::GameRank> ranks;
  std::vector<R::TrophyDetail> trophies;
  R::CurrentUserTropies user;
};

Inputs LongLadder() {
  Inputs in;
  const int starts[] = {0, 100, 200, 300, 450, 600, 800, 1000};
  for (std::size_t i = 0; i < std::size(starts); ++i) {
    R::GameRank rank;
    rank.minPoint = starts[i];
    rank.maxPoint = i + 1 < std::size(starts) ? starts[i + 1] - 1 : 1999;
    rank.rank = int(i) + 1;
    in.ranks.push_back(rank);
  }
  for (int id = 1; id <= 4; ++id) {
    R::TrophyDetail trophy;
    trophy.id = id;
    trophy.minPoint = id * 200;
    trophy.type = id % 2 ? 1 : 4;
    trophy.value = 300;
    trophy.boxId = 2;
    in.trophies.push_back(trophy);
  }
  in.user.currentPoint = 430;
  in.user.topPoint = 520;
  in.user.currentMaxPoint = 450;
  in.user.listClaimedId = std::vector<int>{1};
  return in;
}

void BM_TrophyRoadWalk(benchmark::State& state) {
  const Inputs in = LongLadder();
  for (auto _ : state) {
    heap::Window window;
    TrophyRoad road = BuildTrophyRoad(in.ranks, in.trophies, in.user);
    window.End();
    benchmark::DoNotOptimize(road.nodes.data());
  }
  state.counters["nodes"] = double(BuildTrophyRoad(in.ranks, in.trophies, in.user).nodes.size());
}
BENCHMARK(BM_TrophyRoadWalk)->Unit(benchmark::kMicrosecond);

void BM_TrophyRoadDrawn(benchmark::State& state) {
  eng::Log::SetEnabled(false);
  // The templates register into the current world's registry.
  eng::World world;
  world.MakeCurrent();
  if (!RegisterGameScenes(CB_CONTENT_DIR).empty()) {
    state.SkipWithError("the shipped scenes did not register");
    return;
  }
  const Inputs in = LongLadder();
  eng::GameObject* content = world.CreateObject("TrophyContent");
  for (auto _ : state) {
    heap::Window window;
    const TrophyRoad road = BuildTrophyRoad(in.ranks, in.trophies, in.user);
    for (const TrophyNode& node : road.nodes) {
      eng::GameObject* object = world.Instantiate(eng::Template{"TrophyItem"}, &content->transform());
      auto* item = object ? object->GetComponent<TrophyItem>() : nullptr;
      if (!item) continue;
      const R::TrophyDetail trophy = node.trophy ? road.trophies[*node.trophy] : R::TrophyDetail{};
      item->InitTrophyData(node.trophy.has_value(), trophy, node.isClaimed, node.medalId, node.medalType, node.isMedal,
                           node.isReach, node.isCurReach, false);
      if (node.trophy) {
        item->SetHandler(node.isMedal, node.reachable);
        item->SetClaim(node.isMedal, node.reachable, node.isClaimed);
      }
      item->SetBarStatus(node.barState, node.last);
    }
    window.End();
    state.PauseTiming();
    while (content->transform().childCount() > 0) {
      eng::GameObject& old = content->transform().GetChild(0)->gameObject();
      old.transform().SetParent(nullptr, false);
      world.Destroy(&old);
    }
    world.Step(0.02f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TrophyRoadDrawn)->Unit(benchmark::kMillisecond);

heap::Recorder recorder;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterMemoryManager(&recorder);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
