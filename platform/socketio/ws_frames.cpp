#include "platform/socketio/ws_frames.hpp"

#include <cstring>
#include <utility>

namespace plat::sio::ws {
namespace {

constexpr std::uint8_t kFin = 0x80;
constexpr std::uint8_t kReserved = 0x70;
constexpr std::uint8_t kMasked = 0x80;
constexpr std::size_t kMaxControlPayload = 125;
constexpr std::size_t kMaxHeader = 14;
constexpr std::size_t kKeptMessageCapacity = 256 * 1024;

bool IsControl(std::uint8_t opcode) { return (opcode & 0x8) != 0; }

}  // namespace

void AppendClientFrame(std::string& out, Opcode opcode, std::string_view payload, std::uint32_t mask) {
  const std::size_t size = payload.size();
  const std::size_t start = out.size();
  const std::size_t header = 2 + (size < 126 ? 0 : size <= 0xffff ? 2 : 8) + 4;
  out.resize(start + header + size);
  auto* at = reinterpret_cast<unsigned char*>(out.data() + start);
  *at++ = kFin | static_cast<std::uint8_t>(opcode);
  if (size < 126) {
    *at++ = static_cast<unsigned char>(kMasked | size);
  } else if (size <= 0xffff) {
    *at++ = kMasked | 126;
    *at++ = static_cast<unsigned char>(size >> 8);
    *at++ = static_cast<unsigned char>(size);
  } else {
    *at++ = kMasked | 127;
    for (int shift = 56; shift >= 0; shift -= 8) *at++ = static_cast<unsigned char>(std::uint64_t{size} >> shift);
  }
  unsigned char key[4];
  std::memcpy(key, &mask, 4);
  std::memcpy(at, key, 4);
  at += 4;
  // Eight bytes at a time: the key repeated twice, in memory order.
  std::uint64_t wide;
  unsigned char key8[8] = {key[0], key[1], key[2], key[3], key[0], key[1], key[2], key[3]};
  std::memcpy(&wide, key8, 8);
  const char* from = payload.data();
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, from + i, 8);
    word ^= wide;
    std::memcpy(at + i, &word, 8);
  }
  for (; i < size; ++i) at[i] = static_cast<unsigned char>(from[i]) ^ key[i % 4];
}

std::string ClosePayload(std::uint16_t code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xff)}; }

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
  if (available < 2) return Kind::None;
  const auto* at = reinterpret_cast<const unsigned char*>(buffer_.get() + begin_);
  const std::uint8_t first = at[0];
  const std::uint8_t second = at[1];
  const std::uint8_t opcode = first & 0x0f;
  if (first & kReserved) return Fail("reserved bits set");
  if (second & kMasked) return Fail("masked frame from the server");
  std::size_t header = 2;
  std::uint64_t length = second & 0x7f;
  if (length == 126) header = 4;
  if (length == 127) header = 10;
  if (available < header) return Kind::None;
  if (header > 2) {
    length = 0;
    for (std::size_t i = 2; i < header; ++i) length = length << 8 | at[i];
  }
  if (IsControl(opcode)) {
    if (!(first & kFin) || length > kMaxControlPayload) return Fail("bad control frame");
    if (available < header + length) return Kind::None;
    control_.assign(buffer_.get() + begin_ + header, static_cast<std::size_t>(length));
    begin_ += header + static_cast<std::size_t>(length);
    switch (static_cast<Opcode>(opcode)) {
      case Opcode::Close: return Kind::Close;
      case Opcode::Ping: return Kind::Ping;
      case Opcode::Pong: return Kind::Pong;
      default: return Fail("unknown control opcode " + std::to_string(opcode));
    }
  }
  if (opcode == static_cast<std::uint8_t>(Opcode::Continuation)) {
    if (!in_message_) return Fail("continuation without a message");
  } else if (opcode == static_cast<std::uint8_t>(Opcode::Text) || opcode == static_cast<std::uint8_t>(Opcode::Binary)) {
    if (in_message_) return Fail("new message inside a fragmented one");
    in_message_ = true;
    text_ = opcode == static_cast<std::uint8_t>(Opcode::Text);
    message_.clear();
  } else {
    return Fail("unknown data opcode " + std::to_string(opcode));
  }
  if (length > max_message_bytes_ || message_.size() + length > max_message_bytes_) return Kind::TooBig;
  begin_ += header;
  final_ = (first & kFin) != 0;
  payload_left_ = length;
  in_payload_ = true;
  // A message longer than the buffer grows its string once, not per read.
  if (message_.capacity() < message_.size() + length) message_.reserve(message_.size() + length);
  return Kind::Message;
}

}  // namespace plat::sio::ws
