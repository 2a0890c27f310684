// The trophy road of the stand-in's ladder (ranks from 0 to 4000: 4,002
// nodes, one per point) with its four trophies and standing: the walk over
// the ladder alone, and the road drawn in a horizontal scroll view of the
// tasks screen's size from the shipped node template, opened and then
// scrolled from end to end and back, slowly and by a whole view per frame.
// `longest_frame_ms` is the longest of those frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/scenes/game_scenes.hpp"
#include "bench/menu_data/heap_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_factory.hpp"
#include "social/tasks/trophy_road.hpp"
#include "social/tasks/trophy_road_list.hpp"

namespace {

namespace R = RovarkGenericInfor;

struct Inputs {
  std::vector<R::GameRank> ranks;
  std::vector<R::TrophyDetail> trophies;
  R::CurrentUserTropies user;
};

Inputs StandInLadder() {
  Inputs in;
  const int starts[] = {0, 100, 300, 600, 1000, 2000, 4000};
  for (std::size_t i = 0; i < std::size(starts); ++i) {
    R::GameRank rank;
    rank.minPoint = starts[i];
    rank.maxPoint = i + 1 < std::size(starts) ? starts[i + 1] - 1 : 999999;
    rank.rank = int(i) + 1;
    in.ranks.push_back(rank);
  }
  const int points[] = {50, 150, 300, 500};
  for (int id = 1; id <= 4; ++id) {
    R::TrophyDetail trophy;
    trophy.id = id;
    trophy.minPoint = points[id - 1];
    trophy.type = id % 2 ? 1 : 2;
    trophy.value = 200;
    in.trophies.push_back(trophy);
  }
  in.user.currentPoint = 340;
  in.user.topPoint = 410;
  in.user.currentMaxPoint = 360;
  return in;
}

void BM_TrophyRoadWalk(benchmark::State& state) {
  const Inputs in = StandInLadder();
  for (auto _ : state) {
    heap::Window window;
    TrophyRoad road = BuildTrophyRoad(in.ranks, in.trophies, in.user);
    window.End();
    benchmark::DoNotOptimize(road.nodes.data());
  }
  state.counters["nodes"] = double(BuildTrophyRoad(in.ranks, in.trophies, in.user).nodes.size());
}
BENCHMARK(BM_TrophyRoadWalk)->Unit(benchmark::kMicrosecond);

// The tasks screen's trophy scroll view: a 1600 × 600 viewport over a
// content anchored at its left edge.
struct RoadView {
  eng::World world;
  eng::ui::ScrollRect* scroll = nullptr;
  eng::GameObject* content = nullptr;

  RoadView() {
    world.MakeCurrent();
    eng::GameObject* canvas = eng::ui::CreateCanvas(world, "CanvasMenu");
    scroll = eng::ui::CreateScrollView(world, "ScrollView", &canvas->transform(), {1600, 600});
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->inertia = false;
    auto* rect = scroll->content.get();
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    content = &rect->gameObject();
    world.Step(0.016f);
  }
};

void BM_TrophyRoadOpenAndScroll(benchmark::State& state) {
  eng::Log::SetEnabled(false);
  RoadView view;
  // The templates register into the current world's registry.
  if (!RegisterGameScenes(CB_CONTENT_DIR).empty()) {
    state.SkipWithError("the shipped scenes did not register");
    return;
  }
  const Inputs in = StandInLadder();
  double longest = 0, nodes = 0, pooled = 0;
  const auto frame = [&](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, took.count());
  };
  for (auto _ : state) {
    TrophyRoadList road;
    // Opening: the walk, the nodes in view bound, the frame drawn.
    frame([&] {
      road.Show(view.world, view.content, &view.scroll->viewRect(), eng::Template{"TrophyItem"},
                BuildTrophyRoad(in.ranks, in.trophies, in.user));
      view.world.Step(0.016f);
      road.Update();
    });
    nodes = double(road.road().nodes.size());
    // Scrolling: 600 frames from end to end, then back a whole view per frame.
    const auto scrollTo = [&](float position) {
      frame([&] {
        view.scroll->SetHorizontalNormalizedPosition(position);
        view.world.Step(0.016f);
        road.Update();
      });
    };
    for (int i = 0; i <= 600; ++i) scrollTo(float(i) / 600);
    const float viewShare = 1600.0f / (100.0f * float(nodes) - 1600.0f);
    for (float at = 1; at >= 0; at -= viewShare) scrollTo(at);
    pooled = double(road.pooled());
    state.PauseTiming();
    while (view.content->transform().childCount() > 0) {
      eng::GameObject& old = view.content->transform().GetChild(0)->gameObject();
      old.transform().SetParent(nullptr, false);
      view.world.Destroy(&old);
    }
    view.scroll->SetHorizontalNormalizedPosition(0);
    view.world.Step(0.016f);
    state.ResumeTiming();
  }
  state.counters["nodes"] = nodes;
  state.counters["nodes_made"] = pooled;
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_TrophyRoadOpenAndScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

heap::Recorder recorder;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterMemoryManager(&recorder);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
