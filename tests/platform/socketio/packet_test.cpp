// The pure parts of the client: packet parse/encode, backoff, addresses.
#include "platform/socketio/packet.hpp"
#include "platform/socketio/backoff.hpp"
#include "platform/socketio/payload_json.hpp"
#include "platform/socketio/uri.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include <functional>
#include <string>

namespace plat::sio::packet {
namespace packet_test {
namespace {

using Json = nlohmann::ordered_json;

// One frame and what parsing it must give. The fields after ok matter only for accepted frames,
// and an ack of -1 means that no id is expected.
struct SocketCase {
  std::string frame;  // after the Engine.IO "4"
  bool ok;
  SocketType type = SocketType::Event;
  std::string nsp = "/";
  long long ack = -1;
};

TEST(SocketPacketParse, AcceptsValidAndRefusesInvalidPackets) {
  // The order within a frame is type digit, attachment count with a dash for binary types,
  // namespace ended by a comma, ack id, then JSON. So "212[...]" is type 2 with ack id 12, and
  // "2/admin,7[...]" is type 2 in /admin with id 7.
  const SocketCase cases[] = {
      {R"(0{"sid":"abc"})", true, SocketType::Connect},
      {"0", true, SocketType::Connect},
      {"1", true, SocketType::Disconnect},
      {R"(2["asset",{"status":1}])", true, SocketType::Event},
      {R"(2["noarg"])", true, SocketType::Event},
      {R"(2/admin,["x",{}])", true, SocketType::Event, "/admin"},
      {R"(212["x",{}])", true, SocketType::Event, "/", 12},
      {R"(2/admin,7["x",{}])", true, SocketType::Event, "/admin", 7},
      {R"(3[1])", false},  // ack without id
      {R"(35[1])", true, SocketType::Ack, "/", 5},
      {R"(4{"message":"Invalid namespace"})", true, SocketType::ConnectError},
      {R"(4"refused")", true, SocketType::ConnectError},
      {R"(51-["x",{"_placeholder":true,"num":0}])", true, SocketType::BinaryEvent},
      {"", false},
      {"7", false},
      {"x", false},
      {"2", false},    // event without payload
      {"2{}", false},  // payload not an array
      {"2[]", false},  // empty array
      {"2[", false},   // broken JSON
      {R"(2["x",{}]trailing)", false},
      {"1{}", false},                                                                // disconnect with payload
      {"0[1]", false},                                                               // connect payload not an object
      {"4", false},                                                                  // connect error without payload
      {"5-[]", false},                                                               // binary without attachment count
      {"299999999999999999999[\"x\"]", false},                                       // ack id beyond 64 bits
      {std::string(1, '2') + std::string(100, '[') + std::string(100, ']'), false},  // too deep
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame.substr(0, 60));
    auto parsed = ParseSocket(c.frame);
    // The message picks its text by c.ok because it is built only on failure: an expected packet
    // that is missing means the variant holds a ParseError, while in the opposite case there is no
    // error to read.
    ASSERT_EQ(std::holds_alternative<SocketPacket>(parsed), c.ok)
        << (c.ok ? std::get<ParseError>(parsed).message : "accepted");
    if (!c.ok) continue;
    const auto& packet = std::get<SocketPacket>(parsed);
    EXPECT_EQ(packet.type, c.type);
    EXPECT_EQ(packet.nsp, c.nsp);
    // Presence is checked apart from the value, so that an absent id cannot pass for id 0.
    EXPECT_EQ(packet.ack_id.has_value(), c.ack >= 0);
    if (c.ack >= 0) {
      EXPECT_EQ(*packet.ack_id, static_cast<unsigned long long>(c.ack));
    }
  }
}

TEST(SocketPacketParse, ReadsEventNameAndFirstArgumentKeepingKeyOrder) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through floating point
  // would print a final 2. The third array element must be left out of the event.
  auto parsed = ParseSocket(R"(2["login2",{"z":1,"a":9007199254740993,"m":null},"ignored"])");
  auto event = ReadEvent(std::get<SocketPacket>(parsed));
  ASSERT_TRUE(std::holds_alternative<Event>(event));
  const auto& read = std::get<Event>(event);
  EXPECT_EQ(read.name, "login2");
  EXPECT_EQ(read.argument.dump(), R"({"z":1,"a":9007199254740993,"m":null})");  // 64-bit exact, order kept

