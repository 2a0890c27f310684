// Round trips through a Socket.IO server on loopback: emit "bench" with a
// 200-byte JSON object, wait for its "bench_reply", N times in a row. Our
// client (the owner's thread driving the I/O, and the socket-thread mode),
// the npm socket.io-client (run by node) and a floor client of blocking
// socket calls take turns against the same warm server, in interleaved
// chunks, over several repetitions; the counters are the medians. Two
// servers: the stand-in game server with its event log off, and a minimal
// echo server. The server's own limit is one second over the server
// process's CPU time per round trip (read from /proc during our runs): our
// rate over it says how close to the server's ceiling one client gets. For
// comparison, the summed rate of several npm clients running at once. The
// flood case: 1,000 events of 100 KB queued at once; the longest frame (one
// Dispatch) and the time to drain them, with the per-frame budget and
// without it.
//
// SIO_BENCH_N round trips per run (default 20000), SIO_BENCH_REPS repetitions
// (default 5), SIO_BENCH_CHUNKS chunks a repetition (default 10),
// SIO_BENCH_CONCURRENT npm clients at once (default 2), SIO_BENCH_ONLY one
// client alone (see Compare), SIO_BENCH_VERBOSE=1 each repetition's figures.
#include "bench/socketio/floor_client.hpp"
#include "platform/socketio/socket_client.hpp"
#include "tests/support/stand_in_server.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kPayloadBytes = 200;

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  int value = text ? std::atoi(text) : 0;
  return value > 0 ? value : fallback;
}

int RoundTrips() { return EnvInt("SIO_BENCH_N", 20000); }
int Repetitions() { return EnvInt("SIO_BENCH_REPS", 5); }
int ConcurrentClients() { return EnvInt("SIO_BENCH_CONCURRENT", 2); }

// One client's run: its round trips, wall time, the client process's CPU
// time and context switches, and the server process's CPU time meanwhile.
// Runs add up (a repetition is made of several interleaved chunks).
struct Totals {
  int round_trips = 0;
  double seconds = 0;
  double cpu_seconds = 0;
  double switches = 0;
  double server_cpu_seconds = 0;

  void Add(const Totals& other) {
    round_trips += other.round_trips;
    seconds += other.seconds;
    cpu_seconds += other.cpu_seconds;
    switches += other.switches;
    server_cpu_seconds += other.server_cpu_seconds;
  }
};

// Per round trip: rate, CPU time, context switches, server CPU time.
struct Sample {
  double round_trips_per_s = 0;
  double cpu_us_per_round_trip = 0;
  double switches_per_round_trip = 0;
  double server_cpu_us_per_round_trip = 0;

  static Sample Of(const Totals& totals) {
    const double n = std::max(1, totals.round_trips);
    return {totals.round_trips / std::max(totals.seconds, 1e-9), totals.cpu_seconds * 1e6 / n, totals.switches / n,
            totals.server_cpu_seconds * 1e6 / n};
  }
};

// CPU time (user + system) of another process so far, from /proc; 0 when unknown.
double ProcessCpuSeconds(pid_t pid) {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!file) return 0;
  char text[1024] = {};
  std::size_t length = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  // Fields after the command name, which ends with the last ')': state is
  // field 3, utime and stime are fields 14 and 15.
  const char* rest = std::strrchr(text, ')');
  if (!rest || length == 0) return 0;
  unsigned long utime = 0, stime = 0;
  if (std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return 0;
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Usage {
  double cpu_seconds = 0;
  long switches = 0;
};

Usage ProcessUsage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
}

// A run of this process's clients: n round trips since `start` and `before`.
Totals Measured(int n, Clock::time_point start, const Usage& before) {
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const Usage after = ProcessUsage();
  return {n, seconds, after.cpu_seconds - before.cpu_seconds, static_cast<double>(after.switches - before.switches)};
}

// An object whose JSON text is kPayloadBytes long (same shape as the node side).
plat::sio::Json Payload(int seq) {
  plat::sio::Json payload = {{"uid", "u0123456789"}, {"seq", seq}, {"pad", ""}};
  std::size_t length = payload.dump().size();
  payload["pad"] = std::string(kPayloadBytes > length ? kPayloadBytes - length : 0, 'x');
  return payload;
}

