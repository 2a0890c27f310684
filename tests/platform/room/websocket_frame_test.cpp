// The server's WebSocket framing: what a client sends, taken apart however
// the bytes were split across reads, and the headers of what it is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/room/websocket_frame.hpp"

namespace websocket_frame_test {

using namespace plat::room;
using namespace plat::room::ws;
using Kind = ClientFrameReader::Event::Kind;

// One client frame: FIN and opcode, the length in its shortest form, a mask key and the masked payload.
Bytes ClientFrame(std::uint8_t first, const Bytes& payload, bool masked = true) {
  // The first byte is passed in whole so that a test can build illegal frames too: 0x82 is a final
  // binary frame, 0x02 the same without FIN, 0xc2 one with a reserved bit set.
  Bytes out{first};
  std::uint8_t maskBit = masked ? 0x80 : 0;
  // Lengths up to 125 fit in the second byte; 126 and 127 there announce a 16-bit or 64-bit
  // big-endian length. A payload of 300 gives 126, 0x01, 0x2c after the mask bit is added to the
  // 126.
  if (payload.size() < 126) {
    out.push_back(static_cast<std::uint8_t>(maskBit | payload.size()));
  } else if (payload.size() <= 0xffff) {
    out.push_back(maskBit | 126);
    out.push_back(static_cast<std::uint8_t>(payload.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(payload.size()));
  } else {
    out.push_back(maskBit | 127);
    // Eight bytes, highest first: 70000 is 0x11170 and is written as 0, 0, 0, 0, 0, 0x01, 0x11,
    // 0x70.
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
  }
  // A fixed key keeps the frames the same on each run. Its four bytes repeat over the payload
  // through i & 3.
  const std::uint8_t key[4] = {0x37, 0xfa, 0x21, 0x3d};
  if (masked) out.insert(out.end(), key, key + 4);
  for (std::size_t i = 0; i < payload.size(); ++i)
    out.push_back(masked ? static_cast<std::uint8_t>(payload[i] ^ key[i & 3]) : payload[i]);
  return out;
}

// Neighbouring bytes differ by 7 modulo 256, so the pattern repeats only after 256 bytes and a
// lost or shifted byte shows in a comparison. Seed 1 gives 1, 8, 15 and so on.
Bytes Filled(std::size_t n, std::uint8_t seed) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 7);
  return b;
}
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes Join(std::vector<Bytes> parts) {
  Bytes out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// An event copied out of the reader, so it can be compared after the reader has taken more input.
// The code stays 0 for kinds that carry none.
struct Seen {
  Kind kind;
  Bytes payload;
  std::uint16_t code = 0;
  bool operator==(const Seen&) const = default;
};

// Feeds the stream in reads of `chunk` bytes (0: all at once) and records every event.
std::vector<Seen> Read(const Bytes& stream, std::size_t chunk, std::size_t maxMessage = 1 << 20) {
  ClientFrameReader reader(maxMessage);
  std::vector<Seen> seen;
  std::size_t at = 0;
  while (at < stream.size()) {
    // The last read is cut to what is left: 10 bytes in chunks of 3 arrive as 3, 3, 3 and 1.
    std::size_t n = chunk == 0 ? stream.size() - at : std::min(chunk, stream.size() - at);
    // The reader lends its own buffer, which may be larger than asked for; Commit then tells it
    // how many bytes were really written.
    auto space = reader.Space(n);
    EXPECT_GE(space.size(), n);
    std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), n, space.begin());
    reader.Commit(n);
    at += n;
    // One read can complete several frames or none, so events are drained until Next has no more
    // before further bytes are added.
    while (auto e = reader.Next()) {
      Seen s{e->kind, Bytes(e->payload.begin(), e->payload.end()), e->code};
      // An error is judged by its kind and code alone, so whatever payload comes with it is
      // dropped.
      if (e->kind == Kind::Error) s.payload.clear();
      seen.push_back(std::move(s));
    }
  }
  return seen;
}

TEST(RoomWebSocketFrames, MessagesAndControlFramesComeWholeHoweverTheReadsSplitThem) {
  // 300 and 70000 fall in the ranges that need the 16-bit and the 64-bit length field.
  const Bytes big16 = Filled(300, 1), big64 = Filled(70000, 2);
  struct Case {
    const char* name;
    Bytes stream;
    std::vector<Seen> expected;
  };
  // Text (0x81) and binary (0x82) frames both come out as Message. A ping between fragments is
  // reported at once, ahead of the message it interrupts. Close keeps its raw payload as well as
  // the decoded code: 0x03, 0xe9 is 1001.
  const std::vector<Case> cases = {
      {"a short message", ClientFrame(0x82, Text("hello")), {{Kind::Message, Text("hello")}}},
      {"an empty message", ClientFrame(0x82, {}), {{Kind::Message, {}}}},
      {"16- and 64-bit lengths",
       Join({ClientFrame(0x82, big16), ClientFrame(0x81, big64)}),
       {{Kind::Message, big16}, {Kind::Message, big64}}},
      {"fragments joined, a ping between them",
       Join({ClientFrame(0x02, Text("ab")), ClientFrame(0x89, Text("p")), ClientFrame(0x00, Text("cd")),
             ClientFrame(0x80, Text("ef")), ClientFrame(0x82, Text("next"))}),
       {{Kind::Ping, Text("p")}, {Kind::Message, Text("abcdef")}, {Kind::Message, Text("next")}}},
      {"a pong, then closes with and without a code",
       Join({ClientFrame(0x8a, Text("x")), ClientFrame(0x88, Bytes{0x03, 0xe9}), ClientFrame(0x88, {})}),
       {{Kind::Pong, Text("x")}, {Kind::Close, Bytes{0x03, 0xe9}, 1001}, {Kind::Close, {}, kCloseNoCode}}},
  };
  // Reads of one byte split each header at every position, while reads of 1000 cut the 70000-byte
  // payload many times.
  for (const auto& c : cases)
    for (std::size_t chunk : {0u, 1u, 3u, 7u, 1000u})
      EXPECT_EQ(Read(c.stream, chunk), c.expected) << c.name << ", reads of " << chunk;
}

