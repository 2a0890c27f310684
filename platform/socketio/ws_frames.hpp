#pragma once
// WebSocket framing of the client side (RFC 6455), no I/O: a reader that
// takes what the socket gave into one reused buffer and cuts it into
// messages and control frames, and the writer of masked client frames. The
// header's rules are platform/websocket's.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/websocket/frame_header.hpp"

namespace plat::sio::ws {

using Opcode = plat::websocket::Opcode;

// Appends one final, masked frame to `out` (the caller's reused buffer).
void AppendClientFrame(std::string& out, Opcode opcode, std::string_view payload, std::uint32_t mask);
// The payload of a close frame: the status code, big-endian (none for 1005,
// "no code", which is never sent).
std::string ClosePayload(std::uint16_t code);

class FrameReader {
 public:
  enum class Kind {
    None,     // nothing complete: read more
    Message,  // a whole text or binary message: Message() and IsText()
    Ping,     // Control() holds its payload, for the pong
    Pong,
    Close,          // the peer closes; Control() holds its payload
    TooBig,         // the message is longer than the limit
    ProtocolError,  // Error() says why
  };

  // `buffer_bytes`: the reused read buffer; a longer frame is streamed into
  // the message as it comes.
  explicit FrameReader(std::size_t max_message_bytes, std::size_t buffer_bytes = 64 * 1024);

  // Free space at the end of the buffer for the next read (never empty).
  std::span<char> Space();
  void Commit(std::size_t bytes);

  // The next complete frame or message of the bytes committed so far. After a
  // Message, the message stays readable until the next call.
  Kind Next();

  std::string& Message() { return message_; }
  bool IsText() const { return text_; }
  std::string_view Control() const { return control_; }
  const std::string& Error() const { return error_; }

  // Bytes read but not yet handed out: part of a frame (or, before Next(), the
  // handshake's tail). The handshake reads its reply head here and drops it.
  std::string_view Buffered() const { return {buffer_.get() + begin_, end_ - begin_}; }
  void Drop(std::size_t bytes) { begin_ += bytes; }
  // True between frames: nothing of a frame or a message has arrived.
  bool AtBoundary() const { return begin_ == end_ && !in_payload_ && !in_message_; }

 private:
  Kind Fail(std::string why);
  Kind ReadHeader();

  std::size_t max_message_bytes_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;

  bool in_payload_ = false;  // a data frame's payload is coming
  bool in_message_ = false;  // a message has begun (fragments)
  bool final_ = false;       // the frame being read ends its message
  std::uint64_t payload_left_ = 0;
  bool text_ = false;
  bool delivered_ = false;  // the last Next() handed out the message
  std::string message_;
  std::string control_;
  std::string error_;
};

}  // namespace plat::sio::ws
