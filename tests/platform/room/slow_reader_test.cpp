// A room member that keeps sending but never reads: the server drops it once
// what it owes that member passes the bound (or one write stalls past the
// time limit), says why, and the rest of the room keeps every relay. The
// server's memory stays near the bound and returns once the clients leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/room/websocket.hpp"
#include "tests/platform/room/child_process.hpp"
#include "tests/platform/room/socket_clients.hpp"

namespace slow_reader_test {

using namespace room_test;

namespace {

constexpr int kReaders = 2;

struct FloodResult {
  bool stalledDropped = false;
  bool everyRelay = false;
};

// Two readers and a stalled member in one room; each reader sends `messages`
// states of `fillerBytes` while the stalled member keeps sending its own.
FloodResult FloodPastAStalledMember(std::vector<RawClient>& readers, int port, int messages, std::size_t fillerBytes) {
  FloodResult result;
  for (int i = 0; i < kReaders; ++i) {
    RawClient& c = readers.emplace_back();
    c.room = "slow";
    c.link = ConnectWebSocket("127.0.0.1", port);
    c.link->SendAll({HelloMessage("reader" + std::to_string(i)), EnterMessage(c.room, kReaders + 1)});
  }
  if (!PollUntil(readers,
                 [&] { return std::all_of(readers.begin(), readers.end(), [](auto& c) { return c.joined; }); }))
    return result;
  StalledMember stalled(port);
  EXPECT_TRUE(stalled.upgraded()) << "the server refused the raw WebSocket upgrade";
  stalled.Send({HelloMessage("stalled"), EnterMessage("slow", kReaders + 1)});
  // The stalled member is the actor both readers saw enter that is neither of
  // them (the reader that joined first also saw the other reader enter).
  auto isReader = [&](int a) {
    return std::any_of(readers.begin(), readers.end(), [a](auto& c) { return c.actor == a; });
  };
  int stalledActor = 0;
  if (!PollUntil(readers, [&] {
        for (int a : readers[0].entered)
          if (!isReader(a) && readers[1].Saw(readers[1].entered, a)) return (stalledActor = a) != 0;
        return false;
      }))
    return result;

  // The readers keep up: each round of sends is relayed before the next one
  // starts, while what the stalled member is owed keeps growing.
  Bytes filler(fillerBytes, 0x5a);
  auto relayedUpTo = [&](std::size_t count) {
    return [&readers, count] {
      return std::all_of(readers.begin(), readers.end(), [&](const RawClient& c) {
        for (const auto& other : readers) {
          if (other.actor == c.actor) continue;
          auto got = c.relayed.find(other.actor);
          if (got == c.relayed.end() || got->second.size() < count) return false;
        }
        return true;
      });
    };
  };
  constexpr int kRound = 16;
  for (int n = 0; n < messages; ++n) {
    for (auto& c : readers) c.link->Send(Encode(Op::State, {n, filler}));
    stalled.Send({Encode(Op::State, {n, Bytes{'s'}})});  // fails quietly once it is dropped
    if ((n + 1) % kRound == 0 && !PollUntil(readers, relayedUpTo(static_cast<std::size_t>(n + 1)))) return result;
  }
  result.everyRelay = PollUntil(readers, relayedUpTo(static_cast<std::size_t>(messages)));
  result.stalledDropped = PollUntil(readers, [&] {
    return std::all_of(readers.begin(), readers.end(), [&](auto& c) { return c.Saw(c.left, stalledActor); });
  });
  std::vector<int> all(static_cast<std::size_t>(messages));
  for (int n = 0; n < messages; ++n) all[static_cast<std::size_t>(n)] = n;
  for (const auto& c : readers) {
    for (const auto& other : readers) {
      if (other.actor == c.actor || !c.relayed.count(other.actor)) continue;
      EXPECT_EQ(c.relayed.at(other.actor), all) << "in order, none lost";
    }
  }
  return result;
}

// GCC names a sanitizer build with a macro of its own, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

}  // namespace

TEST(RoomSlowReader, AStalledMemberIsDroppedPastItsBoundAndTheServerMemoryReturns) {
  // A sanitized server keeps freed memory in quarantine and runs several times
  // slower, so its resident size and its pace are not the figures bounded here;
  // the in-process test below checks the drop under the sanitizers.
  if (kSanitized) GTEST_SKIP() << "resident-size bounds are checked in the plain build";
  Child server =
      Child::Spawn({CB_ROOMSERVER_PATH, "--port", "0", "--max-messages-per-second", "1000000"}, true, {}, true);
  ASSERT_GT(server.pid, 0);
  std::string line = server.ReadLine(10000);
  ASSERT_EQ(line.rfind("LISTENING ", 0), 0u) << line;
  int port = std::atoi(line.c_str() + 10);
  long startKb = server.StatusKb("VmRSS");

  // 2 x 1500 relays of 32 KB owed to the stalled member: about 100 MB.
  std::vector<RawClient> readers;
  FloodResult flood = FloodPastAStalledMember(readers, port, 1500, 32 * 1024);
  EXPECT_TRUE(flood.stalledDropped) << "the stalled member was never dropped";
  EXPECT_TRUE(flood.everyRelay) << "the readers lost relays";
  long peakKb = server.StatusKb("VmHWM");

  for (auto& c : readers) c.link->Close();
  readers.clear();
  long afterKb = server.StatusKb("VmRSS");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (afterKb - startKb > 16 * 1024 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    afterKb = server.StatusKb("VmRSS");
  }
  std::cout << "room server resident size: start " << startKb / 1024 << " MB, peak " << peakKb / 1024
            << " MB, after the clients left " << afterKb / 1024 << " MB\n";
  EXPECT_LT(peakKb - startKb, 64 * 1024) << "the server grew past its bound";
  EXPECT_LT(afterKb - startKb, 16 * 1024) << "the server kept its memory after the clients left";

  kill(server.pid, SIGTERM);  // its log is complete once it has ended
  server.Wait(5000);
  std::string log, next;
  while (!(next = server.ReadLine(1000)).empty()) log += next + "\n";
  EXPECT_NE(log.find("dropped"), std::string::npos) << "the server gave no reason for the drop:\n" << log;
}

TEST(RoomSlowReader, AWriteThatStallsPastItsTimeLimitDropsTheMemberBeforeItsBoundIsReached) {
  ServerConfig config;
  config.maxMessagesPerSecond = 1000000;
  config.maxQueuedBytes = std::size_t{1} << 30;
  config.writeTimeoutMs = 300;
  std::string error;
  auto server = WebSocketServer::Start("127.0.0.1", 0, config, &error, 2);
  ASSERT_TRUE(server) << error;
  std::vector<RawClient> readers;
  FloodResult flood = FloodPastAStalledMember(readers, server->port(), 1500, 32 * 1024);
  EXPECT_TRUE(flood.stalledDropped) << "the stalled write never timed out";
  EXPECT_TRUE(flood.everyRelay) << "the readers lost relays";
  // What the dropped member was owed is counted as freed, never lost unseen:
  // once the server is idle every message it sent is written or freed.
  auto accounted = [](const ServerCounters& c) {
    return c.messagesOut == c.messagesWritten + c.toEndedLinks + c.freedUnsent;
  };
  ServerCounters counters = server->counters();
  for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       !accounted(counters) && std::chrono::steady_clock::now() < deadline; counters = server->counters())
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(accounted(counters)) << FormatCounters(counters);
  EXPECT_EQ(counters.linksDropped, 1u) << FormatCounters(counters);
  EXPECT_GT(counters.freedUnsent + counters.toEndedLinks, 0u) << FormatCounters(counters);
}

}  // namespace slow_reader_test
