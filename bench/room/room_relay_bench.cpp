// Rooms of 6 clients, each owning 10 objects with 40 bytes of state sent 20
// times a second, relayed by the room server binary on loopback. Reports the
// server's CPU time per simulated second (per room), the median and 99th
// percentile relay latency (send to receipt at another client), how many such
// rooms one core holds, and whether that meets the goal of 100 rooms per core
// with a median under 1 ms. Each case runs CB_ROOM_BENCH_SECONDS (default 2).
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/room/protocol.hpp"
#include "platform/room/room_client.hpp"

extern char** environ;

namespace {

using namespace plat::room;
using Clock = std::chrono::steady_clock;

constexpr int kClientsPerRoom = 6;
constexpr int kObjectsPerClient = 10;
constexpr int kStateBytes = 40;
constexpr int kRecordsPerSecond = 20;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The room server process, started once for the whole run.
struct ServerProcess {
  pid_t pid = -1;
  int port = 0;

  ServerProcess() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string path = CB_ROOMSERVER_PATH, portArg = "--port", zero = "0", limitArg = "--max-messages-per-second",
                limit = "100000";
    char* argv[] = {path.data(), portArg.data(), zero.data(), limitArg.data(), limit.data(), nullptr};
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string line;
    char ch;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') line += ch;
    close(fds[0]);
    if (line.rfind("LISTENING ", 0) == 0) port = std::atoi(line.c_str() + 10);
  }
  ~ServerProcess() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      int status = 0;
      waitpid(pid, &status, 0);
    }
  }
  // CPU time of every thread of the server so far, in nanoseconds.
  std::int64_t CpuNs() const {
    std::int64_t total = 0;
    std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(dir.c_str())) {
      while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream stat(dir + "/" + e->d_name + "/schedstat");
        std::int64_t ns = 0;
        if (stat >> ns) total += ns;
      }
      closedir(d);
    }
    return total;
  }
};

ServerProcess& Server() {
  static ServerProcess server;
  return server;
}

struct Peer {
  std::unique_ptr<ClientTransport> link;
  std::vector<TransportEvent> events;
  std::int64_t nextSendNs = 0;
  int actor = 0;
};

