// Rooms of 6 clients, each owning 10 objects with 40 bytes of state sent 20
// times a second, relayed by the room server binary on loopback; 100, 400
// and 1,000 rooms in one run by default (bench/room/README.md).
//
// The simulated clients cost the measurement little: their links share a few
// I/O threads (ClientLinkPool), which time each relay the moment it arrives,
// and one sender thread per I/O thread sends every client's state on its
// schedule, sleeping until the next one is due. The server runs in a session
// of its own, as a deployed server does (a kernel that shares the CPUs out by
// session then gives it a share of its own, not half of the harness's).
//
// Each case reports the machine's load, the server's CPU (share of one core,
// per room and per relay, and the cores 1,000 rooms would need at that cost),
// the time its threads were ready but waited for a core, the median and 99th
// percentile relay latency (send to receipt at another client), and the
// relays delivered against those sent, exactly: on time (within a second of
// the last send) and in all, after waiting for the server to go quiet. The
// server's own counters, read before and after, tell where relays that did
// not arrive were: not yet relayed by the core, relayed but not yet written,
// freed with a dropped link, or written but not yet read by the harness. A
// case that loses a relay fails the run (exit code 1).
//
// Environment: CB_ROOM_BENCH_ROOMS (default "100,400,1000") the room
// counts, CB_ROOM_BENCH_SECONDS (default 2) each case's length,
// CB_ROOM_BENCH_CLIENT_THREADS (default 8) the harness's I/O threads,
// CB_ROOM_BENCH_SERVER another room server binary to measure,
// CB_ROOM_BENCH_SERVER_THREADS its --threads (default: the server's own),
// CB_ROOM_BENCH_PHASES "random" to give each client a random (seeded) phase
// in the send interval. By default client i sends at i/N of the interval, so
// a room's six clients send within a few hundred microseconds of each other
// and their relays to one peer often share a frame; with random phases they
// seldom do.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/room/protocol.hpp"
#include "platform/room/server_counters.hpp"
#include "platform/room/websocket.hpp"

extern char** environ;

namespace {

using namespace plat::room;
using Clock = std::chrono::steady_clock;

constexpr int kClientsPerRoom = 6;
constexpr int kObjectsPerClient = 10;
constexpr int kStateBytes = 40;
constexpr int kRecordsPerSecond = 20;
constexpr std::int64_t kIntervalNs = 1'000'000'000 / kRecordsPerSecond;
constexpr double kSaturatedShare = 0.9;  // of the server's I/O threads
constexpr int kMaxRooms = 1000;
// The relays a second of the largest case: every client's state to its five peers.
constexpr double kMaxRoomsRelaysPerSecond = kMaxRooms * kClientsPerRoom * (kClientsPerRoom - 1) * kRecordsPerSecond;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// Opens as many descriptors as the hard limit allows (thousands of sockets
// on each side); the server process inherits it.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// The machine's load average over the last minute.
double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

// The room server process, started once for the whole run.
struct ServerProcess {
  pid_t pid = -1;
  int port = 0;
  int out = -1;  // the server's standard output

