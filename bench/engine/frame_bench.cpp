// The engine frame: what one frame costs with a given amount of work and of
// idle objects, and what building and tearing down a scene cost as it grows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/world.hpp"

namespace {
constexpr float kFrame = eng::kClientFrameSeconds;

struct Mover : eng::Component {
  void Update() override { transform().SetLocalPosition(transform().localPosition() + eng::Vector3{0.001f, 0, 0}); }
};
// Starts one routine that sleeps far longer than any run.
struct Waiter : eng::Component {
  void Start() override { StartCoroutine(Wait()); }
  eng::Routine Wait() {
    for (;;) co_await eng::WaitSeconds(1000);
  }
};
// Starts one routine that wakes every frame, on the frame wait or on a timer.
struct Ticker : eng::Component {
  bool timed = false;
  int ticks = 0;
  explicit Ticker(bool t) : timed(t) {}
  void Start() override { StartCoroutine(Tick()); }
  eng::Routine Tick() {
    for (;;) {
      ++ticks;
      if (timed) {
        co_await eng::WaitSeconds(0.01);
      } else {
        co_await eng::NextFrame();
      }
    }
  }
};
struct Idle : eng::Component {};

void StepFrames(benchmark::State& state, eng::World& world) {
  world.Step(kFrame);
  for (auto _ : state) world.Step(kFrame);
  state.counters["routines"] = static_cast<double>(world.routines().runningCount());
}

// 1,000 updating components and 1,000 routines none of which is due.
void BM_Frame(benchmark::State& state) {
  eng::World world;
  for (int i = 0; i < 1000; ++i) {
    auto* go = world.CreateObject("obj" + std::to_string(i));
    go->AddComponent<Mover>();
    go->AddComponent<Waiter>();
  }
  StepFrames(state, world);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The same scene with every routine waking each frame: 0 on the frame wait,
// 1 on a timer shorter than the frame.
void BM_FrameRoutinesWake(benchmark::State& state) {
  eng::World world;
  for (int i = 0; i < 1000; ++i) {
    auto* go = world.CreateObject("obj" + std::to_string(i));
    go->AddComponent<Mover>();
    go->AddComponent<Ticker>(state.range(0) == 1);
  }
  StepFrames(state, world);
}
BENCHMARK(BM_FrameRoutinesWake)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 1,000 updating components among N idle ones, each with a sleeping routine
// (N = 9,000 makes 10,000 components).
void BM_FrameIdlePopulation(benchmark::State& state) {
  eng::World world;
  for (int i = 0; i < 1000; ++i) world.CreateObject("mover" + std::to_string(i))->AddComponent<Mover>();
  for (int i = 0; i < state.range(0); ++i) world.CreateObject("idle" + std::to_string(i))->AddComponent<Waiter>();
  StepFrames(state, world);
}
BENCHMARK(BM_FrameIdlePopulation)->Arg(1000)->Arg(9000)->Unit(benchmark::kMicrosecond);

// Building N objects with an updating and a routine-starting component, up to
// their first frame (the world's teardown is not timed).
void BM_SetupComponents(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<eng::World>();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) {
      auto* go = world->CreateObject("obj" + std::to_string(i));
      go->AddComponent<Mover>();
      go->AddComponent<Waiter>();
    }
    world->Step(kFrame);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SetupComponents)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMicrosecond);

// Starting N routines on one component.
void BM_SetupRoutines(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  auto sleep = []() -> eng::Routine {
    for (;;) co_await eng::WaitSeconds(1000);
  };
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<eng::World>();
    auto* host = world->CreateObject("host")->AddComponent<Idle>();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) host->StartCoroutine(sleep());
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SetupRoutines)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMicrosecond);

// Tearing down the world of the setup case, with its lifecycle calls.
void BM_Teardown(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<eng::World>();
    for (int i = 0; i < n; ++i) {
      auto* go = world->CreateObject("obj" + std::to_string(i));
      go->AddComponent<Mover>();
      go->AddComponent<Waiter>();
    }
    world->Step(kFrame);
    state.ResumeTiming();
    world.reset();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(4000)->Arg(16000)->Complexity()->Unit(benchmark::kMicrosecond);
}  // namespace
