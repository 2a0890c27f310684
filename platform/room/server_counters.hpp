#pragma once
// What a room server did since it started, stage by stage, so that a message
// can be followed from the socket it came from to the socket it went to. Once
// the server is idle, every message the core sent is written, or was for a
// connection that had ended, or was freed with a link that ended or was
// dropped: messagesOut == messagesWritten + toEndedLinks + freedUnsent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::room {

struct ServerCounters {
  std::uint64_t framesRead = 0;       // frames read from connections
  std::uint64_t messagesIn = 0;       // messages the core took
  std::uint64_t refused = 0;          // messages and frames the core refused, each logged
  std::uint64_t relays = 0;           // state relays the core sent (one per recipient)
  std::uint64_t messagesOut = 0;      // messages the core sent, relays included
  std::uint64_t toEndedLinks = 0;     // sent to a connection that had ended by then
  std::uint64_t messagesWritten = 0;  // in frames the sockets took
  std::uint64_t writes = 0;           // frames the sockets took
  std::uint64_t freedUnsent = 0;      // freed with a link that ended or was dropped
  std::uint64_t linksDropped = 0;     // dropped for owing too much or a stalled write, each logged
};

// "name=value" pairs separated by spaces, every counter in its order above.
std::string FormatCounters(const ServerCounters& counters);
// Reads what FormatCounters wrote (unknown names are skipped); nullopt when a
// known name has no number or a counter is missing.
std::optional<ServerCounters> ParseCounters(std::string_view text);

}  // namespace plat::room