  ServerProcess() {
    RaiseDescriptorLimit();
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const char* other = std::getenv("CB_ROOM_BENCH_SERVER");
    std::vector<std::string> args = {other && *other ? other : CB_ROOMSERVER_PATH, "--port", "0",
                                     "--max-messages-per-second", "100000"};
    if (const char* threads = std::getenv("CB_ROOM_BENCH_SERVER_THREADS"); threads && *threads) {
      args.push_back("--threads");
      args.push_back(threads);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out = fds[0];
    std::string line = ReadLine(10000);
    if (line.rfind("LISTENING ", 0) == 0) port = std::atoi(line.c_str() + 10);
  }
  ~ServerProcess() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      int status = 0;
      waitpid(pid, &status, 0);
    }
    if (out >= 0) close(out);
  }
  // One line of the server's output (empty on a time-out or its end).
  std::string ReadLine(int timeoutMs) const {
    std::string line;
    char ch;
    pollfd p{out, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0 && read(out, &ch, 1) == 1 && ch != '\n') line += ch;
    return line;
  }
  // The server's counters, asked for by a signal (nullopt when it did not answer).
  std::optional<ServerCounters> Counters() const {
    if (pid <= 0 || kill(pid, SIGUSR1) != 0) return std::nullopt;
    for (std::string line; !(line = ReadLine(5000)).empty();)
      if (line.rfind("COUNTERS ", 0) == 0) return ParseCounters(std::string_view(line).substr(9));
    return std::nullopt;
  }
  std::vector<std::string> Tasks() const {
    std::vector<std::string> tasks;
    std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(dir.c_str())) {
      while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') tasks.push_back(dir + "/" + e->d_name);
      closedir(d);
    }
    return tasks;
  }
  // The server's CPU time so far in its own code and in the kernel, in
  // nanoseconds (on loopback the kernel's share includes the receiving
  // side's network processing, run in the sender's context).
  std::pair<std::int64_t, std::int64_t> UserAndSystemNs() const {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::size_t at = text.rfind(')');  // the name may hold spaces
    if (at == std::string::npos) return {0, 0};
    std::istringstream fields(text.substr(at + 2));
    std::string field;
    std::int64_t user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) user = std::atoll(field.c_str());
      if (i == 15) system = std::atoll(field.c_str());
    }
    const std::int64_t nsPerTick = 1'000'000'000 / sysconf(_SC_CLK_TCK);
    return {user * nsPerTick, system * nsPerTick};
  }
  // CPU time of the server's threads so far, and the time they were ready
  // to run but waited for a core (a shared machine's load), in nanoseconds:
  // of them all, of the I/O threads ("room-io-N") and of the core's thread
  // ("room-core").
  struct Times {
    std::int64_t cpuNs = 0, waitNs = 0, ioCpuNs = 0, ioWaitNs = 0, coreCpuNs = 0, coreWaitNs = 0;
    int ioThreads = 0;
  };
  Times SchedTimes() const {
    Times total;
    for (const auto& task : Tasks()) {
      std::string name;
      std::ifstream comm(task + "/comm");
      std::getline(comm, name);
      std::ifstream stat(task + "/schedstat");
      std::int64_t cpu = 0, wait = 0;
      if (!(stat >> cpu >> wait)) continue;
      total.cpuNs += cpu, total.waitNs += wait;
      if (name.rfind("room-io-", 0) == 0) total.ioCpuNs += cpu, total.ioWaitNs += wait, ++total.ioThreads;
      if (name == "room-core") total.coreCpuNs += cpu, total.coreWaitNs += wait;
    }
    return total;
  }
};

ServerProcess& Server() {
  static ServerProcess server;
  return server;
}

// The time the harness's own threads waited for a core, in nanoseconds.
std::int64_t OwnWaitNs() {
  std::int64_t total = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream stat(std::string("/proc/self/task/") + e->d_name + "/schedstat");
      std::int64_t cpu = 0, wait = 0;
      if (stat >> cpu >> wait) total += wait;
    }
    closedir(d);
  }
  return total;
}

std::int64_t OwnCpuNs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ns = [](const timeval& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_usec * 1000; };
  return ns(usage.ru_utime) + ns(usage.ru_stime);
}

Bytes StateMessage(std::int64_t sentNs, int actor) {
  std::vector<std::vector<Value>> records;
  for (int i = 0; i < kObjectsPerClient; ++i) {
    Bytes state(kStateBytes, static_cast<std::uint8_t>(i));
    if (i == 0) std::memcpy(state.data(), &sentNs, sizeof sentNs);
    records.push_back({actor * kViewsPerActor + 1 + i, std::move(state)});
  }
  return Encode(Op::State, {0, EncodeTuples(records)});
}

// Each actor's state message, encoded once; a send copies it and writes its
// time in place, so that the senders cost the machine little.
class StateMessages {
 public:
  StateMessages() {
    constexpr std::int64_t kMarker = 0x0123456789abcdef;
    for (int actor = 1; actor <= kClientsPerRoom; ++actor) messages_.push_back(StateMessage(kMarker, actor));
    const auto* marker = reinterpret_cast<const std::uint8_t*>(&kMarker);
    const Bytes& first = messages_.front();
    timeAt_ = static_cast<std::size_t>(std::search(first.begin(), first.end(), marker, marker + sizeof kMarker) -
                                       first.begin());
  }
  Bytes At(std::int64_t sentNs, int actor) const {
    Bytes message = messages_[static_cast<std::size_t>(actor - 1)];
    std::memcpy(message.data() + timeAt_, &sentNs, sizeof sentNs);
    return message;
  }

