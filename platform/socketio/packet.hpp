#pragma once
// Engine.IO 4 / Socket.IO 5 packets as text frames: pure parse and encode
// functions, no I/O. Parsers never throw; a frame that is not a valid packet
// gives an error text instead.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plat::sio::packet {

// Engine.IO packet types, written as one digit at the start of a frame.
enum class EngineType : char {
  Open = '0',
  Close = '1',
  Ping = '2',
  Pong = '3',
  Message = '4',
  Upgrade = '5',
  Noop = '6',
};

struct EnginePacket {
  EngineType type;
  std::string_view data;  // the rest of the frame, a view into it
};

struct OpenInfo {
  std::string sid;
  std::int64_t ping_interval_ms = 25000;
  std::int64_t ping_timeout_ms = 20000;
  std::int64_t max_payload = 1000000;
};

// Socket.IO packet types, the first digit of an Engine.IO message.
enum class SocketType : int {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6,
};

struct SocketPacket {
  SocketType type = SocketType::Event;
  std::string nsp = "/";
  std::optional<std::uint64_t> ack_id;
  nlohmann::ordered_json data;  // discarded (is_discarded) when absent
};

struct ParseError {
  std::string message;
};

template <typename T>
using Parsed = std::variant<T, ParseError>;

struct ParseLimits {
  int max_json_depth = 64;
};

Parsed<EnginePacket> ParseEngine(std::string_view frame);
// The JSON of an open packet ("0{...}" without the '0').
Parsed<OpenInfo> ParseOpen(std::string_view data);
// The Socket.IO packet inside an Engine.IO message ("4" already removed).
Parsed<SocketPacket> ParseSocket(std::string_view data, const ParseLimits& limits = {});

// An event's name and first argument, checked: the payload is a non-empty
// array whose first element is a string.
struct Event {
  std::string name;
  nlohmann::ordered_json argument;  // null when the event has no argument
};
Parsed<Event> ReadEvent(const SocketPacket& packet);
// The same, taking the argument out of the packet rather than copying it.
Parsed<Event> ReadEvent(SocketPacket&& packet);

// Deepest nesting of arrays and objects in a JSON text (strings skipped).
// Stops counting past `limit` and returns limit + 1.
int JsonDepth(std::string_view text, int limit);

// Whole frames, ready for the WebSocket.
std::string EncodePong();
std::string EncodePing();
std::string EncodeConnect(std::string_view nsp = "/");
std::string EncodeDisconnect(std::string_view nsp = "/");
std::string EncodeEvent(std::string_view name, const nlohmann::ordered_json& argument, std::string_view nsp = "/");

}  // namespace plat::sio::packet