// Our client, connected once and kept for every run.
class OurClient {
 public:
  OurClient(const std::string& url, bool io_thread) : manager_(url, Options(io_thread)) {
    manager_.On("bench_reply", [this](const plat::sio::Json&) {
      if (++replies_ < target_) manager_.Emit("bench", Payload(replies_));
    });
    manager_.Open();
    auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!manager_.IsOpen() && Clock::now() < deadline) {
      manager_.Wait(std::chrono::milliseconds(50));
      manager_.Dispatch();
    }
    if (!manager_.IsOpen()) throw std::runtime_error("our client could not connect");
  }

  Totals Run(int n) {
    replies_ = 0;
    target_ = n;
    Usage before = ProcessUsage();
    auto start = Clock::now();
    manager_.Emit("bench", Payload(0));
    while (replies_ < n) {
      if (!manager_.Wait(std::chrono::seconds(10))) throw std::runtime_error("replies stopped coming");
      manager_.Dispatch();
    }
    return Measured(n, start, before);
  }

 private:
  static plat::sio::Options Options(bool io_thread) {
    plat::sio::Options options;
    options.io_thread = io_thread;
    return options;
  }

  plat::sio::Manager manager_;
  int replies_ = 0;
  int target_ = 0;
};

// A script of the stand-in server's folder run by node as a child process,
// its stdout (and, when asked, its stdin) on pipes to this process; ended
// (its pipes closed, then SIGTERM) when this goes.
class NodeProcess {
 public:
  NodeProcess(const std::string& script, std::vector<std::string> args, bool with_stdin) {
    std::signal(SIGPIPE, SIG_IGN);  // a node that died fails the next read, not the process
    int from_node[2], to_node[2] = {-1, -1};
    if (pipe(from_node) != 0) throw std::runtime_error("pipe failed");
    if (with_stdin && pipe(to_node) != 0) {
      close(from_node[0]);
      close(from_node[1]);
      throw std::runtime_error("pipe failed");
    }
    args.insert(args.begin(), {"node", std::string(CB_STAND_IN_SERVER_DIR) + "/" + script});
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, from_node[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, from_node[0]);
    if (with_stdin) {
      posix_spawn_file_actions_adddup2(&actions, to_node[0], STDIN_FILENO);
      posix_spawn_file_actions_addclose(&actions, to_node[1]);
    }
    const int error = posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(from_node[1]);
    if (with_stdin) close(to_node[0]);
    if (error != 0) {
      pid_ = -1;
      close(from_node[0]);
      if (with_stdin) close(to_node[1]);
      throw std::runtime_error("cannot run node " + script);
    }
    out_ = fdopen(from_node[0], "r");
    if (with_stdin) in_ = fdopen(to_node[1], "w");
    if (!out_ || (with_stdin && !in_)) {
      Stop();
      throw std::runtime_error("cannot read node " + script);
    }
  }
  ~NodeProcess() { Stop(); }
  NodeProcess(const NodeProcess&) = delete;
  NodeProcess& operator=(const NodeProcess&) = delete;

  pid_t Pid() const { return pid_; }

  // The next line of its output without its end; empty at the end.
  std::string NextLine() {
    char buffer[1024];
    if (std::fgets(buffer, sizeof buffer, out_) == nullptr) return "";
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
  }

  void SendLine(const std::string& line) {
    std::fprintf(in_, "%s\n", line.c_str());
    std::fflush(in_);
  }

