// The frame header both WebSocket ends share: written and parsed back at the
// length field's boundaries, refused for each rule a frame can break, cut
// anywhere before it is whole.
#include "platform/websocket/frame_header.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame_header_test {
namespace {

using namespace plat::websocket;
using Bytes = std::vector<std::uint8_t>;
using Status = HeaderParse::Status;

// The same four bytes are spelled out at the end of each masked row in the length table, so a
// change here must be made there too.
constexpr MaskKey kKey = {0x37, 0xfa, 0x21, 0x3d};

struct Parsed {
  HeaderParse result;
  FrameHeader header;
  Status status() const { return result.status; }
};

// The first `take` bytes parsed.
Parsed Parse(const Bytes& bytes, std::size_t take, Sender from) {
  Parsed p;
  // The span ends after `take` bytes even though the vector holds more, so a parser that needs
  // further bytes has to report that the header is incomplete. `take` must not exceed the vector's
  // size.
  p.result = ParseFrameHeader(std::span<const std::uint8_t>(bytes.data(), take), from, p.header);
  return p;
}

TEST(WebSocketFrameHeader, LengthFieldsAtTheirBoundariesWriteAndParseBack) {
  struct Case {
    Opcode op;
    std::uint64_t payload;
    bool masked;
    Bytes header;
  };
  // Each length form appears at its smallest and largest tested value: 125 fits the second byte,
  // 126 and 65535 use two more bytes, 65536 uses eight. The payload 0x0102030405060708 has a
  // different value in every byte, so a wrong byte order shows. No payload is built, which is why
  // such a length costs nothing.
  const std::vector<Case> cases = {
      {Opcode::Binary, 0, false, {0x82, 0}},
      {Opcode::Text, 125, false, {0x81, 125}},
      {Opcode::Binary, 126, false, {0x82, 126, 0, 126}},
      {Opcode::Binary, 65535, false, {0x82, 126, 0xff, 0xff}},
      {Opcode::Binary, 65536, false, {0x82, 127, 0, 0, 0, 0, 0, 1, 0, 0}},
      {Opcode::Binary, 0x0102030405060708, false, {0x82, 127, 1, 2, 3, 4, 5, 6, 7, 8}},
      {Opcode::Close, 2, false, {0x88, 2}},
      {Opcode::Ping, 125, true, {0x89, 0x80 | 125, 0x37, 0xfa, 0x21, 0x3d}},
      {Opcode::Text, 0, true, {0x81, 0x80, 0x37, 0xfa, 0x21, 0x3d}},
      {Opcode::Text, 125, true, {0x81, 0x80 | 125, 0x37, 0xfa, 0x21, 0x3d}},
      {Opcode::Text, 126, true, {0x81, 0x80 | 126, 0, 126, 0x37, 0xfa, 0x21, 0x3d}},
      {Opcode::Text, 65535, true, {0x81, 0x80 | 126, 0xff, 0xff, 0x37, 0xfa, 0x21, 0x3d}},
      {Opcode::Text, 65536, true, {0x81, 0x80 | 127, 0, 0, 0, 0, 0, 1, 0, 0, 0x37, 0xfa, 0x21, 0x3d}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.payload) + (c.masked ? " masked" : " unmasked"));
    const std::optional<MaskKey> mask = c.masked ? std::optional(kKey) : std::nullopt;
    const HeaderBytes written = MakeFrameHeader(c.op, c.payload, mask);
    // Only the first `size` bytes of the returned storage belong to the header, so the comparison
    // stops there.
    EXPECT_EQ(Bytes(written.bytes.begin(), written.bytes.begin() + static_cast<std::ptrdiff_t>(written.size)),
              c.header);
    EXPECT_EQ(FrameHeaderSize(c.payload, c.masked), c.header.size());

    // The mask also fixes the direction, because a client's frames must be masked and a server's
    // must not be. The wrong sender would turn every row into an error.
    const Sender from = c.masked ? Sender::Client : Sender::Server;
    Bytes stream = c.header;
    stream.push_back(0xee);  // the payload's first byte is not the header's
    const Parsed parsed = Parse(stream, stream.size(), from);
    // The parsed fields mean something only for a complete header, so a failure here ends the test
    // before they are read.
    ASSERT_EQ(parsed.status(), Status::Complete);
    EXPECT_TRUE(parsed.header.fin);
    EXPECT_EQ(parsed.header.opcode, c.op);
    EXPECT_EQ(parsed.header.masked, c.masked);
    if (c.masked) {
      EXPECT_EQ(parsed.header.mask, kKey);
    }
    EXPECT_EQ(parsed.header.payload, c.payload);
    EXPECT_EQ(parsed.header.size, c.header.size());
    // Every shorter prefix, including the empty one, must ask for more bytes instead of failing.
    // For a masked 65536-byte payload that covers cuts 0 to 13 of a 14-byte header.
    for (std::size_t cut = 0; cut < c.header.size(); ++cut)
      EXPECT_EQ(Parse(stream, cut, from).status(), Status::Incomplete) << "cut at " << cut;
  }
}

