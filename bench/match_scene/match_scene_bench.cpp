// Builds the "GamePlayIO" arena scene in a fresh world and runs its first
// frame (every part wakes and starts, the navigation mesh is built). Time per
// build; heap allocations and bytes per build (the C++ heap and the
// navigation library's own allocator) and the peak resident memory are
// reported as counters.
#include <DetourAlloc.h>
#include <RecastAlloc.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/scenes/game_scenes.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> allocatedBytes{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  allocatedBytes.fetch_add(size, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* RecastAllocate(std::size_t size, rcAllocHint) { return Allocate(size); }
void* DetourAllocate(std::size_t size, dtAllocHint) { return Allocate(size); }
void Release(void* p) { std::free(p); }

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void BM_EnterArenaScene(benchmark::State& state) {
  if (const auto errors =
          [] {
            eng::World probe;
            probe.MakeCurrent();
            return RegisterGameScenes(CB_CONTENT_DIR);
          }();
      !errors.empty()) {
    state.SkipWithError(errors.front().c_str());
    return;
  }
  rcAllocSetCustom(RecastAllocate, Release);
  dtAllocSetCustom(DetourAllocate, Release);
  eng::WorldConfig config;
  config.contentFolder = CB_CONTENT_DIR;
  std::size_t calls = 0, bytes = 0, objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<eng::World>(config);
    world->MakeCurrent();
    RegisterGameScenes(CB_CONTENT_DIR);  // each world registers its own scenes
    eng::Log::SetEnabled(false);
    const std::size_t callsBefore = allocations.load(), bytesBefore = allocatedBytes.load();
    state.ResumeTiming();
    world->LoadScene("GamePlayIO");
    world->Step(1.0f / 60.0f);
    state.PauseTiming();
    calls += allocations.load() - callsBefore;
    bytes += allocatedBytes.load() - bytesBefore;
    objects = world->objectCount();
    world.reset();
    state.ResumeTiming();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["allocations_per_build"] = static_cast<double>(calls) / runs;
  state.counters["allocated_kb_per_build"] = static_cast<double>(bytes) / 1024 / runs;
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["peak_rss_kb"] = static_cast<double>(PeakKb());
}
BENCHMARK(BM_EnterArenaScene)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