  // An event without an argument still reads successfully, with null in the argument's place.
  auto bare = std::get<Event>(ReadEvent(std::get<SocketPacket>(ParseSocket(R"(2["bare"])"))));
  EXPECT_TRUE(bare.argument.is_null());
  // ParseSocket accepts this packet, as its payload is a non-empty array; it is ReadEvent that
  // insists on a string for the name.
  auto numeric = ReadEvent(std::get<SocketPacket>(ParseSocket(R"(2[5,{}])")));
  EXPECT_TRUE(std::holds_alternative<ParseError>(numeric));
}

TEST(EnginePacketParse, SplitsTypeAndDataAndReadsTheOpenPacket) {
  // The type is the first character alone, 0 to 6, and the rest is data that is not examined at
  // this level, which is why "4x" passes.
  const std::pair<std::string, bool> frames[] = {
      {"0{}", true}, {"1", true}, {"2", true}, {"3probe", true}, {"4x", true},
      {"5", true},   {"6", true}, {"", false}, {"7", false},     {"a2", false},
  };
  for (const auto& [frame, ok] : frames) {
    EXPECT_EQ(std::holds_alternative<EnginePacket>(ParseEngine(frame)), ok) << frame;
  }
  EXPECT_EQ(std::get<EnginePacket>(ParseEngine("3probe")).data, "probe");

  auto open = ParseOpen(R"({"sid":"s1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000})");
  ASSERT_TRUE(std::holds_alternative<OpenInfo>(open));
  EXPECT_EQ(std::get<OpenInfo>(open).sid, "s1");
  EXPECT_EQ(std::get<OpenInfo>(open).ping_interval_ms, 300);
  EXPECT_EQ(std::get<OpenInfo>(open).ping_timeout_ms, 200);
  // The sid must be a non-empty string and the interval a positive number that fits the integer
  // field: 0 and 1e300 are both refused, and so is "1" in quotes.
  const char* bad_opens[] = {
      "",
      "[]",
      R"({"pingInterval":1,"pingTimeout":1})",
      R"({"sid":"","pingInterval":1,"pingTimeout":1})",
      R"({"sid":"s","pingInterval":"1","pingTimeout":1})",
      R"({"sid":"s","pingInterval":0,"pingTimeout":1})",
      R"({"sid":"s","pingInterval":1e300,"pingTimeout":1})",
      R"({"sid":5,"pingInterval":1,"pingTimeout":1})",
  };
  for (const char* bad : bad_opens) EXPECT_TRUE(std::holds_alternative<ParseError>(ParseOpen(bad))) << bad;
}

TEST(PacketEncode, WritesFramesTheServerReads) {
  Json payload = Json::object();
  payload["uid"] = "u1";
  payload["PAGE_SIZE"] = 10;
  payload["name"] = nullptr;
  // The leading 4 is the Engine.IO message type and the 2 the Socket.IO event type. Keys come out
  // in the order they were inserted, which ordered_json preserves.
  EXPECT_EQ(EncodeEvent("battle_history", payload), R"(42["battle_history",{"uid":"u1","PAGE_SIZE":10,"name":null}])");
  EXPECT_EQ(EncodeEvent("x", Json::object(), "/admin"), R"(42/admin,["x",{}])");
  EXPECT_EQ(EncodeEvent("q\"uote", Json::object()), R"(42["q\"uote",{}])");
  // Invalid UTF-8 is replaced, not thrown.
  EXPECT_NO_THROW(EncodeEvent("x", Json{{"bad", std::string("\xff\xfe")}}));
  // These three carry no payload. Connect and disconnect are Socket.IO packets inside an Engine.IO
  // message, so they have two digits; a pong is an Engine.IO packet of its own and has one.
  EXPECT_EQ(EncodeConnect(), "40");
  EXPECT_EQ(EncodeDisconnect(), "41");
  EXPECT_EQ(EncodePong(), "3");

  // Round trip through the parser.
  auto back = std::get<Event>(ReadEvent(std::get<SocketPacket>(ParseSocket(EncodeEvent("e", payload).substr(1)))));
  // The frame lost its first character before parsing, because ParseSocket expects the text after
  // the Engine.IO "4".
  EXPECT_EQ(back.argument, payload);

  // Every kind of value is written as the library's dump() writes it (the
  // frame writer takes plain strings and integers itself).
  Json every = Json::object();
  every["s"] = "plain text";
  every["k\"ey"] = "quote \" backslash \\ tab \t nl \n ctl \x01";
  every["utf8"] = "Ã©tÃ© â¬ ð";
  // Holds bytes that can never occur in UTF-8 and, at the end, a lead byte whose continuation is
  // missing.
  every["bad"] = std::string("a\xff\xfe b\xc3");
  // The extremes of both integer kinds: INT64_MIN has no positive counterpart in 64 bits, and
  // UINT64_MAX fits only the unsigned kind.
  every["ints"] = Json::array({0, -1, 42, INT64_MIN, INT64_MAX, UINT64_MAX});
  every["floats"] = Json::array({0.5, -1.25e-7, 1e300, 3.0, -0.0});
  every["flags"] = Json::array({true, false, nullptr});
  every["nested"] = Json::array({Json::object(), Json::array(), Json{{"a", Json::array({Json{{"b", "c"}}})}}});
  // The expected text comes from a compact dump that leaves non-ASCII characters as they are and
  // replaces invalid bytes, so the frame writer has to agree with the library on all three.
  EXPECT_EQ(EncodeEvent("every", every),
            "42[\"every\"," + every.dump(-1, ' ', false, Json::error_handler_t::replace) + "]");
  // The event name follows the same rules as a payload string: the two UTF-8 bytes pass through
  // unchanged and the newline is escaped.
  EXPECT_EQ(EncodeEvent("\xc3\xa9v\n", Json::object()), "42[\"\xc3\xa9v\\n\",{}]");
}

