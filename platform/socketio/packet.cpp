/*
 * Turns WebSocket text frames into typed packets and typed values back into frames. A received
 * frame passes through ParseEngine, which takes off the Engine.IO digit; its data then goes to
 * ParseOpen for an open packet or to ParseSocket for a message, and ReadEvent takes the name and
 * argument from a parsed event. The parsers test the type of a JSON value before they read it,
 * because the library's typed accessors throw on a mismatch, and they report failure as a
 * ParseError. The encoders put the Engine.IO and Socket.IO digits in front themselves, and
 * EncodeEvent streams its JSON through FrameJsonWriter.
 */
#include "platform/socketio/packet.hpp"

#include "platform/socketio/payload_json.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace plat::sio::packet {
namespace {

using OrderedJson = nlohmann::ordered_json;
// The library's default handler throws on invalid UTF-8; this one writes the replacement character
// instead.
constexpr auto kReplace = nlohmann::ordered_json::error_handler_t::replace;

// The result converts to any Parsed<T>, so a parser can return it whatever its own packet type is.
ParseError Fail(std::string message) { return ParseError{std::move(message)}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to 19 digits (fits in 64 bits); false when there are more.
bool ReadNumber(std::string_view text, std::size_t& pos, std::uint64_t& value) {
  // With no digit at pos this succeeds with value 0 and leaves pos where it was, so a caller that
  // needs a digit has to look for it first.
  value = 0;
  std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) {
    // The largest 19-digit number, 9999999999999999999, is below 2^64 (about 1.8e19), so the
    // multiplication below cannot wrap.
    if (pos - start >= 19) return false;
    value = value * 10 + static_cast<std::uint64_t>(text[pos] - '0');
    ++pos;
  }
  return true;
}

std::optional<std::int64_t> ReadDuration(const OrderedJson& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return std::nullopt;
  double value = it->get<double>();
  // Up to a day; anything else is not a sane heartbeat.
  if (!(value > 0.0) || value > 86'400'000.0) return std::nullopt;
  // The fraction is cut off: 25000.7 becomes 25000.
  return static_cast<std::int64_t>(value);
}

// Writes JSON straight into a frame, as the library's dump() writes it
// (compact, UTF-8 kept, invalid UTF-8 replaced). Plain ASCII strings and
// integers, the bulk of an emit, are appended whole; whatever else a value
// holds goes through the library's own writer.
class FrameJsonWriter {
 public:
  // Keeps a reference: the string must outlive the writer, and everything is appended after what
  // it already holds.
  explicit FrameJsonWriter(std::string& out) : out_(out) {}

  void Value(const OrderedJson& value) {
    switch (value.type()) {
      case OrderedJson::value_t::object: {
        out_.push_back('{');
        bool first = true;
        // An ordered_json object iterates in insertion order, so members reach the frame in the
        // order they were added.
        for (const auto& [key, item] : value.get_ref<const OrderedJson::object_t&>()) {
          // The exchange yields true once, for the first member, so commas stand only between
          // members.
          if (!std::exchange(first, false)) out_.push_back(',');
          String(key);
          out_.push_back(':');
          Value(item);
        }
        out_.push_back('}');
        return;
      }
      case OrderedJson::value_t::array: {
        out_.push_back('[');
        bool first = true;
        for (const auto& item : value.get_ref<const OrderedJson::array_t&>()) {
          if (!std::exchange(first, false)) out_.push_back(',');
          Value(item);
        }
        out_.push_back(']');
        return;
      }
      case OrderedJson::value_t::string: return String(value.get_ref<const std::string&>());
      case OrderedJson::value_t::boolean: out_.append(value.get<bool>() ? "true" : "false"); return;
      case OrderedJson::value_t::null: out_.append("null"); return;
      case OrderedJson::value_t::number_integer: return Integer(value.get<std::int64_t>());
      case OrderedJson::value_t::number_unsigned: return Integer(value.get<std::uint64_t>());
      // The arguments ask for no pretty printing, no ASCII escaping and no indent, which keeps
      // this output in the same form as the hand-written parts.
      default: Library().dump(value, false, false, 0); return;  // floats and the rest
    }
  }

  void String(std::string_view text) {
    // Control characters, quotes and backslashes need escaping, and bytes from 0x80 up need a
    // UTF-8 check; one such character sends the whole string to the library.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
      return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) return Library().dump(OrderedJson(std::string(text)), false, false, 0);
    out_.push_back('"');
    out_.append(text);
    out_.push_back('"');
  }

