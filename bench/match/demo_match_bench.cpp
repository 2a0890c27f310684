// The shipped demo match (cmd/carbattle/scripts/demo_match.txt) as the runner
// plays it: one carbattle process with its own stand-in game server and room
// server, fixed 1/60 s frames, from the signed-in menu into "GamePlayIO" and
// back once the demo clock (180 s of game time) has ended the match.
//
// The client's CPU is read from /proc/<pid>/stat (its own user and system
// time, every thread of the process; the servers it starts are processes of
// their own and are left out) when its event log shows "GamePlayIO" loaded
// and again when it shows "Menu" loaded after it. Simulated time is the
// frames between those entries times 1/60 s. Counters (per run):
//   client_cpu_ms_per_sim_s  the client's CPU per simulated second of the match
//   client_cpu_us_per_frame  the same per frame
//   match_frames, match_sim_s, match_wall_s, client_cpu_share (of one core,
//   over the match's real time)
// A run whose script fails a command, or that does not come back to "Menu",
// stops the benchmark.
//
// Run: build/release/bench/match/demo_match_bench (a run takes about 15 s;
//      add --benchmark_repetitions=3 for a spread).
// Measured (RelWithDebInfo, AMD EPYC build machine, loaded by other builds):
// see bench/match/README.md.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr double kFrameSeconds = eng::kClientFrameSeconds;  // the runner steps its fixed frames by it
constexpr auto kPoll = std::chrono::milliseconds(1);
constexpr auto kRunLimit = std::chrono::minutes(5);

// The process's own CPU time (user + system of all its threads), in seconds.
std::optional<double> ProcessCpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // After the name: state (3), ..., utime (14), stime (15).
  for (int i = 3; i < 14 && fields >> field; ++i) {
  }
  unsigned long long user = 0, system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The event log as it grows: whole lines only.
class LogTail {
 public:
  explicit LogTail(fs::path path) : path_(std::move(path)) {}
  // The entries written since the last call.
  std::vector<Json> Next() {
    std::vector<Json> entries;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return entries;
    in.seekg(static_cast<std::streamoff>(read_));
    std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    for (std::size_t end; (end = chunk.find('\n', start)) != std::string::npos; start = end + 1) {
      Json entry = Json::parse(chunk.substr(start, end - start), nullptr, false);
      if (!entry.is_discarded()) entries.push_back(std::move(entry));
    }
    read_ += start;
    return entries;
  }

 private:
  fs::path path_;
  std::size_t read_ = 0;
};

struct MatchFigures {
  double cpuSeconds = 0;
  double wallSeconds = 0;
  long long frames = 0;
};

struct Mark {
  double cpu = 0;
  long long frame = 0;
  std::chrono::steady_clock::time_point at;
};

// One demo run; its match's figures, or the reason it fell short.
std::variant<MatchFigures, std::string> RunDemo(const fs::path& folder) {
  const fs::path log = folder / "events.jsonl";
  const std::string data = folder.string(), logPath = log.string(), out = (folder / "output.txt").string();
  std::vector<std::string> args = {CB_CARBATTLE,       "--data",    data,    "--device-id",
                                   "bench-demo-match", "--log",     logPath, "--script",
                                   "demo_match.txt",   "--timeout", "240"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, CB_CARBATTLE, &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return std::string("cannot start ") + CB_CARBATTLE;

  LogTail tail(log);
  std::optional<Mark> entered, left;
  std::vector<std::string> failed;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  for (bool running = true; running;) {
    running = ::waitpid(pid, &status, WNOHANG) == 0;
    // The CPU first, then the log: an entry seen now was written before this reading.
    const std::optional<double> cpu = running ? ProcessCpuSeconds(pid) : std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    for (const Json& entry : tail.Next()) {
      const std::string type = entry.value("type", "");
      if (type == "script" && !entry.value("ok", false)) failed.push_back(entry.dump());
      if (type != "scene" || !cpu) continue;
      const std::string scene = entry.value("name", "");
      const Mark mark{*cpu, entry.value("frame", 0LL), now};
      if (scene == "GamePlayIO" && !entered) entered = mark;
      if (scene == "Menu" && entered && !left) left = mark;
    }
    if (running && now > deadline) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, &status, 0);
      return std::string("the run did not end within its limit");
    }
    if (running) std::this_thread::sleep_for(kPoll);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the runner ended with status " + std::to_string(status) + " (see " + out + ")";
  if (!failed.empty()) return "a script command failed: " + failed.front();
  if (!entered || !left) return std::string("the match was not entered and left while the client ran");
  return MatchFigures{left->cpu - entered->cpu, std::chrono::duration<double>(left->at - entered->at).count(),
                      left->frame - entered->frame};
}

void BM_DemoMatchClient(benchmark::State& state) {
  MatchFigures total;
  int runs = 0;
  for (auto _ : state) {
    const fs::path folder =
        fs::temp_directory_path() / ("cb_demo_match_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    auto outcome = RunDemo(folder);
    if (auto* why = std::get_if<std::string>(&outcome)) {
      state.SkipWithError(why->c_str());
      return;  // the folder stays for a look
    }
    const auto& run = std::get<MatchFigures>(outcome);
    total.cpuSeconds += run.cpuSeconds;
    total.wallSeconds += run.wallSeconds;
    total.frames += run.frames;
    ++runs;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  if (runs == 0 || total.frames <= 0) return;
  const double simSeconds = static_cast<double>(total.frames) * kFrameSeconds;
  state.counters["client_cpu_ms_per_sim_s"] = total.cpuSeconds * 1000.0 / simSeconds;
  state.counters["client_cpu_us_per_frame"] = total.cpuSeconds * 1e6 / static_cast<double>(total.frames);
  state.counters["match_frames"] = static_cast<double>(total.frames) / runs;
  state.counters["match_sim_s"] = simSeconds / runs;
  state.counters["match_wall_s"] = total.wallSeconds / runs;
  state.counters["client_cpu_share"] = total.cpuSeconds / total.wallSeconds;
}
BENCHMARK(BM_DemoMatchClient)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