// The one-pass payload reader gives the tree parser's tree, types included,
// and refuses what it refuses, for the same reason.
TEST(PayloadRead, GivesTheTreeParsersTreeAndRefusals) {
  std::string wide = "{";
  // Keys repeat after 30 entries, so k0 to k9 occur twice: k0 keeps its first place but ends with
  // the value 30. With "end" the object has 31 distinct keys.
  for (int i = 0; i < 40; ++i) wide += "\"k" + std::to_string(i % 30) + "\":" + std::to_string(i) + ",";
  wide += "\"end\":true}";
  const std::string texts[] = {
      R"(["x",{"z":1,"a":-2,"f":1.5,"e":1e3,"n":null,"t":true,"s":"\u00e9\n"}])",
      R"({"a":1,"b":2,"a":3})",  // a repeated key: first place, last value
      wide,                      // repeats in an object past the searched size
      R"([18446744073709551615, 9223372036854775808, -9223372036854775808, 0, -0, 0.0])",
      R"({"day":"2024-05-02","n":0,"m": -0})",  // a date's "-0" beside a real one
      R"({"day":"2024-05-02","n":0,"s":"\":-0"})",
      "[123456789012345678901234567890]",  // past 64 bits: a double
      R"("just a string")",
      "[1e400]",
      R"(["\ud800"])",
      "[1,]",
      "{\"a\":\"\xff\"}",  // not UTF-8
      "",
      std::string(64, '[') + std::string(64, ']'),
      std::string(65, '[') + std::string(65, ']'),
      std::string(64, '[') + "1" + std::string(64, ']'),
      std::string(65, '[') + "1" + std::string(65, ']'),
      std::string(65, '[') + "1,",  // too deep and malformed
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 60));
    const auto read = ReadPayload(text, 64);
    // JsonDepth gives up at one past the limit, so text that is too deep yields 65 however deep it
    // goes.
    const int depth = JsonDepth(text, 64);
    // The false argument makes the library return a discarded value for malformed text instead of
    // throwing. Text that is too deep is not given to the library at all.
    const Json expected = depth > 64 ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
    // Depth is judged before syntax, so text that is both too deep and malformed must be reported
    // as TooDeep.
    if (depth > 64) {
      ASSERT_TRUE(std::holds_alternative<PayloadFault>(read));
      EXPECT_EQ(std::get<PayloadFault>(read), PayloadFault::TooDeep);
    } else if (expected.is_discarded()) {
      ASSERT_TRUE(std::holds_alternative<PayloadFault>(read));
      EXPECT_EQ(std::get<PayloadFault>(read), PayloadFault::NotJson);
    } else {
      ASSERT_TRUE(std::holds_alternative<Json>(read));
      const Json& tree = std::get<Json>(read);
      // Comparing dumps covers values and key order together.
      EXPECT_EQ(tree.dump(), expected.dump());
      // Same kinds all the way down (the dump alone does not tell 1 from 1u).
      std::function<void(const Json&, const Json&)> sameKinds = [&](const Json& a, const Json& b) {
        // A failed ASSERT leaves only the current call of the lambda, not the test. The walk below
        // advances both iterators but checks only the end of a, so it relies on both trees having
        // the same shape.
        ASSERT_EQ(a.type(), b.type()) << a.dump();
        if (a.is_structured())
          for (auto ai = a.begin(), bi = b.begin(); ai != a.end(); ++ai, ++bi) sameKinds(*ai, *bi);
      };
      sameKinds(tree, expected);
    }
  }
}