TEST(WebSocketFrameHeader, ANonFinalDataFrameAndEveryKnownOpcodePass) {
  // 0x01 is the text opcode without the final bit. The header announces three payload bytes that
  // are not supplied, and parsing still completes because it needs only the header.
  const Parsed fragment = Parse({0x01, 0x80 | 3, 1, 2, 3, 4}, 6, Sender::Client);
  ASSERT_EQ(fragment.status(), Status::Complete);
  EXPECT_FALSE(fragment.header.fin);
  EXPECT_EQ(fragment.header.opcode, Opcode::Text);
  EXPECT_EQ(fragment.header.mask, (MaskKey{1, 2, 3, 4}));
  EXPECT_EQ(Parse({0x00, 5}, 2, Sender::Server).header.opcode, Opcode::Continuation);

  for (std::uint8_t bits = 0; bits < 16; ++bits) {
    // Data opcodes are 0 to 2 and control opcodes 8 to 10. The final bit is set and the length is
    // zero, so the control-frame rules hold and the opcode alone decides each result.
    const bool known = bits <= 2 || (bits >= 8 && bits <= 10);
    const HeaderParse r = Parse({static_cast<std::uint8_t>(0x80 | bits), 0}, 2, Sender::Server).result;
    EXPECT_EQ(r.status, known ? Status::Complete : Status::Error) << int{bits};
    if (!known) {
      EXPECT_EQ(r.Reason(), "unknown opcode " + std::to_string(bits));
    }
  }
}

