// The client's WebSocket framing and handshake, without a socket: server
// bytes fed to the reader in chosen pieces, client frames unmasked and read back.
#include "platform/socketio/ws_frames.hpp"
#include "platform/socketio/ws_handshake.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace ws_frames_test {
namespace {

using plat::sio::ws::FrameReader;
using plat::sio::ws::Opcode;
using Kind = FrameReader::Kind;

// An unmasked server frame.
std::string ServerFrame(std::string_view payload, std::uint8_t opcode = 1, bool fin = true) {
  // The first byte joins the final-fragment bit 0x80 to the opcode, so the defaults give 0x81,
  // while a text fragment that is not the last gives 0x01.
  std::string frame{static_cast<char>((fin ? 0x80 : 0) | opcode)};
  const std::size_t size = payload.size();
  // Lengths up to 125 sit in the second byte itself. There, 126 announces a two-byte length and
  // 127 an eight-byte one, both high byte first: 300 becomes 126, 1, 44. The mask bit 0x80 stays
  // clear in all three forms.
  if (size < 126) {
    frame += static_cast<char>(size);
  } else if (size <= 0xffff) {
    frame += static_cast<char>(126);
    frame += static_cast<char>(size >> 8);
    frame += static_cast<char>(size & 0xff);
  } else {
    frame += static_cast<char>(127);
    // The size is widened to 64 bits first, because shifting a 32-bit size_t by 56 would be
    // undefined.
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>((std::uint64_t{size} >> shift) & 0xff);
  }
  return frame.append(payload);
}

// Messages carry a "T:" or "B:" prefix, so one comparison checks both the payload and whether the
// frame was text or binary.
struct Received {
  std::vector<std::string> messages;
  std::vector<std::string> pings;
  std::vector<Kind> other;  // Close, TooBig, ProtocolError, Pong
};

// Feeds `bytes` in pieces of `piece` bytes (0: as much as the buffer takes),
// collecting what the reader hands out after each piece.
Received Feed(FrameReader& reader, std::string_view bytes, std::size_t piece = 0) {
  Received got;
  while (!bytes.empty()) {
    std::span<char> space = reader.Space();
    // The piece is also capped by the free space the reader offers, so a large piece may take
    // several rounds. The reader must offer some space each time, or this loop would not advance.
    std::size_t take = std::min({bytes.size(), space.size(), piece ? piece : bytes.size()});
    std::memcpy(space.data(), bytes.data(), take);
    reader.Commit(take);
    bytes.remove_prefix(take);
    // Next is called until it reports None, since one piece can complete several frames. Stopping
    // after the first would leave finished frames behind while more bytes are committed.
    for (Kind kind = reader.Next(); kind != Kind::None; kind = reader.Next()) {
      if (kind == Kind::Message) {
        got.messages.push_back((reader.IsText() ? "T:" : "B:") + reader.Message());
      } else if (kind == Kind::Ping) {
        got.pings.emplace_back(reader.Control());
      } else {
        got.other.push_back(kind);
        // A pong is recorded and reading goes on. Close, TooBig and ProtocolError end the feed at
        // once, leaving the remaining bytes unread, so such a kind can only be the last entry in
        // `other`.
        if (kind != Kind::Pong) return got;
      }
    }
  }
  return got;
}

TEST(WsFrameReader, MessagesArriveWholeHoweverTheBytesAreCut) {
  // At 204800 bytes it also needs the eight-byte length field, yet stays below the limit of
  // 1000000 given to the reader.
  const std::string big(200 * 1024, 'b');  // longer than the reader's buffer
  // The pong sits between the fragments "frag" and "ment" on purpose: a control frame may
  // interrupt a fragmented message and must not disturb its assembly. The three data pieces have
  // to come out as the single message "fragmented", keeping the text type of the first one.
  const std::string stream = ServerFrame("42[\"a\",{}]") + ServerFrame("") + ServerFrame(std::string(300, 'm')) +
                             ServerFrame("ping!", 9) + ServerFrame(big) + ServerFrame("x", 2) +
                             ServerFrame("frag", 1, false) + ServerFrame("pong", 10) + ServerFrame("ment", 0, false) +
                             ServerFrame("ed", 0) + ServerFrame("last");
  const std::vector<std::string> expected = {"T:42[\"a\",{}]", "T:",    "T:" + std::string(300, 'm'), "T:" + big, "B:x",
                                             "T:fragmented",   "T:last"};
  // Byte by byte (every header and payload split), odd pieces, and all at
  // once (several frames in one read).
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{0}}) {
    SCOPED_TRACE("piece " + std::to_string(piece));
    // A new reader for each piece size keeps state from one round out of the next. The arguments
    // are the message limit and the buffer size.
    FrameReader reader(1'000'000, 64 * 1024);
    Received got = Feed(reader, stream, piece);
    EXPECT_EQ(got.messages, expected);
    EXPECT_EQ(got.pings, std::vector<std::string>{"ping!"});
    EXPECT_EQ(got.other, std::vector<Kind>{Kind::Pong});
    EXPECT_TRUE(reader.AtBoundary());
  }
}