 private:
  std::vector<Bytes> messages_;
  std::size_t timeAt_ = 0;
};

// What the handlers of one harness I/O thread recorded.
struct Arrivals {
  std::mutex mutex;
  std::vector<double> latencyUs;
};

// The clients of one case, their links on a pool of the harness's threads.
class Clients {
 public:
  Clients(int rooms, int port, int threads)
      : count_(rooms * kClientsPerRoom), pool_(ClientLinkPool::Start(threads)), arrivals_(pool_->threads()) {
    for (int i = 0; i < count_; ++i) {
      Arrivals& mine = arrivals_[static_cast<std::size_t>(i % pool_->threads())];
      pool_->Connect(
          "127.0.0.1", port, [this, &mine](std::span<const std::uint8_t> message) { Receive(mine, message); },
          [this](const std::string&) { closed_.fetch_add(1); });
      std::string room = "bench-" + std::to_string(rooms) + "-" + std::to_string(i / kClientsPerRoom);
      pool_->Send(
          static_cast<std::size_t>(i),
          {Encode(Op::Hello, {std::string("bench"), std::string("1"), std::string(""), "p" + std::to_string(i),
                              std::string(""), 20000}),
           Encode(Op::EnterRoom, {room, static_cast<int>(EnterMode::JoinOrCreate), kClientsPerRoom, true, true})});
    }
  }
  ~Clients() { pool_->Stop(); }

