// A whole team battle of six cars in one process: the three complete clients
// of one team lobby (the match kit: one world per client on its own thread,
// the stand-in game server and an in-process room server) and the three bots
// the server adds, every client stepping the client's own frame (1/60 s).
// From the team lobby's start into the battle, every car spawned, 30 s of
// play, the battle's end once team B passes 200, the result panel and, after
// its 60 s continue countdown, the reward panel on every client. Measured from
// the moment every client has its car to the reward panel on every client.
// Counters (one run):
//   cpu_ms_per_client_frame      this process's CPU (every client thread) per
//                                frame of one client
//   cpu_ms_per_sim_s_per_client  the same per simulated second
//   allocs_per_frame             C++ heap allocations per round (one frame of every client)
//   peak_rss_mb                  the process's peak resident memory
//   sim_s, frames
// The stand-in game server is a process of its own and is left out.
//
// Run: build/release/bench/match/team_battle_bench (about a minute). Under
// callgrind the measured part is dumped on its own (its counts zeroed at the
// start, every thread's counts dumped at the end); bench/match/callgrind_battle.sh
// runs it and gives the instructions per simulated second.
// Measured: see bench/match/README.md.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "bench/match/team_road.hpp"
#include "match/manager/game_manager.hpp"
#include "match/team/team_controller.hpp"
#include "tests/support/match_kit.hpp"

namespace {
std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using cbbench::IntoTheBattle;
using cbtest::MatchKit;
// A lobby holds three players; the stand-in server fills the other three places with bots.
constexpr int kClients = 3;
using cbbench::kFrameSeconds;

bool ShownOnAll(MatchKit& kit, const char* path) {
  for (int i = 0; i < kit.size(); ++i)
    if (!kit.Get<bool>(i, [path](eng::World& w) {
          const eng::GameObject* o = w.Find(path);
          return o && o->activeInHierarchy();
        }))
      return false;
  return true;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// From every car in play to the reward panel on every client.
int MeasuredBattle(MatchKit& kit) {
  int frames = 0;
  const int play = static_cast<int>(30 / kFrameSeconds);
  kit.Step(play);
  frames += play;
  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [](eng::World&) {
      TeamController::Instance->scoreB = 198;
      TeamController::Instance->KillPlayer(1, 5);
    });
  while (frames < 200000 && !ShownOnAll(kit, "CanvasPlay/PanelReward")) {
    kit.Step();
    ++frames;
  }
  return frames;
}

void BM_TeamBattleOfSixCars(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    MatchKit kit({{"bench-a", 1}, {"bench-b", 3}, {"bench-c", 1}});
    if (const std::string error = IntoTheBattle(kit); !error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    const double cpu0 = CpuSeconds();
    const std::size_t allocs0 = allocations.load();
    state.ResumeTiming();
    // Callgrind (when the run is under it) counts the measured part alone,
    // on every thread: the clients run on threads of their own.
    CALLGRIND_ZERO_STATS;
    const int frames = MeasuredBattle(kit);
    CALLGRIND_DUMP_STATS_AT("MeasuredBattle");
    state.PauseTiming();
    const double cpu = CpuSeconds() - cpu0;
    const double sim = frames * static_cast<double>(kFrameSeconds);
    state.counters["frames"] = frames;
    state.counters["sim_s"] = sim;
    state.counters["cpu_ms_per_sim_s_per_client"] = 1000 * cpu / sim / kClients;
    state.counters["cpu_ms_per_client_frame"] = 1000 * cpu / frames / kClients;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - allocs0) / frames;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TeamBattleOfSixCars)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