// Waits until the peer receives a message of the given operation.
bool Await(Peer& peer, Op op, int timeoutMs = 5000) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Clock::now() < deadline) {
    peer.events.clear();
    peer.link->Poll(peer.events);
    for (const auto& e : peer.events) {
      if (e.kind == TransportEvent::Kind::Closed) return false;
      if (auto m = Decode(e.frame, nullptr); m && m->op == op) return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

Bytes StateFrame(std::int64_t sentNs, int actor) {
  std::vector<std::vector<Value>> records;
  for (int i = 0; i < kObjectsPerClient; ++i) {
    Bytes state(kStateBytes, static_cast<std::uint8_t>(i));
    if (i == 0) std::memcpy(state.data(), &sentNs, sizeof sentNs);
    records.push_back({actor * kViewsPerActor + 1 + i, std::move(state)});
  }
  return Encode(Op::State, {0, EncodeTuples(records)});
}

// Drives its share of the peers for the run: sends each peer's state on its
// schedule and records the latency of every relay its peers receive.
void DrivePeers(std::vector<Peer*> peers, std::int64_t end, std::vector<double>* latencyUs) {
  const std::int64_t interval = 1'000'000'000 / kRecordsPerSecond;
  while (NowNs() < end) {
    for (Peer* p : peers) {
      std::int64_t now = NowNs();
      if (now >= p->nextSendNs) {
        p->link->Send(StateFrame(now, p->actor));
        p->nextSendNs += interval;
      }
      p->events.clear();
      p->link->Poll(p->events);
      for (const auto& e : p->events) {
        auto m = Decode(e.frame, nullptr);
        if (!m || m->op != Op::StateRelay) continue;
        auto records = DecodeTuples(m->X(2), "ix", nullptr);
        if (!records || records->empty() || records->front().X(1).size() < 8) continue;
        std::int64_t sent = 0;
        std::memcpy(&sent, records->front().X(1).data(), sizeof sent);
        latencyUs->push_back(static_cast<double>(NowNs() - sent) / 1000.0);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

constexpr int kRoomsGoal = 100;
constexpr double kLatencyGoalUs = 1000;
// Peers per driving thread: few enough that one sweep over them adds little
// to the measured latency.
constexpr std::size_t kPeersPerDriver = 75;

void BM_RoomRelay(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const char* secondsText = std::getenv("CB_ROOM_BENCH_SECONDS");
  const double seconds = secondsText ? std::max(0.5, std::atof(secondsText)) : 2.0;
  ServerProcess& server = Server();
  if (server.port <= 0) {
    state.SkipWithError("the room server did not start");
    return;
  }
  std::vector<Peer> peers(static_cast<std::size_t>(rooms * kClientsPerRoom));
  for (std::size_t i = 0; i < peers.size(); ++i) {
    Peer& p = peers[i];
    p.actor = static_cast<int>(i % kClientsPerRoom) + 1;
    p.link = ConnectWebSocket("127.0.0.1", server.port);
    p.link->Send(Encode(Op::Hello, {std::string("bench"), std::string("1"), std::string(""), "p" + std::to_string(i),
                                    std::string(""), 20000}));
    std::string room = "bench-" + std::to_string(rooms) + "-" + std::to_string(i / kClientsPerRoom);
    p.link->Send(Encode(Op::EnterRoom, {room, static_cast<int>(EnterMode::JoinOrCreate), kClientsPerRoom, true, true}));
    if (!Await(p, Op::Joined)) {
      state.SkipWithError("a client could not join");
      return;
    }
  }
  const std::size_t drivers = (peers.size() + kPeersPerDriver - 1) / kPeersPerDriver;
  std::vector<std::vector<double>> latencies(drivers);
  const std::int64_t interval = 1'000'000'000 / kRecordsPerSecond;
  for (auto _ : state) {
    std::int64_t start = NowNs();
    for (std::size_t i = 0; i < peers.size(); ++i)  // spread the senders over the interval
      peers[i].nextSendNs = start + interval * static_cast<std::int64_t>(i) / static_cast<std::int64_t>(peers.size());
    std::int64_t cpuBefore = server.CpuNs();
    std::int64_t end = start + static_cast<std::int64_t>(seconds * 1e9);
    std::vector<std::thread> threads;
    for (std::size_t d = 0; d < drivers; ++d) {
      std::vector<Peer*> share;
      for (std::size_t i = d; i < peers.size(); i += drivers) share.push_back(&peers[i]);
      latencies[d].reserve(
          static_cast<std::size_t>(seconds * kRecordsPerSecond * (kClientsPerRoom - 1)) * share.size() + 16);
      threads.emplace_back(DrivePeers, std::move(share), end, &latencies[d]);
    }
    for (auto& t : threads) t.join();
    double elapsed = static_cast<double>(NowNs() - start) / 1e9;
    double cpuMsPerSecond = static_cast<double>(server.CpuNs() - cpuBefore) / 1e6 / elapsed;
    double cpuMsPerSecondPerRoom = cpuMsPerSecond / rooms;
    std::vector<double> latencyUs;
    for (const auto& l : latencies) latencyUs.insert(latencyUs.end(), l.begin(), l.end());
    std::sort(latencyUs.begin(), latencyUs.end());
    double median = latencyUs.empty() ? 0 : latencyUs[latencyUs.size() / 2];
    double p99 = latencyUs.empty() ? 0 : latencyUs[latencyUs.size() * 99 / 100];
    double roomsPerCore = cpuMsPerSecondPerRoom > 0 ? 1000.0 / cpuMsPerSecondPerRoom : 0;
    double expected = seconds * kRecordsPerSecond * kClientsPerRoom * (kClientsPerRoom - 1) * rooms;
    state.counters["rooms"] = rooms;
    state.counters["server_cpu_ms_per_s_per_room"] = cpuMsPerSecondPerRoom;
    state.counters["server_core_share"] = cpuMsPerSecond / 1000.0;
    state.counters["median_latency_us"] = median;
    state.counters["p99_latency_us"] = p99;
    state.counters["rooms_per_core"] = roomsPerCore;
    state.counters["relayed"] = static_cast<double>(latencyUs.size());
    std::printf(
        "rooms %d: server CPU %.3f ms per simulated second per room (%.0f%% of one core in all); relay latency "
        "median %.0f us, p99 %.0f us; %.0f of %.0f relays arrived; one core holds about %.0f such rooms\n",
        rooms, cpuMsPerSecondPerRoom, cpuMsPerSecond / 10.0, median, p99, static_cast<double>(latencyUs.size()),
        expected, roomsPerCore);
    // Below the goal the figure is extrapolated from a lightly loaded server
    // (which pays a wake-up per message and packs nothing); at the goal it is
    // measured: the one server thread must keep up (every relay arrives) with
    // the median under the limit.
    if (rooms < kRoomsGoal) {
      std::printf("goal %d rooms per core: extrapolated from %d rooms, %.0f rooms per core (%s)\n", kRoomsGoal, rooms,
                  roomsPerCore, roomsPerCore >= kRoomsGoal ? "met" : "short");
    } else {
      bool keptUp = static_cast<double>(latencyUs.size()) >= 0.999 * expected;
      bool met = keptUp && median < kLatencyGoalUs && cpuMsPerSecond <= 1000.0;
      std::printf(
          "goal %d rooms per core, median under %.0f us: %d rooms at once took %.0f%% of one core, %s, median "
          "%.0f us: %s\n",
          kRoomsGoal, kLatencyGoalUs, rooms, cpuMsPerSecond / 10.0,
          keptUp ? "every relay arrived" : "relays fell behind", median, met ? "MET" : "NOT MET");
    }
  }
  for (auto& p : peers) p.link->Close();
}
// The 100-room case runs the goal load itself: 600 clients, driven by several
// threads. CB_ROOM_BENCH_ROOMS (e.g. "150,200") adds cases, to find where one
// core stops keeping up.
void RegisterCases() {
  std::vector<int> counts = {1, 8, kRoomsGoal};
  if (const char* extra = std::getenv("CB_ROOM_BENCH_ROOMS")) {
    for (const char* p = extra; *p;) {
      char* end = nullptr;
      long n = std::strtol(p, &end, 10);
      if (end == p) break;
      if (n > 0 && n <= 1000) counts.push_back(static_cast<int>(n));
      p = *end == ',' ? end + 1 : end;
    }
  }
  auto* bench = benchmark::RegisterBenchmark("BM_RoomRelay", BM_RoomRelay);
  for (int n : counts) bench->Arg(n);
  bench->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
const bool kRegistered = (RegisterCases(), true);

}  // namespace
