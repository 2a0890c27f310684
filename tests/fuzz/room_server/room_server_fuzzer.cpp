// libFuzzer target of the room server's input path: what clients send, on up
// to three connections, through the server core. A record's lane picks the
// connection (low two bits, 3 reopens the first one after closing it) and,
// with its top bit, hands the bytes over as a frame of several messages (the
// WebSocket link) rather than as one message (the in-process link); the
// lane's middle bits move the clock. Every message the server sends back must
// decode: a well-formed reply to any input.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/room/protocol.hpp"
#include "platform/room/server_core.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/room_records.hpp"

namespace {

using namespace plat::room;

void CheckSent(std::span<const std::uint8_t> message) {
  std::string error;
  if (!Decode(message, &error)) {
    // A reply the clients would drop: the server wrote a malformed message.
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ServerHooks hooks;
  hooks.send = [](ConnectionId, std::span<const std::uint8_t> message) { CheckSent(message); };
  hooks.close = [](ConnectionId) {};
  hooks.log = [](std::string_view) {};
  ServerCore core(ServerConfig{}, hooks);
  std::int64_t now = 1000;
  std::array<ConnectionId, 3> connections{core.Open(now), core.Open(now), core.Open(now)};
  for (const auto& record : fuzz::room::SplitRecords({data, size})) {
    now += (record.lane >> 2) & 0x1f;
    std::size_t lane = record.lane & 3;
    if (lane == 3) {
      core.Closed(connections[0], now);
      connections[0] = core.Open(now);
      lane = 0;
    }
    if (record.lane & fuzz::room::kPackedLane) {
      core.ReceiveFrame(connections[lane], record.bytes, now);
    } else {
      core.Receive(connections[lane], record.bytes, now);
    }
    core.Tick(now);
  }
  core.Tick(now + 60000);
  for (ConnectionId id : connections) core.Closed(id, now + 60000);
  return 0;
}