TEST(WebSocketFrameHeader, EachBrokenRuleIsAProtocolErrorFromTheFirstTwoBytes) {
  struct Case {
    const char* name;
    Bytes header;
    Sender from;
    HeaderError error;
    const char* reason;
  };
  // Each row breaks one rule and keeps the others, including the right masking for its sender, so
  // the expected error does not depend on the order of the checks. Reserved bits are 0x40, 0x20
  // and 0x10: 0xc1 is 0x80 + 0x40 + opcode 1. The last row's eight-byte field says only 5, yet the
  // marker 127 already makes it too long for a control frame.
  const std::vector<Case> cases = {
      {"reserved bit 1", {0xc1, 0}, Sender::Server, HeaderError::ReservedBits, "reserved bits set"},
      {"reserved bit 2", {0xa2, 0x80, 1, 2, 3, 4}, Sender::Client, HeaderError::ReservedBits, "reserved bits set"},
      {"reserved bit 3", {0x91, 0}, Sender::Server, HeaderError::ReservedBits, "reserved bits set"},
      {"unknown data opcode", {0x83, 0x80, 1, 2, 3, 4}, Sender::Client, HeaderError::UnknownOpcode, "unknown opcode 3"},
      {"unknown control opcode", {0x8b, 0}, Sender::Server, HeaderError::UnknownOpcode, "unknown opcode 11"},
      {"masked from the server",
       {0x81, 0x81, 1, 2, 3, 4},
       Sender::Server,
       HeaderError::MaskedFromServer,
       "masked frame from the server"},
      {"unmasked from a client",
       {0x82, 1},
       Sender::Client,
       HeaderError::UnmaskedFromClient,
       "unmasked frame from a client"},
      {"fragmented ping", {0x09, 0}, Sender::Server, HeaderError::FragmentedControl, "fragmented control frame"},
      {"fragmented close",
       {0x08, 0x80, 1, 2, 3, 4},
       Sender::Client,
       HeaderError::FragmentedControl,
       "fragmented control frame"},
      {"control of 126 bytes",
       {0x89, 126, 0, 126},
       Sender::Server,
       HeaderError::LongControl,
       "control frame past 125 bytes"},
      {"control of a 64-bit length",
       {0x8a, 0x80 | 127, 0, 0, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4},
       Sender::Client,
       HeaderError::LongControl,
       "control frame past 125 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two bytes must be enough to refuse the frame, without waiting for the length or the mask,
    // and the whole header must give the same answer.
    for (std::size_t take : {std::size_t{2}, c.header.size()}) {
      const HeaderParse r = Parse(c.header, take, c.from).result;
      ASSERT_EQ(r.status, Status::Error) << "from " << take << " bytes";
      EXPECT_EQ(r.error, c.error);
      EXPECT_EQ(r.Reason(), c.reason);
      EXPECT_EQ(r.kCloseCode, 1002);
    }
  }
  // The same frames from the other side, where the masking is right.
  EXPECT_EQ(Parse({0x81, 0x81, 1, 2, 3, 4}, 6, Sender::Client).status(), Status::Complete);
  EXPECT_EQ(Parse({0x82, 1}, 2, Sender::Server).status(), Status::Complete);
  // 125 is the longest payload a control frame may have, one below the refused row.
  EXPECT_EQ(Parse({0x89, 125}, 2, Sender::Server).status(), Status::Complete);
}

TEST(WebSocketFrameHeader, MaskingIsItsOwnInverseAtEveryLength) {
  // Sizes 0 to 19 cover the empty input and every remainder after whole blocks of four, eight or
  // sixteen bytes.
  for (std::size_t size = 0; size <= 19; ++size) {
    Bytes plain(size);
    // The cast wraps larger values: at i = 18, 525 becomes 13.
    for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i * 29 + 3);
    Bytes expected = plain;
    // The expected bytes come from a plain loop over the key, independent of how ApplyMask
    // processes its input.
    for (std::size_t i = 0; i < size; ++i) expected[i] ^= kKey[i % 4];
    Bytes masked(size);
    ApplyMask(plain.data(), masked.data(), size, kKey);
    EXPECT_EQ(masked, expected) << size;
    // Source and destination are the same buffer here, so ApplyMask must not overwrite input it
    // has yet to read.
    ApplyMask(masked.data(), masked.data(), size, kKey);  // in place
    EXPECT_EQ(masked, plain) << size;
  }
}

TEST(WebSocketFrameHeader, ClosePayloadCarriesTheCodeBigEndian) {
  // 1000 is 0x03e8 and, on the next line, 1009 is 0x03f1. The container type is the caller's
  // choice.
  EXPECT_EQ(ClosePayload<Bytes>(kCloseNormal), (Bytes{0x03, 0xe8}));
  EXPECT_EQ(ClosePayload<std::string>(kCloseTooBig), std::string("\x03\xf1", 2));
  // The "no code" value is never written as a number: it stands for an empty payload, and an empty
  // payload reads back as it below.
  EXPECT_TRUE(ClosePayload<Bytes>(kCloseNoCode).empty());
  // 0x03ea is 1002. The text after the first two bytes does not affect the code.
  EXPECT_EQ(CloseCodeOf(Bytes{0x03, 0xea, 'b', 'y', 'e'}), kCloseProtocolError);
  EXPECT_EQ(CloseCodeOf(Bytes{}), kCloseNoCode);
  // A single byte cannot hold a code, and it must stay distinguishable from the legal empty
  // payload, hence nullopt.
  EXPECT_EQ(CloseCodeOf(Bytes{0x03}), std::nullopt);
}

}  // namespace
}  // namespace frame_header_test