TEST(WsFrameReader, MidFrameIsNotABoundary) {
  FrameReader reader(1'000'000, 256);
  // The frame is 1004 bytes: a four-byte header and 1000 of payload. With a 256-byte buffer the
  // payload cannot be held there whole, so the reader has to move it out as it arrives.
  const std::string frame = ServerFrame(std::string(1000, 'p'));
  EXPECT_TRUE(reader.AtBoundary());
  Feed(reader, std::string_view(frame).substr(0, 1));  // half a header
  EXPECT_FALSE(reader.AtBoundary());
  // These 600 bytes are the last three of the header and 597 of the payload, which leaves 403 for
  // the final feed.
  Feed(reader, std::string_view(frame).substr(1, 600));  // part of the payload, streamed out
  EXPECT_FALSE(reader.AtBoundary());
  EXPECT_EQ(Feed(reader, std::string_view(frame).substr(601)).messages.size(), 1u);
  EXPECT_TRUE(reader.AtBoundary());
}

TEST(WsFrameReader, RefusesOversizeAndMalformedFrames) {
  struct Case {
    const char* name;
    std::string bytes;
    Kind kind;
  };
  // With a limit of 100, the first row exceeds it by one byte, and the second only in total: 60 +
  // 60 = 120. The third sends just a header announcing 2^63 - 1 bytes, so the refusal must come
  // from the length field, before any payload. Raw rows give their length explicitly because a
  // zero byte would otherwise end the string early.
  const std::vector<Case> cases = {
      {"over the limit in one frame", ServerFrame(std::string(101, 'x')), Kind::TooBig},
      {"over the limit in fragments",
       ServerFrame(std::string(60, 'x'), 1, false) + ServerFrame(std::string(60, 'x'), 0), Kind::TooBig},
      {"length field far over the limit", std::string("\x81\x7f\x7f\xff\xff\xff\xff\xff\xff\xff", 10), Kind::TooBig},
      {"reserved bit", std::string("\xc1\x01x", 3), Kind::ProtocolError},
      {"masked server frame", std::string("\x81\x81\0\0\0\0x", 7), Kind::ProtocolError},
      {"continuation without a message", ServerFrame("x", 0), Kind::ProtocolError},
      {"new message inside a fragmented one", ServerFrame("a", 1, false) + ServerFrame("b"), Kind::ProtocolError},
      {"fragmented control frame", ServerFrame("p", 9, false), Kind::ProtocolError},
      {"long control frame", ServerFrame(std::string(126, 'p'), 9), Kind::ProtocolError},
      {"unknown opcode", ServerFrame("x", 3), Kind::ProtocolError},
      {"close", ServerFrame(std::string("\x03\xe8", 2), 8), Kind::Close},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    FrameReader reader(100);
    // The valid frame behind each bad one must not surface as a message. A reader that skipped the
    // bad frame and carried on would deliver "after".
    Received got = Feed(reader, row.bytes + ServerFrame("after"));
    EXPECT_TRUE(got.messages.empty());
    EXPECT_EQ(got.other, std::vector<Kind>{row.kind});
  }
}

// Unmasks one client frame; its opcode and payload.
std::pair<int, std::string> ReadClientFrame(std::string_view frame) {
  EXPECT_EQ(static_cast<std::uint8_t>(frame[0]) & 0x80, 0x80);  // final
  EXPECT_EQ(static_cast<std::uint8_t>(frame[1]) & 0x80, 0x80);  // masked
  // The low seven bits are either the length itself or one of the markers 126 and 127, which the
  // branch below replaces with the extended length.
  std::size_t size = static_cast<std::uint8_t>(frame[1]) & 0x7f;
  std::size_t at = 2;
  if (size >= 126) {
    const std::size_t bytes = size == 126 ? 2 : 8;
    size = 0;
    // The cast matters where char is signed: a byte such as 0xff would widen to a negative number
    // and its sign bits would overwrite the higher part of the size.
    for (std::size_t i = 0; i < bytes; ++i) size = size << 8 | static_cast<std::uint8_t>(frame[at + i]);
    at += bytes;
  }
  const std::string_view key = frame.substr(at, 4);
  at += 4;
  // Checks that the frame ends exactly with its payload, so neither missing nor surplus bytes go
  // unnoticed.
  EXPECT_EQ(frame.size(), at + size);
  std::string payload(frame.substr(at));
  // The key index counts from the start of the payload, not of the frame, so the result does not
  // depend on the header's length.
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ key[i % 4]);
  return {static_cast<std::uint8_t>(frame[0]) & 0x0f, payload};
}

