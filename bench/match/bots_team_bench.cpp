// A team battle of two complete clients and the four bots the stand-in
// server adds (one beside the two players, three against them), on the match
// kit: from every car in play to the battle's end on both clients, the bots
// fighting all the while. The room's master runs the bots; the other
// client holds their copies. Counters (one run):
//   master_cpu_ms_per_sim_s     the master client's thread CPU per simulated second
//   non_master_cpu_ms_per_sim_s the other client's thread CPU per simulated second
//   bots                        the bots in play when the measure starts
//   sim_s, frames
// The stand-in game server is a process of its own and is left out.
//
// Run: build/release/bench/match/bots_team_bench --benchmark_repetitions=3
// Measured: see bench/match/README.md.
#include <benchmark/benchmark.h>
#include <time.h>

#include <string>

#include "bench/match/team_road.hpp"
#include "bots/bot_controller.hpp"
#include "match/team/player_data.hpp"
#include "tests/support/match_kit.hpp"

namespace {

using cbbench::IntoTheBattle;
using cbtest::MatchKit;
constexpr int kBots = 4;
constexpr float kFrameSeconds = eng::kClientFrameSeconds;

int MasterOf(MatchKit& kit) {
  for (int i = 0; i < kit.size(); ++i)
    if (kit.Get<bool>(i, [](eng::World& w) { return MatchKit::Room(w).IsMasterClient(); })) return i;
  return -1;
}

int RunningBots(MatchKit& kit, int master) {
  return kit.Get<int>(master, [](eng::World& w) {
    int running = 0;
    for (auto* bot : w.FindObjectsOfType<BotController>()) running += bot->isRun ? 1 : 0;
    return running;
  });
}

// The CPU of client i's own thread, read on that thread.
double ThreadCpuSeconds(MatchKit& kit, int i) {
  return kit.Get<double>(i, [](eng::World&) {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
  });
}

bool EndedOnAll(MatchKit& kit) {
  for (int i = 0; i < kit.size(); ++i)
    if (!kit.Get<bool>(i, [](eng::World&) { return PlayerData::instance && PlayerData::instance->isEndGame; }))
      return false;
  return true;
}

// To the battle's end on both clients (its clock runs 300 s at most).
int MeasuredBattle(MatchKit& kit) {
  int frames = 0;
  while (frames < static_cast<int>(400 / kFrameSeconds) && !EndedOnAll(kit)) {
    kit.Step();
    ++frames;
  }
  return frames;
}

void BM_TeamBattleOfTwoClientsAndFourBots(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    MatchKit kit({{"bench-teambots-a", 1}, {"bench-teambots-b", 3}});
    if (const std::string error = IntoTheBattle(kit); !error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    const int master = MasterOf(kit), other = 1 - master;
    if (master < 0 || !kit.RunUntil([&] { return RunningBots(kit, master) >= kBots; }, cbbench::kRoadSeconds)) {
      state.SkipWithError("the bots do not run");
      return;
    }
    const int bots = RunningBots(kit, master);
    const double master0 = ThreadCpuSeconds(kit, master), other0 = ThreadCpuSeconds(kit, other);
    state.ResumeTiming();
    const int frames = MeasuredBattle(kit);
    state.PauseTiming();
    if (!EndedOnAll(kit)) {
      state.SkipWithError("the battle does not end");
      return;
    }
    const double sim = frames * static_cast<double>(kFrameSeconds);
    state.counters["frames"] = frames;
    state.counters["sim_s"] = sim;
    state.counters["bots"] = bots;
    const double masterCpu = ThreadCpuSeconds(kit, master) - master0, otherCpu = ThreadCpuSeconds(kit, other) - other0;
    state.counters["master_cpu_ms_per_sim_s"] = 1000 * masterCpu / sim;
    state.counters["non_master_cpu_ms_per_sim_s"] = 1000 * otherCpu / sim;
    state.counters["master_cpu_ms_per_frame"] = 1000 * masterCpu / frames;
    state.counters["non_master_cpu_ms_per_frame"] = 1000 * otherCpu / frames;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TeamBattleOfTwoClientsAndFourBots)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