TEST(RoomWebSocketFrames, AFrameAgainstTheRulesEndsTheStreamWithItsCloseCode) {
  // A valid frame placed behind each bad one; if the reader carried on after the error, it would
  // show up as a second event.
  const Bytes after = ClientFrame(0x82, Text("never seen"));
  struct Case {
    const char* name;
    Bytes stream;
    std::uint16_t code;
  };
  // The reader's limit is 100 here, so 101 bytes, or fragments of 60 and 41, exceed it by one. The
  // ping of 126 bytes is over that limit as well, yet must report a protocol error: the control
  // frame rule comes before the size rule.
  const std::vector<Case> cases = {
      {"unmasked", ClientFrame(0x82, Text("hi"), false), kCloseProtocolError},
      {"reserved bit", ClientFrame(0xc2, Text("hi")), kCloseProtocolError},
      {"unknown opcode", ClientFrame(0x83, Text("hi")), kCloseProtocolError},
      {"control frame too long", ClientFrame(0x89, Filled(126, 0)), kCloseProtocolError},
      {"fragmented control frame", ClientFrame(0x09, Text("p")), kCloseProtocolError},
      {"continuation first", ClientFrame(0x80, Text("hi")), kCloseProtocolError},
      {"message inside a message", Join({ClientFrame(0x02, Text("a")), ClientFrame(0x82, Text("b"))}),
       kCloseProtocolError},
      {"close of one byte", ClientFrame(0x88, Bytes{0x03}), kCloseProtocolError},
      {"one frame past the limit", ClientFrame(0x82, Filled(101, 0)), kCloseTooBig},
      {"fragments past the limit", Join({ClientFrame(0x02, Filled(60, 0)), ClientFrame(0x80, Filled(41, 0))}),
       kCloseTooBig},
  };
  for (const auto& c : cases) {
    for (std::size_t chunk : {0u, 1u}) {
      auto seen = Read(Join({c.stream, after}), chunk, 100);
      ASSERT_EQ(seen.size(), 1u) << c.name << ": nothing may follow the error";
      EXPECT_EQ(seen[0].kind, Kind::Error) << c.name;
      EXPECT_EQ(seen[0].code, c.code) << c.name;
    }
  }
  // A frame whose length is past the limit is refused from its header, before its payload is in.
  ClientFrameReader reader(100);
  Bytes header = ClientFrame(0x82, Filled(70000, 0));
  // 14 bytes are the whole header of this frame: 2 fixed, 8 of length and 4 of mask key. No
  // payload byte is handed over.
  header.resize(14);
  auto space = reader.Space(header.size());
  std::copy(header.begin(), header.end(), space.begin());
  reader.Commit(header.size());
  auto e = reader.Next();
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code, kCloseTooBig);
}

TEST(RoomWebSocketFrames, ServerHeadersUseTheShortestLengthAndNoMask) {
  struct Case {
    Opcode op;
    std::size_t payload;
    Bytes header;
  };
  // The sizes sit on both sides of each switch of length form: 125 and 126, then 65535 and 65536.
  // The last is 0x10000, hence the single 1 in the third byte from the end.
  const std::vector<Case> cases = {
      {Opcode::Binary, 0, {0x82, 0}},
      {Opcode::Binary, 125, {0x82, 125}},
      {Opcode::Pong, 3, {0x8a, 3}},
      {Opcode::Close, 2, {0x88, 2}},
      {Opcode::Binary, 126, {0x82, 126, 0, 126}},
      {Opcode::Binary, 65535, {0x82, 126, 0xff, 0xff}},
      {Opcode::Binary, 65536, {0x82, 127, 0, 0, 0, 0, 0, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    // Only the first h.size bytes of h.bytes belong to the header, so the comparison stops there.
    auto h = ServerFrameHeader(c.op, c.payload);
    EXPECT_EQ(Bytes(h.bytes.begin(), h.bytes.begin() + static_cast<std::ptrdiff_t>(h.size)), c.header) << c.payload;
  }
  // A close code is sent as two big-endian bytes, 1000 being 0x03e8. kCloseNoCode stands for the
  // absence of a code and therefore gives no payload.
  EXPECT_EQ(ClosePayload(kCloseNormal), (Bytes{0x03, 0xe8}));
  EXPECT_TRUE(ClosePayload(kCloseNoCode).empty());
}

}  // namespace websocket_frame_test