 private:
  template <typename Number>
  void Integer(Number number) {
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so to_chars
    // always has room and its error needs no check.
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    out_.append(digits, end);
  }

  nlohmann::detail::serializer<OrderedJson>& Library() {
    // Built on first use, so a frame of plain strings and integers does not pay for it. It appends
    // to the same string, which keeps its output in sequence with the direct writes.
    if (!library_) library_.emplace(nlohmann::detail::output_adapter<char>(out_), ' ', kReplace);
    return *library_;
  }

  std::string& out_;
  std::optional<nlohmann::detail::serializer<OrderedJson>> library_;
};

}  // namespace

// Scans without validating or matching bracket kinds: {"a":[1]} gives 2, and a lone string "[["
// gives 0.
int JsonDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets after it stay uncounted.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    switch (c) {
      case '"': in_string = true; break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          if (deepest > limit) return limit + 1;
        }
        break;
      case ']':
      case '}':
        // Surplus closers stop at zero; otherwise "]][[" would end at depth 0 instead of 2, and
        // leading closers could hide real nesting from the limit.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

Parsed<EnginePacket> ParseEngine(std::string_view frame) {
  if (frame.empty()) return Fail("empty frame");
  char type = frame.front();
  if (type < '0' || type > '6') return Fail("unknown Engine.IO packet type");
  // The enumerators are the digit characters themselves, so the checked character casts directly;
  // SocketType holds plain numbers and needs '0' subtracted.
  return EnginePacket{static_cast<EngineType>(type), frame.substr(1)};
}