 private:
  void Stop() {
    if (in_) std::fclose(std::exchange(in_, nullptr));
    if (out_) std::fclose(std::exchange(out_, nullptr));
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

// The npm client's command line: the server, the payload size, then `extra`.
std::vector<std::string> NpmArgs(const std::string& url, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--url", url, "--size", std::to_string(kPayloadBytes)};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The result line of an npm client's run.
nlohmann::json NpmResult(const std::string& line) {
  auto result = nlohmann::json::parse(line, nullptr, false);
  if (result.is_discarded() || !result.contains("cpu_us")) throw std::runtime_error("npm client failed: " + line);
  return result;
}

// The npm client, one node process kept for every run of a benchmark: it
// connects, warms up (JIT) unmeasured, then makes a run per "run K" line.
class NpmClient {
 public:
  NpmClient(const std::string& url, int warmup)
      : node_("bench/client_bench.js", NpmArgs(url, {"--warmup", std::to_string(warmup), "--serve"}), true) {
    if (node_.NextLine() != "READY") throw std::runtime_error("the npm client did not connect");
  }

  Totals Run(int n) {
    node_.SendLine("run " + std::to_string(n));
    const auto result = NpmResult(node_.NextLine());
    return {result["round_trips"].get<int>(), result["seconds"].get<double>(), result["cpu_us"].get<double>() / 1e6,
            result["switches"].get<double>()};
  }

 private:
  NodeProcess node_;
};

// Several npm clients at once for a few seconds, started together: the sum
// of their rates.
double ConcurrentNpm(const std::string& url, int clients) {
  using namespace std::chrono;
  auto start_at = duration_cast<milliseconds>(system_clock::now().time_since_epoch()) + seconds(2);
  std::vector<std::unique_ptr<NodeProcess>> nodes;
  for (int i = 0; i < clients; ++i)
    nodes.push_back(std::make_unique<NodeProcess>(
        "bench/client_bench.js", NpmArgs(url, {"--seconds", "3", "--start-at", std::to_string(start_at.count())}),
        false));
  double total = 0;
  for (auto& node : nodes) total += NpmResult(node->NextLine())["round_trips_per_s"].get<double>();
  return total;
}

// The minimal echo server (server/bench/echo_server.js) as a child process.
class EchoServer {
 public:
  EchoServer() : node_("bench/echo_server.js", {}, false) {
    int port = 0;
    if (std::sscanf(node_.NextLine().c_str(), "LISTENING %d", &port) != 1)
      throw std::runtime_error("the echo server did not start");
    url_ = "http://127.0.0.1:" + std::to_string(port);
  }

  const std::string& Url() const { return url_; }
  pid_t Pid() const { return node_.Pid(); }

 private:
  NodeProcess node_;
  std::string url_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

struct Series {
  std::vector<double> rate, cpu, switches;
  std::vector<double> server_cpu;
  void Add(const Sample& sample) {
    rate.push_back(sample.round_trips_per_s);
    cpu.push_back(sample.cpu_us_per_round_trip);
    switches.push_back(sample.switches_per_round_trip);
    server_cpu.push_back(sample.server_cpu_us_per_round_trip);
  }
  void Report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + "_round_trips_per_s"] = Median(rate);
    state.counters[prefix + "_cpu_us_per_round_trip"] = Median(cpu);
    state.counters[prefix + "_switches_per_round_trip"] = Median(switches);
    state.counters[prefix + "_server_cpu_us_per_round_trip"] = Median(server_cpu);
  }
};

int Chunks() { return EnvInt("SIO_BENCH_CHUNKS", 10); }

// Every client against one warm server, side by side: a repetition gives
// each client its round trips in interleaved chunks, so that what the machine
// does meanwhile falls on all of them alike. Then the server's limit.
void Compare(benchmark::State& state, const std::string& url, pid_t server_pid) {
  const int n = RoundTrips();
  for (auto _ : state) {
    try {
      OurClient ours(url, /*io_thread=*/false);
      OurClient threaded(url, /*io_thread=*/true);
      const int only = EnvInt("SIO_BENCH_ONLY", 0);
      std::optional<NpmClient> npm;
      if (only == 0 || only == 3) npm.emplace(url, n / 4);
      // Opened by its first run; a new connection each repetition: an idle
      // floor client answers no ping, and the server drops it after
      // pingInterval + pingTimeout.
      std::optional<bench_sio::FloorClient> floor;
      const auto runFloor = [&floor, &url](int count) {
        if (!floor) floor.emplace(url);
        Usage before = ProcessUsage();
        auto start = Clock::now();
        for (int seq = 0; seq < count; ++seq) floor->RoundTrip(Payload(seq).dump());
        return Measured(count, start, before);
      };
      // Each run with the server's CPU time over it.
      auto measured = [server_pid](const std::function<Totals(int)>& run) {
        return [server_pid, run](int count) {
          double before = ProcessCpuSeconds(server_pid);
          Totals totals = run(count);
          totals.server_cpu_seconds = ProcessCpuSeconds(server_pid) - before;
          return totals;
        };
      };
      const std::vector<std::function<Totals(int)>> clients = {
          measured([&](int count) { return ours.Run(count); }),
          measured([&](int count) { return threaded.Run(count); }),
          measured([&](int count) { return npm->Run(count); }),
          measured(runFloor),
      };
      // SIO_BENCH_ONLY=1..4 runs one client alone (ours, ours_thread, npm,
      // floor), e.g. under strace -c -f to count its system calls.
      if (only > 0) {
        const auto& client = clients.at(static_cast<std::size_t>(only - 1));
        client(std::max(1, n / 5));
        Series alone;
        for (int rep = 0; rep < Repetitions(); ++rep) {
          floor.reset();
          alone.Add(Sample::Of(client(n)));
        }
        alone.Report(state, "only");
        continue;
      }
      for (const auto& client : clients) client(std::max(1, n / 5));  // warm the server and each client
      const int chunks = std::min(Chunks(), n);
      std::vector<Series> series(clients.size());
      auto start = Clock::now();
      for (int rep = 0; rep < Repetitions(); ++rep) {
        floor.reset();
        std::vector<Totals> totals(clients.size());
        for (int chunk = 0; chunk < chunks; ++chunk) {
          const int count = n / chunks + (chunk < n % chunks ? 1 : 0);
          for (std::size_t k = 0; k < clients.size(); ++k) {
            std::size_t which = (k + static_cast<std::size_t>(chunk + rep)) % clients.size();  // each leads in turn
            totals[which].Add(clients[which](count));
          }
        }
        for (std::size_t k = 0; k < clients.size(); ++k) series[k].Add(Sample::Of(totals[k]));
      }
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      series[0].Report(state, "ours");
      series[1].Report(state, "ours_thread");
      series[2].Report(state, "npm");
      series[3].Report(state, "floor");
      state.counters["cpu_over_floor"] = Median(series[0].cpu) / Median(series[3].cpu);
      double ours_rate = Median(series[0].rate);
      state.counters["rate_ratio"] = ours_rate / Median(series[2].rate);
      state.counters["cpu_ratio"] = Median(series[0].cpu) / Median(series[2].cpu);
      // The same ratios repetition by repetition, their worst: a goal "in
      // every run" holds when these meet it. SIO_BENCH_VERBOSE=1 prints them.
      const bool verbose = EnvInt("SIO_BENCH_VERBOSE", 0) > 0;
      double worst_rate = 1e9, worst_cpu = 0, worst_floor = 0;
      for (std::size_t rep = 0; rep < series[0].rate.size(); ++rep) {
        const double rate_ratio = series[0].rate[rep] / series[2].rate[rep];
        const double cpu_ratio = series[0].cpu[rep] / series[2].cpu[rep];
        const double over_floor = series[0].cpu[rep] / series[3].cpu[rep];
        if (verbose)
          std::fprintf(stderr,
                       "run %zu: ours %.0f/s %.2f us, thread %.0f/s %.2f us, npm %.0f/s %.2f us, floor %.0f/s %.2f us;"
                       " rate ratio %.2f, cpu ratio %.2f, over floor %.2f\n",
                       rep + 1, series[0].rate[rep], series[0].cpu[rep], series[1].rate[rep], series[1].cpu[rep],
                       series[2].rate[rep], series[2].cpu[rep], series[3].rate[rep], series[3].cpu[rep], rate_ratio,
                       cpu_ratio, over_floor);
        worst_rate = std::min(worst_rate, rate_ratio);
        worst_cpu = std::max(worst_cpu, cpu_ratio);
        worst_floor = std::max(worst_floor, over_floor);
      }
      state.counters["rate_ratio_worst_run"] = worst_rate;
      state.counters["cpu_ratio_worst_run"] = worst_cpu;
      state.counters["cpu_over_floor_worst_run"] = worst_floor;
      double server_cpu = Median(series[0].server_cpu);
      if (server_cpu > 0) {
        double limit = 1e6 / server_cpu;
        state.counters["server_limit_round_trips_per_s"] = limit;
        state.counters["ours_of_limit"] = ours_rate / limit;
      }
      state.counters["concurrent_npm_round_trips_per_s"] = ConcurrentNpm(url, ConcurrentClients());
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}

void StandInServer(benchmark::State& state) {
  cbtest::StandInServerOptions options;
  options.extra_args = {"--no-event-log"};
  cbtest::StandInServer server(options);
  server.Echo("bench", "bench_reply");
  Compare(state, server.Url(), server.Pid());
}

void MinimalServer(benchmark::State& state) {
  std::optional<EchoServer> server;
  try {
    server.emplace();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  Compare(state, server->Url(), server->Pid());
}

// 1,000 events of 100 KB, asked for by ten requests sent at once (the
// stand-in server takes at most 16 MB of scripted replies per rule). The
// socket's own thread reads them into the queue while nothing is dispatched
// (until the process stops growing); then the client dispatches once a frame
// until every event is handled: drain_ms counts from there.
long ResidentKb() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  long pages = 0, resident = 0;
  if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(file);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Until the resident size has grown by `kb` and then held still for half a second.
void AwaitGrowth(long kb, std::chrono::seconds limit) {
  const long start = ResidentKb();
  long last = start;
  auto still_since = Clock::now();
  for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const long now = ResidentKb();
    if (now != last) still_since = Clock::now();
    last = now;
    if (last - start >= kb && Clock::now() - still_since > std::chrono::milliseconds(500)) return;
  }
  throw std::runtime_error("the flood never arrived whole");
}
struct FloodResult {
  double longest_frame_ms = 0;
  double drain_ms = 0;
  int frames = 0;
};

FloodResult DrainFlood(const std::string& url, std::chrono::milliseconds budget) {
  constexpr int kEvents = 1000, kRequests = 10;
  plat::sio::Options options;
  options.dispatch_budget = budget;
  options.io_thread = true;
  plat::sio::Manager manager(url, options);
  int handled = 0, expected = 0;
  bool inOrder = true;
  // Each event costs what the game's message layer spends on one: its text for the log line.
  manager.On("flood_item", [&](const plat::sio::Json& payload) {
    benchmark::DoNotOptimize(payload.dump());
    inOrder = inOrder && payload.value("seq", -1) == expected;
    ++expected;
    ++handled;
  });
  manager.Open();
  auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!manager.IsOpen() && Clock::now() < deadline) {
    manager.Wait(std::chrono::milliseconds(50));
    manager.Dispatch();
  }
  if (!manager.IsOpen()) throw std::runtime_error("our client could not connect");
  for (int r = 0; r < kRequests; ++r) manager.Emit("flood" + std::to_string(r), plat::sio::Json::object());
  AwaitGrowth(kEvents * 100, std::chrono::seconds(60));
  FloodResult result;
  const auto start = Clock::now();
  deadline = start + std::chrono::seconds(120);
  while (handled < kEvents) {
    if (Clock::now() > deadline) throw std::runtime_error("the flood did not drain");
    manager.Wait(std::chrono::milliseconds(16));
    const auto frame = Clock::now();
    manager.Dispatch();
    result.longest_frame_ms =
        std::max(result.longest_frame_ms, std::chrono::duration<double, std::milli>(Clock::now() - frame).count());
    ++result.frames;
  }
  result.drain_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!inOrder) throw std::runtime_error("the flood arrived out of order");
  return result;
}

void Flood(benchmark::State& state) {
  cbtest::StandInServerOptions server_options;
  server_options.extra_args = {"--no-event-log"};
  cbtest::StandInServer server(server_options);
  const std::string pad(100 * 1024, 'x');
  for (int r = 0; r < 10; ++r) {
    nlohmann::ordered_json replies = nlohmann::ordered_json::array();
    for (int i = 0; i < 100; ++i)
      replies.push_back({{"event", "flood_item"}, {"data", {{"seq", r * 100 + i}, {"pad", pad}}}});
    server.Replies("flood" + std::to_string(r), replies);
  }
  for (auto _ : state) {
    try {
      const auto start = Clock::now();
      FloodResult bounded = DrainFlood(server.Url(), plat::sio::Options{}.dispatch_budget);
      FloodResult whole = DrainFlood(server.Url(), std::chrono::milliseconds(0));
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      state.counters["budget_ms"] = static_cast<double>(plat::sio::Options{}.dispatch_budget.count());
      state.counters["longest_frame_ms"] = bounded.longest_frame_ms;
      state.counters["drain_ms"] = bounded.drain_ms;
      state.counters["frames"] = bounded.frames;
      state.counters["unbounded_longest_frame_ms"] = whole.longest_frame_ms;
      state.counters["unbounded_drain_ms"] = whole.drain_ms;
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}

BENCHMARK(Flood)->Name("socketio_flood/1000x100KB")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StandInServer)
    ->Name("socketio_round_trips/stand_in_server")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MinimalServer)
    ->Name("socketio_round_trips/minimal_server")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
