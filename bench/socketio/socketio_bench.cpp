// Round trips through the stand-in server on loopback: emit "bench" with a
// 200-byte JSON object, wait for its "bench_reply", N times in a row. The same
// run measures the npm socket.io-client (run by node) against the same server.
// N comes from SIO_BENCH_N (default 20000).
#include "platform/socketio/socket_client.hpp"
#include "tests/support/stand_in_server.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kPayloadBytes = 200;

int RoundTrips() {
  const char* text = std::getenv("SIO_BENCH_N");
  int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 20000;
}

cbtest::StandInServer& Server() {
  static auto server = [] {
    auto started = std::make_unique<cbtest::StandInServer>();
    started->Echo("bench", "bench_reply");
    return started;
  }();
  return *server;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An object whose JSON text is kPayloadBytes long (same shape as the node side).
plat::sio::Json Payload(int seq) {
  plat::sio::Json payload = {{"uid", "u0123456789"}, {"seq", seq}, {"pad", ""}};
  std::size_t length = payload.dump().size();
  payload["pad"] = std::string(kPayloadBytes > length ? kPayloadBytes - length : 0, 'x');
  return payload;
}

void OurClient(benchmark::State& state) {
  const int n = RoundTrips();
  plat::sio::Manager manager(Server().Url());
  int replies = 0;
  manager.On("bench_reply", [&](const plat::sio::Json&) {
    if (++replies < n) manager.Emit("bench", Payload(replies));
  });
  manager.Open();
  auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!manager.IsOpen() && Clock::now() < deadline) {
    manager.Wait(std::chrono::milliseconds(50));
    manager.Dispatch();
  }
  if (!manager.IsOpen()) {
    state.SkipWithError("could not connect to the stand-in server");
    return;
  }
  for (auto _ : state) {
    replies = 0;
    double cpu_start = CpuSeconds();
    auto start = Clock::now();
    manager.Emit("bench", Payload(0));
    while (replies < n) {
      if (!manager.Wait(std::chrono::seconds(10))) break;
      manager.Dispatch();
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (replies < n) {
      state.SkipWithError("replies stopped coming");
      return;
    }
    state.SetIterationTime(seconds);
    state.counters["round_trips"] = n;
    state.counters["round_trips_per_s"] = n / seconds;
    state.counters["cpu_us_per_round_trip"] = (CpuSeconds() - cpu_start) * 1e6 / n;
  }
}

void NpmClient(benchmark::State& state) {
  const int n = RoundTrips();
  std::string command = "node '" + std::string(CB_STAND_IN_SERVER_DIR) + "/bench/client_bench.js' --url " +
                        Server().Url() + " --n " + std::to_string(n) + " --size " + std::to_string(kPayloadBytes);
  for (auto _ : state) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
      state.SkipWithError("cannot run node");
      return;
    }
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
    auto result = nlohmann::json::parse(output, nullptr, false);
    if (result.is_discarded() || !result.contains("seconds")) {
      state.SkipWithError(("node client failed: " + output).c_str());
      return;
    }
    state.SetIterationTime(result["seconds"].get<double>());
    state.counters["round_trips"] = n;
    state.counters["round_trips_per_s"] = result["round_trips_per_s"].get<double>();
    state.counters["cpu_us_per_round_trip"] = result["cpu_us_per_round_trip"].get<double>();
  }
}

BENCHMARK(OurClient)
    ->Name("socketio_round_trips/our_client")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(NpmClient)
    ->Name("socketio_round_trips/npm_socket.io-client")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
