#include "platform/socketio/ws_frames.hpp"

#include <cstring>
#include <utility>

namespace plat::sio::ws {
namespace {

namespace frame = plat::websocket;

constexpr std::size_t kMaxControlPayload = frame::kMaxControlPayload;
constexpr std::size_t kMaxHeader = frame::kMaxHeaderBytes;
constexpr std::size_t kKeptMessageCapacity = 256 * 1024;

}  // namespace

void AppendClientFrame(std::string& out, Opcode opcode, std::string_view payload, std::uint32_t mask) {
  const std::size_t size = payload.size();
  const std::size_t start = out.size();
  out.resize(start + frame::FrameHeaderSize(size, true) + size);
  frame::MaskKey key;
  std::memcpy(key.data(), &mask, 4);
  auto* at = reinterpret_cast<std::uint8_t*>(out.data() + start);
  at += frame::WriteFrameHeader(at, opcode, size, key);
  frame::ApplyMask(reinterpret_cast<const std::uint8_t*>(payload.data()), at, size, key);
}

std::string ClosePayload(std::uint16_t code) { return frame::ClosePayload<std::string>(code); }

FrameReader::FrameReader(std::size_t max_message_bytes, std::size_t buffer_bytes)
    : max_message_bytes_(max_message_bytes),
      capacity_(buffer_bytes < 2 * kMaxHeader + kMaxControlPayload ? 2 * kMaxHeader + kMaxControlPayload
                                                                   : buffer_bytes),
      buffer_(std::make_unique<char[]>(capacity_)) {}

std::span<char> FrameReader::Space() {
  if (begin_ > 0) {
    // What is left is part of one header or one control frame (a data
    // frame's payload goes straight to its message): small.
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  return {buffer_.get() + end_, capacity_ - end_};
}

void FrameReader::Commit(std::size_t bytes) { end_ += bytes; }

FrameReader::Kind FrameReader::Fail(std::string why) {
  error_ = std::move(why);
  return Kind::ProtocolError;
}

FrameReader::Kind FrameReader::Next() {
  if (std::exchange(delivered_, false)) {
    // Kept for the next message, unless a rare big one grew it.
    if (message_.capacity() > kKeptMessageCapacity) {
      std::string().swap(message_);
    } else {
      message_.clear();
    }
  }
  for (;;) {
    if (!in_payload_) {
      Kind kind = ReadHeader();
      if (kind != Kind::Message) return kind;  // None, a control frame or a refusal
    }
    // A data frame's payload: straight into the message as it comes.
    const std::size_t available = end_ - begin_;
    const std::size_t take = payload_left_ < available ? static_cast<std::size_t>(payload_left_) : available;
    message_.append(buffer_.get() + begin_, take);
    begin_ += take;
    payload_left_ -= take;
    if (payload_left_ > 0) return Kind::None;
    in_payload_ = false;
    if (final_) {
      in_message_ = false;
      delivered_ = true;
      return Kind::Message;
    }
  }
}

// A frame header; for a data frame, starts its payload (returns Message to go
// on reading it), for a whole control frame returns its kind.
FrameReader::Kind FrameReader::ReadHeader() {
  const std::size_t available = end_ - begin_;
  const auto* at = reinterpret_cast<const std::uint8_t*>(buffer_.get() + begin_);
  frame::FrameHeader header;
  const frame::HeaderParse parse = frame::ParseFrameHeader({at, available}, frame::Sender::Server, header);
  if (parse.status == frame::HeaderParse::Status::Incomplete) return Kind::None;
  if (parse.status == frame::HeaderParse::Status::Error) return Fail(parse.Reason());
  if (frame::IsControl(header.opcode)) {
    // At most 125 bytes: the buffer holds it whole.
    const std::size_t length = static_cast<std::size_t>(header.payload);
    if (available < header.size + length) return Kind::None;
    control_.assign(buffer_.get() + begin_ + header.size, length);
    begin_ += header.size + length;
    switch (header.opcode) {
      case Opcode::Ping: return Kind::Ping;
      case Opcode::Pong: return Kind::Pong;
      default: return Kind::Close;  // the one control opcode left
    }
  }
  if (header.opcode == Opcode::Continuation) {
    if (!in_message_) return Fail("continuation without a message");
  } else {
    if (in_message_) return Fail("new message inside a fragmented one");
    in_message_ = true;
    text_ = header.opcode == Opcode::Text;
    message_.clear();
  }
  const std::uint64_t length = header.payload;
  if (length > max_message_bytes_ || message_.size() + length > max_message_bytes_) return Kind::TooBig;
  begin_ += header.size;
  final_ = header.fin;
  payload_left_ = length;
  in_payload_ = true;
  // A message longer than the buffer grows its string once, not per read.
  if (message_.capacity() < message_.size() + length) message_.reserve(message_.size() + length);
  return Kind::Message;
}

}  // namespace plat::sio::ws