  // True once every client is in its room (false on a time-out or a lost link).
  bool AwaitJoined(int timeoutMs) const {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (joined_.load() < count_ && closed_.load() == 0 && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return joined_.load() == count_;
  }

  // Sends every client's state on its schedule from start to end; returns
  // the relays the sends should yield.
  std::int64_t Drive(std::int64_t start, std::int64_t end, bool randomPhases) {
    std::vector<std::int64_t> phase(static_cast<std::size_t>(count_));
    std::mt19937_64 random(20);
    for (int i = 0; i < count_; ++i)
      phase[static_cast<std::size_t>(i)] =
          randomPhases ? static_cast<std::int64_t>(random() % kIntervalNs) : kIntervalNs * i / count_;
    std::atomic<std::int64_t> sent{0};
    const StateMessages messages;
    std::vector<std::thread> senders;
    for (int s = 0; s < pool_->threads(); ++s)
      senders.emplace_back([this, s, start, end, &sent, &phase, &messages] {
        std::vector<int> mine;  // this sender's clients, earliest phase first
        for (int i = s; i < count_; i += pool_->threads()) mine.push_back(i);
        std::sort(mine.begin(), mine.end(), [&](int a, int b) {
          return phase[static_cast<std::size_t>(a)] < phase[static_cast<std::size_t>(b)];
        });
        std::int64_t sends = 0;
        for (std::int64_t period = start;; period += kIntervalNs) {
          for (int i : mine) {
            std::int64_t due = period + phase[static_cast<std::size_t>(i)];
            if (due >= end) {
              sent.fetch_add(sends);
              return;
            }
            std::this_thread::sleep_until(Clock::time_point(std::chrono::nanoseconds(due)));
            pool_->Send(static_cast<std::size_t>(i), {messages.At(NowNs(), i % kClientsPerRoom + 1)});
            ++sends;
          }
        }
      });
    for (auto& t : senders) t.join();
    return sent.load() * (kClientsPerRoom - 1);
  }

  std::int64_t delivered() const { return delivered_.load(); }
  int closed() const { return closed_.load(); }

  std::vector<double> Latencies() {
    std::vector<double> all;
    for (auto& a : arrivals_) {
      std::lock_guard lock(a.mutex);
      all.insert(all.end(), a.latencyUs.begin(), a.latencyUs.end());
    }
    std::sort(all.begin(), all.end());
    return all;
  }

 private:
  // On a harness I/O thread. A relay is read in place, up to the first
  // record's first bytes (the send time): the harness's threads must keep up
  // with every relay of a thousand rooms, so they decode no more than that.
  void Receive(Arrivals& mine, std::span<const std::uint8_t> message) {
    std::int64_t now = NowNs();
    if (message.empty()) return;
    auto op = static_cast<Op>(message[0]);
    if (op == Op::Joined) joined_.fetch_add(1);
    if (op != Op::StateRelay) return;
    // [op] [int sender] [int sentMs] [bytes: [count] [int viewId] [bytes: state]] ...
    ByteReader in(message.subspan(1));
    in.Raw(2 * (1 + 4) + 1 + 4 + 4);  // sender, sentMs, the records' header and count
    in.Raw(1 + 4 + 1);                // the first record's view id and its state's type
    std::uint32_t length = in.U32();
    auto head = in.Raw(sizeof(std::int64_t));
    if (in.failed() || length < head.size()) return;
    std::int64_t sent = 0;
    std::memcpy(&sent, head.data(), sizeof sent);
    delivered_.fetch_add(1);
    std::lock_guard lock(mine.mutex);
    mine.latencyUs.push_back(static_cast<double>(now - sent) / 1000.0);
  }

  int count_;
  std::unique_ptr<ClientLinkPool> pool_;
  std::vector<Arrivals> arrivals_;
  std::atomic<int> joined_{0}, closed_{0};
  std::atomic<std::int64_t> delivered_{0};
};

bool g_lost = false;

// A counter's growth between two readings (0 when either is missing).
std::int64_t Grew(const std::optional<ServerCounters>& before, const std::optional<ServerCounters>& after,
                  std::uint64_t ServerCounters::*member) {
  if (!before || !after) return 0;
  return static_cast<std::int64_t>((*after).*member - (*before).*member);
}

// Waits for the last sends' relays: until every one has arrived, or none has
// for two seconds (the server has gone quiet), thirty seconds at most.
// Returns what had arrived a second after the last send (on time).
std::int64_t AwaitRelays(const Clients& clients, std::int64_t expected, std::int64_t end) {
  std::int64_t onTime = -1;
  std::int64_t last = clients.delivered();
  auto lastProgress = Clock::now();
  auto deadline = Clock::now() + std::chrono::seconds(30);
  while (clients.delivered() < expected && Clock::now() < deadline &&
         Clock::now() - lastProgress < std::chrono::seconds(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (onTime < 0 && NowNs() >= end + 1'000'000'000) onTime = clients.delivered();
    if (std::int64_t now = clients.delivered(); now != last) last = now, lastProgress = Clock::now();
  }
  return onTime < 0 ? clients.delivered() : onTime;
}

// With CB_ROOM_BENCH_TRACE=1: every half second, how far each stage has got
// (frames read, messages the core took, relays, messages written, relays the
// harness read), to see where a backlog builds up.
class Tracer {
 public:
  Tracer(const ServerProcess& server, const Clients& clients)
      : thread_([this, &server, &clients] {
          auto start = Clock::now();
          while (!stop_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            auto c = server.Counters();
            if (!c) continue;
            std::printf("  %.1f s: read %llu, taken %llu, relayed %llu, written %llu, harness read %lld\n",
                        std::chrono::duration<double>(Clock::now() - start).count(),
                        static_cast<unsigned long long>(c->framesRead), static_cast<unsigned long long>(c->messagesIn),
                        static_cast<unsigned long long>(c->relays), static_cast<unsigned long long>(c->messagesWritten),
                        static_cast<long long>(clients.delivered()));
            std::fflush(stdout);
          }
        }) {}
  ~Tracer() {
    stop_.store(true);
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void BM_RoomRelay(benchmark::State& state) {
  const int rooms = static_cast<int>(state.range(0));
  const char* secondsText = std::getenv("CB_ROOM_BENCH_SECONDS");
  const double seconds = secondsText ? std::max(0.5, std::atof(secondsText)) : 2.0;
  ServerProcess& server = Server();
  if (server.port <= 0) {
    state.SkipWithError("the room server did not start");
    return;
  }
  Clients clients(rooms, server.port, std::max(1, EnvInt("CB_ROOM_BENCH_CLIENT_THREADS", 8)));
  if (!clients.AwaitJoined(30000)) {
    state.SkipWithError("a client could not join");
    return;
  }
  for (auto _ : state) {
    double loadBefore = LoadAverage();
    std::int64_t start = NowNs() + 20'000'000;
    std::int64_t end = start + static_cast<std::int64_t>(seconds * 1e9);
    std::int64_t deliveredBefore = clients.delivered();
    auto countersBefore = server.Counters();
    ServerProcess::Times before = server.SchedTimes();
    auto [userBefore, systemBefore] = server.UserAndSystemNs();
    std::int64_t ownBefore = OwnCpuNs(), ownWaitBefore = OwnWaitNs();
    const char* phases = std::getenv("CB_ROOM_BENCH_PHASES");
    std::optional<Tracer> tracer;
    if (const char* trace = std::getenv("CB_ROOM_BENCH_TRACE"); trace && *trace == '1') tracer.emplace(server, clients);
    std::int64_t expected = clients.Drive(start, end, phases && std::string(phases) == "random");
    std::int64_t onTime = AwaitRelays(clients, deliveredBefore + expected, end) - deliveredBefore;
    tracer.reset();
    double elapsed = static_cast<double>(NowNs() - start) / 1e9;
    ServerProcess::Times after = server.SchedTimes();
    auto [userAfter, systemAfter] = server.UserAndSystemNs();
    std::int64_t ownCpuNs = OwnCpuNs() - ownBefore, ownWaitNs = OwnWaitNs() - ownWaitBefore;
    // A write's completion is counted on the server's I/O thread a moment
    // after the harness may have read it: read again until the counts settle.
    auto countersAfter = server.Counters();
    for (int tries = 0; tries < 50 && countersBefore && countersAfter &&
                        countersAfter->messagesWritten - countersBefore->messagesWritten <
                            countersAfter->relays - countersBefore->relays;
         ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      countersAfter = server.Counters();
    }
    double loadAfter = LoadAverage();
    std::int64_t delivered = clients.delivered() - deliveredBefore;
    auto grew = [&](std::uint64_t ServerCounters::*member) { return Grew(countersBefore, countersAfter, member); };
    std::int64_t relayed = grew(&ServerCounters::relays);
    std::int64_t written = grew(&ServerCounters::messagesWritten);
    std::int64_t freed = grew(&ServerCounters::freedUnsent) + grew(&ServerCounters::toEndedLinks);
    std::int64_t serverCpuNs = after.cpuNs - before.cpuNs;
    auto share = [elapsed](std::int64_t ns) { return static_cast<double>(ns) / 1e9 / elapsed; };
    double serverShare = share(serverCpuNs);
    double waitShare = share(after.waitNs - before.waitNs);
    double ownShare = static_cast<double>(ownCpuNs) / 1e9 / elapsed;
    double ownWaitShare = static_cast<double>(ownWaitNs) / 1e9 / elapsed;
    double cpuUsPerRelay = relayed > 0 ? static_cast<double>(serverCpuNs) / 1e3 / static_cast<double>(relayed) : 0;
    double coresForMaxRooms = cpuUsPerRelay * kMaxRoomsRelaysPerSecond / 1e6;
    auto perRelayUs = [relayed](std::int64_t ns) {
      return relayed > 0 ? static_cast<double>(ns) / 1e3 / static_cast<double>(relayed) : 0.0;
    };
    double userUsPerRelay = perRelayUs(userAfter - userBefore);
    double systemUsPerRelay = perRelayUs(systemAfter - systemBefore);
    auto latencyUs = clients.Latencies();
    double median = latencyUs.empty() ? 0 : latencyUs[latencyUs.size() / 2];
    double p99 = latencyUs.empty() ? 0 : latencyUs[latencyUs.size() * 99 / 100];
    // Of the I/O threads' time, and of the core thread's: running, and
    // running or ready to run. A thread that runs most of its time is
    // saturated by its own work; one that is ready most of the time but runs
    // little is starved by the other processes on the machine.
    int ioThreads = std::max(1, after.ioThreads);
    double ioRan = share(after.ioCpuNs - before.ioCpuNs) / ioThreads;
    double ioWaited = share(after.ioWaitNs - before.ioWaitNs) / ioThreads;
    double coreRan = share(after.coreCpuNs - before.coreCpuNs);
    double coreWaited = share(after.coreWaitNs - before.coreWaitNs);
    auto verdict = [](double ran, double waited) {
      return ran >= kSaturatedShare            ? "saturated by its own work"
             : ran + waited >= kSaturatedShare ? "starved: ready, but waiting for a core taken by other processes"
                                               : "not saturated";
    };
    bool lost = delivered < expected || clients.closed() > 0;
    state.counters["rooms"] = rooms;
    state.counters["load"] = loadAfter;
    state.counters["server_core_share"] = serverShare;
    state.counters["server_cpu_ms_per_s_per_room"] = serverShare * 1000.0 / rooms;
    state.counters["server_cpu_us_per_relay"] = cpuUsPerRelay;
    state.counters["cores_for_1000_rooms"] = coresForMaxRooms;
    state.counters["server_user_us_per_relay"] = userUsPerRelay;
    state.counters["server_kernel_us_per_relay"] = systemUsPerRelay;
    state.counters["median_latency_us"] = median;
    state.counters["p99_latency_us"] = p99;
    state.counters["delivered"] = static_cast<double>(delivered);
    state.counters["delivered_on_time"] = static_cast<double>(onTime);
    state.counters["sent"] = static_cast<double>(expected);
    state.counters["harness_core_share"] = ownShare;
    state.counters["harness_wait_share"] = ownWaitShare;
    state.counters["server_wait_share"] = waitShare;
    state.counters["io_thread_ran"] = ioRan;
    state.counters["io_thread_waited"] = ioWaited;
    state.counters["core_thread_ran"] = coreRan;
    state.counters["core_thread_waited"] = coreWaited;
    std::printf(
        "rooms %d (load %.1f, then %.1f): relay latency median %.0f us, p99 %.0f us; delivered %lld/%lld "
        "(%lld on time)%s\n"
        "  server: CPU %.0f%% of one core, %.3f ms per second per room, %.2f us per relay (1,000 rooms: %.2f "
        "cores; %.2f us in its own code, %.2f us in the kernel); it waited for a core %.0f%% of one core\n"
        "  its %d I/O threads ran %.0f%% and waited %.0f%% of their time (%s); its core thread ran %.0f%% and "
        "waited %.0f%% (%s)\n"
        "  server counters: relayed %lld, messages written %lld in %lld writes, freed unsent %lld, refused %lld, "
        "links dropped %lld; harness CPU %.0f%% of one core, waited for a core %.0f%% of one core\n",
        rooms, loadBefore, loadAfter, median, p99, static_cast<long long>(delivered), static_cast<long long>(expected),
        static_cast<long long>(onTime), clients.closed() > 0 ? " (links closed)" : "", serverShare * 100,
        serverShare * 1000.0 / rooms, cpuUsPerRelay, coresForMaxRooms, userUsPerRelay, systemUsPerRelay,
        waitShare * 100, ioThreads, ioRan * 100, ioWaited * 100, verdict(ioRan, ioWaited), coreRan * 100,
        coreWaited * 100, verdict(coreRan, coreWaited), static_cast<long long>(relayed),
        static_cast<long long>(written), static_cast<long long>(grew(&ServerCounters::writes)),
        static_cast<long long>(freed), static_cast<long long>(grew(&ServerCounters::refused)),
        static_cast<long long>(grew(&ServerCounters::linksDropped)), ownShare * 100, ownWaitShare * 100);
    if (!countersBefore || !countersAfter) std::printf("  (the server did not report its counters)\n");
    if (lost) {
      // Where the missing relays are: before the core, inside the server, or past its sockets.
      std::printf(
          "  missing %lld: %lld never relayed by the core, %lld relayed but not written, %lld freed, "
          "%lld written but not read by the harness\n",
          static_cast<long long>(expected - delivered), static_cast<long long>(expected - relayed),
          static_cast<long long>(relayed - written - freed), static_cast<long long>(freed),
          static_cast<long long>(written - delivered));
      g_lost = true;
      state.SkipWithError("relays lost");
    }
    std::fflush(stdout);
  }
}

void RegisterCases() {
  std::vector<int> counts;
  const char* list = std::getenv("CB_ROOM_BENCH_ROOMS");
  for (const char* p = list && *list ? list : "100,400,1000"; *p;) {
    char* end = nullptr;
    long n = std::strtol(p, &end, 10);
    if (end == p) break;
    if (n > 0 && n <= kMaxRooms) counts.push_back(static_cast<int>(n));
    p = *end == ',' ? end + 1 : end;
  }
  auto* bench = benchmark::RegisterBenchmark("BM_RoomRelay", BM_RoomRelay);
  for (int n : counts) bench->Arg(n);
  bench->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
  RegisterCases();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return g_lost ? 1 : 0;
}