Parsed<OpenInfo> ParseOpen(std::string_view data) {
  if (JsonDepth(data, 8) > 8) return Fail("open packet nested too deeply");
  // The last argument turns exceptions off: malformed text gives a discarded value.
  auto json = OrderedJson::parse(data, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return Fail("open packet is not a JSON object");
  OpenInfo info;
  auto sid = json.find("sid");
  if (sid == json.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) {
    return Fail("open packet without sid");
  }
  info.sid = sid->get<std::string>();
  auto interval = ReadDuration(json, "pingInterval");
  auto timeout = ReadDuration(json, "pingTimeout");
  if (!interval || !timeout) return Fail("open packet without valid pingInterval/pingTimeout");
  info.ping_interval_ms = *interval;
  info.ping_timeout_ms = *timeout;
  auto max_payload = json.find("maxPayload");
  // Optional, unlike the fields above: when it is missing or not an integer, the default in
  // OpenInfo stands.
  if (max_payload != json.end() && max_payload->is_number_integer()) {
    info.max_payload = max_payload->get<std::int64_t>();
  }
  return info;
}

// Reads the parts in their fixed order, with pos moving past each. In 51-/game,7["hit"] the type
// is 5, the count ends at pos 3, the namespace /game at 9 and the ack id 7 at 10, where the
// payload starts.
Parsed<SocketPacket> ParseSocket(std::string_view data, const ParseLimits& limits) {
  if (data.empty()) return Fail("empty Socket.IO packet");
  if (data[0] < '0' || data[0] > '6') return Fail("unknown Socket.IO packet type");
  SocketPacket packet;
  packet.type = static_cast<SocketType>(data[0] - '0');
  std::size_t pos = 1;

  // Only binary packets carry a count before '-'. It is checked and stepped over, not kept in the
  // packet.
  if (packet.type == SocketType::BinaryEvent || packet.type == SocketType::BinaryAck) {
    std::uint64_t attachments = 0;
    if (!ReadNumber(data, pos, attachments) || pos >= data.size() || data[pos] != '-') {
      return Fail("bad attachment count");
    }
    ++pos;
  }
  if (pos < data.size() && data[pos] == '/') {
    std::size_t comma = data.find(',', pos);
    // Without a comma the namespace runs to the end, as in 1/game, and nothing is left for an id
    // or payload.
    if (comma == std::string_view::npos) {
      packet.nsp = std::string(data.substr(pos));
      pos = data.size();
    } else {
      packet.nsp = std::string(data.substr(pos, comma - pos));
      pos = comma + 1;
    }
  }
  // A digit here is taken as the ack id, so 212["a"] is an event with id 12.
  if (pos < data.size() && IsDigit(data[pos])) {
    std::uint64_t id = 0;
    if (!ReadNumber(data, pos, id)) return Fail("ack id too long");
    packet.ack_id = id;
  }

  std::string_view payload = data.substr(pos);
  // Discarded marks an absent payload; a default-constructed value would be null, which a payload
  // of null also gives.
  packet.data = OrderedJson(OrderedJson::value_t::discarded);
  if (!payload.empty()) {
    auto read = ReadPayload(payload, limits.max_json_depth);
    if (const PayloadFault* fault = std::get_if<PayloadFault>(&read))
      return Fail(*fault == PayloadFault::TooDeep ? "payload nested too deeply" : "payload is not valid JSON");
    packet.data = std::move(std::get<OrderedJson>(read));
  }
  bool has_data = !packet.data.is_discarded();

  switch (packet.type) {
    case SocketType::Connect:
      if (has_data && !packet.data.is_object()) return Fail("connect payload is not an object");
      break;
    case SocketType::Disconnect:
      if (has_data) return Fail("disconnect packet with a payload");
      break;
    case SocketType::ConnectError:
      if (!has_data || !(packet.data.is_object() || packet.data.is_string())) {
        return Fail("connect error without object or string payload");
      }
      break;
    case SocketType::Event:
    case SocketType::BinaryEvent:
      if (!has_data || !packet.data.is_array() || packet.data.empty()) {
        return Fail("event payload is not a non-empty array");
      }
      break;
    case SocketType::Ack:
    case SocketType::BinaryAck:
      // An ack has to name the emit it answers, while an event may come without an id. An empty
      // array is accepted here: 37[] is a valid ack.
      if (!packet.ack_id) return Fail("ack without id");
      if (!has_data || !packet.data.is_array()) return Fail("ack payload is not an array");
      break;
  }
  return packet;
}

namespace {

// Why a packet is no event, or nothing when it is one.
std::optional<ParseError> NotAnEvent(const SocketPacket& packet) {
  // Binary events stop here, although ParseSocket accepts them. The array checks come before
  // front(), which must not be called on an empty array.
  if (packet.type != SocketType::Event) return ParseError{"not an event packet"};
  if (!packet.data.is_array() || packet.data.empty()) return ParseError{"event payload is not a non-empty array"};
  if (!packet.data.front().is_string()) return ParseError{"event name is not a string"};
  return std::nullopt;
}

}  // namespace

Parsed<Event> ReadEvent(const SocketPacket& packet) {
  if (auto error = NotAnEvent(packet)) return *error;
  Event event;
  event.name = packet.data.front().get<std::string>();
  // Elements after the second are ignored: ["hit",1,2] gives the argument 1.
  event.argument = packet.data.size() > 1 ? packet.data[1] : OrderedJson();
  return event;
}

Parsed<Event> ReadEvent(SocketPacket&& packet) {
  if (auto error = NotAnEvent(packet)) return *error;
  Event event;
  // Moving starts only after the checks, so a rejected packet is left intact; an accepted one
  // keeps its array with moved-from elements.
  event.name = std::move(packet.data.front().get_ref<std::string&>());
  if (packet.data.size() > 1) event.argument = std::move(packet.data[1]);
  return event;
}

std::string EncodePong() { return "3"; }
std::string EncodePing() { return "2"; }

std::string EncodeConnect(std::string_view nsp) {
  std::string frame = "40";
  // "/" is left out because a parser assumes it when no namespace is given; any other is closed by
  // a comma, as in 40/game,.
  if (nsp != "/") frame.append(nsp).push_back(',');
  return frame;
}

std::string EncodeDisconnect(std::string_view nsp) {
  std::string frame = "41";
  if (nsp != "/") frame.append(nsp).push_back(',');
  return frame;
}

// Written straight into the frame: no tree is built for the name and no
// text of the payload is made apart from the frame.
std::string EncodeEvent(std::string_view name, const OrderedJson& argument, std::string_view nsp) {
  std::string frame;
  // The 8 covers 42, the namespace comma, the brackets, the name's quotes and the separating
  // comma; 256 is room for the argument, and a longer one just makes the string grow.
  frame.reserve(8 + nsp.size() + name.size() + 256);
  frame = "42";
  if (nsp != "/") frame.append(nsp).push_back(',');
  frame.push_back('[');
  FrameJsonWriter writer(frame);
  writer.String(name);
  frame.push_back(',');
  // The argument is written even when null: the name hit gives 42["hit",null], and with 5 it gives
  // 42["hit",5].
  writer.Value(argument);
  frame.push_back(']');
  return frame;
}

}  // namespace plat::sio::packet