TEST(JsonDepthScan, CountsNestingOutsideStrings) {
  EXPECT_EQ(JsonDepth("{}", 10), 1);
  // Object, array, object and the empty innermost array make 4; an empty container counts as a
  // level.
  EXPECT_EQ(JsonDepth(R"({"a":[{"b":[]}]})", 10), 4);
  // The second string contains an escaped quote, which must not end it, or the brackets after it
  // would be counted.
  EXPECT_EQ(JsonDepth(R"(["[[[[", "\"[[["])", 10), 1);
  // The scan stops as soon as the limit is passed, returning 65 rather than 1000.
  EXPECT_EQ(JsonDepth(std::string(1000, '['), 64), 65);
}

}  // namespace
}  // namespace packet_test
}  // namespace plat::sio::packet

namespace plat::sio {
namespace {

TEST(Backoff, GrowsJittersAndCaps) {
  using std::chrono::milliseconds;
  // One call with a base of 1000 ms and a cap of 5000 ms. The random number is passed in, so the
  // expected delay is exact.
  struct Row {
    int attempt;
    double factor;
    double random;
    long long expected;
  };
  // The base doubles with each attempt, and the deviation is random * factor * delay. The parity
  // of floor(random * 10) picks its sign: odd adds, even subtracts. Attempt 3 would be 8000 and is
  // capped. With the factor clamped to 1, random 0.99 gives 9, which is odd, so the result is 1000
  // + 990.
  const Row rows[] = {
      {0, 0.0, 0.7, 1000},     {1, 0.0, 0.7, 2000}, {2, 0.0, 0.0, 4000}, {3, 0.0, 0.0, 5000},  // capped
      {0, 0.5, 0.0, 1000},                                                                     // no deviation at 0
      {0, 0.5, 0.5, 1250},      // floor(5) odd: plus 0.5*0.5*1000
      {0, 0.5, 0.2, 900},       // floor(2) even: minus 0.2*0.5*1000
      {0, 0.5, 0.15, 1075},     // floor(1.5) odd: plus
      {1000, 0.5, 0.99, 5000},  // huge attempt: still the cap
      {0, 7.0, 0.99, 1990},     // factor clamped to 1
  };
  for (const auto& row : rows) {
    EXPECT_EQ(BackoffDelay(row.attempt, milliseconds(1000), milliseconds(5000), row.factor, row.random).count(),
              row.expected)
        << "attempt " << row.attempt << " random " << row.random;
  }
}

TEST(ServerAddress, ParsesSchemesHostsPortsAndPaths) {
  // The fields after ok are compared only when the address is accepted; their defaults are the
  // path and query of a bare address.
  struct Row {
    const char* uri;
    bool ok;
    bool tls = false;
    const char* host = "";
    int port = 0;
    const char* path = "/";
    const char* query = "";
  };
  // Without a port, http and ws take 80, https and wss 443. The scheme is matched without regard
  // to case, while the host keeps its case. An IPv6 host loses its brackets, and the fragment is
  // dropped even when it contains a question mark.
  const Row rows[] = {
      {"http://127.0.0.1:3000", true, false, "127.0.0.1", 3000},
      {"https://game.example/path/", true, true, "game.example", 443, "/path/"},
      {"wss://h:8443/socket.io/?a=1#frag", true, true, "h", 8443, "/socket.io/", "a=1"},
      {"ws://[::1]:81/", true, false, "::1", 81},
      {"HTTP://H", true, false, "H", 80},
      {"ftp://h", false},
      {"h:80", false},
      {"http://", false},
      {"http://h:0", false},
      {"http://h:70000", false},
      {"http://h:12x", false},
      {"http://user@h", false},
      {"http://[::1", false},
      // Read by the web layer's parser: stricter than a plain split where the
      // address is plainly invalid, and with the path normalised.
      {"ws://h:1:2", false},
      {"ws://::1", false},
      {"ws://[zz]", false},
      {"ws://h /", false},
      {"ws://h/a b", false},
      {"ws://h/?a=1\r\nX-Injected: 1", false},
      {"ws://h/a/../b/./c", true, false, "h", 80, "/b/c"},
      {"ws://h/caf\xC3\xA9", true, false, "h", 80, "/caf%C3%A9"},
      {"ws://h/p#x?y", true, false, "h", 80, "/p"},
  };
  for (const auto& row : rows) {
    auto endpoint = ParseUri(row.uri);
    // Stops the test on a mismatch, since the checks below dereference the endpoint.
    ASSERT_EQ(endpoint.has_value(), row.ok) << row.uri;
    if (!row.ok) continue;
    EXPECT_EQ(endpoint->tls, row.tls) << row.uri;
    EXPECT_EQ(endpoint->host, row.host) << row.uri;
    EXPECT_EQ(endpoint->port, row.port) << row.uri;
    EXPECT_EQ(endpoint->path, row.path) << row.uri;
    EXPECT_EQ(endpoint->query, row.query) << row.uri;
  }
  // The protocol's own parameters come first, then the query of the address, then the caller's
  // pairs. Values of those pairs are percent-encoded; a raw & in "x y&z" would otherwise start
  // another parameter.
  EXPECT_EQ(EngineTarget("/socket.io/", "a=1", {{"session", "x y&z"}}),
            "/socket.io/?EIO=4&transport=websocket&a=1&session=x%20y%26z");
}

}  // namespace
}  // namespace plat::sio