TEST(WsClientFrames, AreMaskedAndCarryThePayloadWhole) {
  // 125/126 and 65535/65536 are the two sides of each change in length format. 7, 8 and 9 surround
  // an eight-byte block, where a masking routine working on whole words would switch to its
  // remainder.
  for (std::size_t size : {0, 1, 7, 8, 9, 125, 126, 65535, 65536, 70000}) {
    SCOPED_TRACE(size);
    std::string payload(size, '\0');
    // The pattern repeats every 26 bytes, which is not a multiple of the key's four, so a payload
    // shifted by one key length would not compare equal.
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<char>('a' + i % 26);
    std::string out = "kept";  // frames are appended to what is queued
    plat::sio::ws::AppendClientFrame(out, Opcode::Text, payload, 0x9a3c51e7u);
    // This must hold before the next line skips four characters, hence ASSERT rather than EXPECT.
    ASSERT_EQ(out.substr(0, 4), "kept");
    auto [opcode, read] = ReadClientFrame(std::string_view(out).substr(4));
    EXPECT_EQ(opcode, 1);
    EXPECT_EQ(read, payload);
  }
  std::string close;
  // Code 1000 is 0x03e8, sent high byte first and masked like any other payload.
  plat::sio::ws::AppendClientFrame(close, Opcode::Close, plat::sio::ws::ClosePayload(1000), 7);
  EXPECT_EQ(ReadClientFrame(close), (std::pair<int, std::string>{8, std::string("\x03\xe8", 2)}));
}

TEST(WsHandshake, RequestAndReplyCheck) {
  // The example key and answer of the WebSocket standard.
  const std::string key = "dGhlIHNhbXBsZSBub25jZQ==";
  EXPECT_EQ(plat::sio::ws::AcceptFor(key), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
  // A key is 16 bytes in base64, which makes 24 characters including the padding.
  EXPECT_EQ(plat::sio::ws::NewHandshakeKey().size(), 24u);
  EXPECT_NE(plat::sio::ws::NewHandshakeKey(), plat::sio::ws::NewHandshakeKey());
  EXPECT_EQ(plat::sio::ws::UpgradeRequest("h:1", "/socket.io/?EIO=4&transport=websocket", key, "ua"),
            "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: h:1\r\nUpgrade: websocket\r\n"
            "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
            "User-Agent: ua\r\n\r\n");

  using Status = plat::sio::ws::HandshakeReply::Status;
  // The lower-case header name, the mixed-case "WebSocket" and the list in Connection are
  // deliberate: names and tokens must match without regard to case, and Upgrade may be one of
  // several values.
  const std::string good =
      "HTTP/1.1 101 Switching Protocols\r\nupgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\n"
      "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    Status status;
    int http_status;
  };
  // The http_status column is 0 whenever no complete HTTP head was read. The incomplete row lacks
  // only the final line break. The endless one has no blank line either, but its 9016 bytes pass
  // the 8192 allowed, which turns waiting into refusal.
  const std::vector<Case> cases = {
      {"accepted, frames after the head", good + "\x81\x01x", Status::Accepted, 101},
      {"head not complete yet", good.substr(0, good.size() - 2), Status::Incomplete, 0},
      {"declined", "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n", Status::Refused, 400},
      {"wrong accept",
       "HTTP/1.1 101 x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: AAAA\r\n\r\n",
       Status::Refused, 101},
      {"no upgrade header",
       "HTTP/1.1 101 x\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n",
       Status::Refused, 101},
      {"not HTTP", "SSH-2.0-x\r\n\r\n", Status::Refused, 0},
      {"endless head", "HTTP/1.1 101 x\r\n" + std::string(9000, 'h'), Status::Refused, 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    auto reply = plat::sio::ws::ReadHandshakeReply(row.bytes, key, 8192);
    EXPECT_EQ(reply.status, row.status);
    EXPECT_EQ(reply.http_status, row.http_status);
    if (row.status == Status::Accepted) {
      // The three frame bytes behind the head are not counted, so head_bytes marks where WebSocket
      // data begins in the same read.
      EXPECT_EQ(reply.head_bytes, good.size());
    }
    if (row.status == Status::Refused) {
      EXPECT_FALSE(reply.error.empty());
    }
  }
}

}  // namespace
}  // namespace ws_frames_test
