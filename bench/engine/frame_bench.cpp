// One frame of a scene with 1,000 updating components and 1,000 routines
// waiting on timers.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"

namespace {
struct Mover : eng::Component {
  void Update() override { transform().SetLocalPosition(transform().localPosition() + eng::Vector3{0.001f, 0, 0}); }
};
struct Waiter : eng::Component {
  void Start() override { StartCoroutine(Wait()); }
  eng::Routine Wait() {
    for (;;) co_await eng::WaitSeconds(1000);
  }
};

void BM_Frame(benchmark::State& state) {
  eng::World world;
  for (int i = 0; i < 1000; ++i) {
    auto* go = world.CreateObject("obj" + std::to_string(i));
    go->AddComponent<Mover>();
    go->AddComponent<Waiter>();
  }
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.counters["routines"] = static_cast<double>(world.routines().runningCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
}  // namespace
