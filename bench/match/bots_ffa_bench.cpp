// A free-for-all room of one complete client and the three bots the
// stand-in server adds, on the match kit: from every bot fighting to 60 s
// later, with one bot's death and respawn on the way. Counters (one run):
//   cpu_ms_per_sim_s   this process's CPU (the client's thread) per simulated second
//   bots               the bots in play
//   sim_s, frames
// The stand-in game server is a process of its own and is left out.
//
// Run: build/release/bench/match/bots_ffa_bench --benchmark_repetitions=3
// Measured: see bench/match/README.md.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "tests/support/match_kit.hpp"

namespace {

using cbtest::MatchKit;
constexpr float kFrameSeconds = eng::kClientFrameSeconds;
constexpr double kRoadSeconds = 60;

int RunningBots(MatchKit& kit) {
  return kit.Get<int>(0, [](eng::World& w) {
    int running = 0;
    for (auto* bot : w.FindObjectsOfType<BotController>()) running += bot->isRun ? 1 : 0;
    return running;
  });
}

std::string IntoTheRoom(MatchKit& kit) {
  if (!kit.SignInAll()) return "sign-in";
  kit.On(0, [](eng::World&) {
    Launcher::_launcher->ChooseModeIO();
    Launcher::_launcher->Connect();
  });
  if (!kit.RunUntil([&] { return RunningBots(kit) >= 3; }, kRoadSeconds)) return "no bots";
  return {};
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// 60 s of the bots' fight; one bot dies at 10 s and comes back.
int MeasuredFight(MatchKit& kit) {
  const int total = static_cast<int>(60 / kFrameSeconds);
  const int death = static_cast<int>(10 / kFrameSeconds);
  kit.Step(death);
  kit.On(0, [](eng::World& w) {
    for (auto* entry : w.FindObjectsOfType<HealthBot>()) {
      eng::GameObject* shot = w.CreateObject("BenchHit");
      auto* bullet = shot->AddComponent<Bullet>();
      bullet->damageSkill = 1000000;
      entry->TakeDamage(bullet, {}, false, false, false, true);
      w.Destroy(shot);
      break;
    }
  });
  kit.Step(total - death);
  return total;
}

void BM_FreeForAllOfOneClientAndThreeBots(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    MatchKit kit({{"bench-bots-a", 1}});
    if (const std::string error = IntoTheRoom(kit); !error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    const int bots = RunningBots(kit);
    const double cpu0 = CpuSeconds();
    state.ResumeTiming();
    const int frames = MeasuredFight(kit);
    state.PauseTiming();
    const double sim = frames * static_cast<double>(kFrameSeconds);
    state.counters["frames"] = frames;
    state.counters["sim_s"] = sim;
    state.counters["bots"] = bots;
    const double cpu = CpuSeconds() - cpu0;
    state.counters["cpu_ms_per_sim_s"] = 1000 * cpu / sim;
    state.counters["cpu_ms_per_client_frame"] = 1000 * cpu / frames;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FreeForAllOfOneClientAndThreeBots)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
