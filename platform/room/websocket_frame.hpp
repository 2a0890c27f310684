#pragma once
// WebSocket framing as the room server speaks it once a connection is
// upgraded: the frames a client sends (always masked) are taken apart in the
// buffer they were read into, and the frames to a client get an unmasked
// header written in front of their payload. No I/O here: the server's links
// read and write the socket themselves. The header's rules are
// platform/websocket's.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/room/bytes.hpp"
#include "platform/websocket/frame_header.hpp"

namespace plat::room::ws {

using plat::websocket::Opcode;

using plat::websocket::kCloseNoCode;  // a close frame that carried no code
using plat::websocket::kCloseNormal;
using plat::websocket::kCloseProtocolError;
using plat::websocket::kCloseTooBig;
using plat::websocket::kMaxControlPayload;

// The header of a final, unmasked frame of `payload` bytes: 2, 4 or 10 bytes.
using FrameHeader = plat::websocket::HeaderBytes;
inline FrameHeader ServerFrameHeader(Opcode op, std::size_t payload) {
  return plat::websocket::MakeFrameHeader(op, payload);
}

// A close frame's payload: the code, big-endian (none for kCloseNoCode).
Bytes ClosePayload(std::uint16_t code);

// What a client sent, frame by frame: the link reads into Space() and
// commits what it read; Next() then yields each whole message (fragments
// joined) and control frame, in order.
class ClientFrameReader {
 public:
  struct Event {
    enum class Kind { Message, Ping, Pong, Close, Error } kind = Kind::Message;
    // Message: the message; Ping: its payload. Valid until the next call of
    // Next() or Space().
    std::span<const std::uint8_t> payload;
    std::uint16_t code = 0;  // Close: the code the client sent; Error: the code to close with
    std::string error;       // Error: what was wrong
  };

  // Messages past this size (fragments joined) are an error.
  explicit ClientFrameReader(std::size_t maxMessage) : maxMessage_(maxMessage) {}

  // Room for at least `atLeast` more bytes (more when the frame being read
  // needs it); Commit(n) then adds the first n of them.
  std::span<std::uint8_t> Space(std::size_t atLeast);
  void Commit(std::size_t n) { end_ += n; }

  // The next message or control frame complete in what was committed;
  // nullopt when more bytes are needed. After an Error nothing follows.
  std::optional<Event> Next();

 private:
  std::optional<Event> Fail(std::uint16_t code, std::string error);

  std::size_t maxMessage_;
  Bytes buffer_;  // committed bytes not yet taken are [begin_, end_)
  std::size_t begin_ = 0, end_ = 0;
  std::size_t frameBytes_ = 0;  // the whole size of the frame at begin_, once its header is in
  Bytes fragments_;             // a fragmented message joined so far
  bool inFragments_ = false;
  bool failed_ = false;
};

}  // namespace plat::room::ws
