#include "platform/room/websocket_frame.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat::room::ws {

namespace {

constexpr std::uint8_t kFin = 0x80;
constexpr std::uint8_t kReservedBits = 0x70;
constexpr std::uint8_t kMasked = 0x80;

bool IsControl(std::uint8_t op) { return (op & 0x08) != 0; }

bool IsKnown(std::uint8_t op) {
  switch (static_cast<Opcode>(op)) {
    case Opcode::Continuation:
    case Opcode::Text:
    case Opcode::Binary:
    case Opcode::Close:
    case Opcode::Ping:
    case Opcode::Pong: return true;
  }
  return false;
}

}  // namespace

FrameHeader ServerFrameHeader(Opcode op, std::size_t payload) {
  FrameHeader h;
  h.bytes[0] = static_cast<std::uint8_t>(kFin | static_cast<std::uint8_t>(op));
  if (payload < 126) {
    h.bytes[1] = static_cast<std::uint8_t>(payload);
    h.size = 2;
  } else if (payload <= 0xffff) {
    h.bytes[1] = 126;
    h.bytes[2] = static_cast<std::uint8_t>(payload >> 8);
    h.bytes[3] = static_cast<std::uint8_t>(payload);
    h.size = 4;
  } else {
    h.bytes[1] = 127;
    for (int i = 0; i < 8; ++i) h.bytes[2 + i] = static_cast<std::uint8_t>(std::uint64_t{payload} >> (56 - 8 * i));
    h.size = 10;
  }
  return h;
}

Bytes ClosePayload(std::uint16_t code) {
  if (code == kCloseNoCode) return {};
  return {static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
}

std::span<std::uint8_t> ClientFrameReader::Space(std::size_t atLeast) {
  std::size_t pending = end_ - begin_;
  std::size_t wanted = std::max(atLeast, frameBytes_ > pending ? frameBytes_ - pending : 0);
  if (buffer_.size() - end_ < wanted) {
    // Move what is not taken yet to the front, then grow if that is not room enough.
    if (begin_ > 0) std::memmove(buffer_.data(), buffer_.data() + begin_, pending);
    begin_ = 0;
    end_ = pending;
    if (buffer_.size() - end_ < wanted) buffer_.resize(end_ + wanted);
  }
  return {buffer_.data() + end_, buffer_.size() - end_};
}

std::optional<ClientFrameReader::Event> ClientFrameReader::Fail(std::uint16_t code, std::string error) {
  failed_ = true;
  Event e;
  e.kind = Event::Kind::Error;
  e.code = code;
  e.error = std::move(error);
  return e;
}

std::optional<ClientFrameReader::Event> ClientFrameReader::Next() {
  while (!failed_) {
    std::size_t available = end_ - begin_;
    if (available < 2) return std::nullopt;
    std::uint8_t* frame = buffer_.data() + begin_;
    std::uint8_t b0 = frame[0], b1 = frame[1];
    std::uint8_t op = b0 & 0x0f;
    bool fin = (b0 & kFin) != 0;
    if ((b0 & kReservedBits) != 0) return Fail(kCloseProtocolError, "reserved bits set");
    if (!IsKnown(op)) return Fail(kCloseProtocolError, "unknown opcode " + std::to_string(op));
    if ((b1 & kMasked) == 0) return Fail(kCloseProtocolError, "unmasked frame from a client");
    std::size_t header = 2;
    std::uint64_t length = b1 & 0x7f;
    if (length == 126) {
      if (available < 4) return std::nullopt;
      length = (std::uint64_t{frame[2]} << 8) | frame[3];
      header = 4;
    } else if (length == 127) {
      if (available < 10) return std::nullopt;
      length = 0;
      for (int i = 0; i < 8; ++i) length = (length << 8) | frame[2 + i];
      header = 10;
    }
    header += 4;  // the mask
    if (IsControl(op)) {
      if (!fin || length > kMaxControlPayload) return Fail(kCloseProtocolError, "malformed control frame");
    } else {
      bool continuation = static_cast<Opcode>(op) == Opcode::Continuation;
      if (continuation != inFragments_)
        return Fail(kCloseProtocolError, continuation ? "continuation without a message" : "message inside a message");
      std::uint64_t joined = continuation ? fragments_.size() : 0;
      if (length > maxMessage_ || joined + length > maxMessage_)
        return Fail(kCloseTooBig, "message past " + std::to_string(maxMessage_) + " bytes");
    }
    frameBytes_ = header + static_cast<std::size_t>(length);
    if (available < frameBytes_) return std::nullopt;

    std::uint8_t* payload = frame + header;
    const std::uint8_t* mask = payload - 4;
    for (std::size_t i = 0; i < length; ++i) payload[i] ^= mask[i & 3];
    std::span<const std::uint8_t> data(payload, static_cast<std::size_t>(length));
    begin_ += frameBytes_;
    frameBytes_ = 0;
    if (begin_ == end_) begin_ = end_ = 0;  // all taken: the next read starts at the front

    Event e;
    e.payload = data;
    switch (static_cast<Opcode>(op)) {
      case Opcode::Ping: e.kind = Event::Kind::Ping; return e;
      case Opcode::Pong: e.kind = Event::Kind::Pong; return e;
      case Opcode::Close:
        if (data.size() == 1) return Fail(kCloseProtocolError, "close frame of one byte");
        e.kind = Event::Kind::Close;
        e.code = data.empty() ? kCloseNoCode : static_cast<std::uint16_t>((data[0] << 8) | data[1]);
        return e;
      case Opcode::Continuation:
        fragments_.insert(fragments_.end(), data.begin(), data.end());
        if (!fin) continue;
        inFragments_ = false;
        e.payload = fragments_;
        return e;
      case Opcode::Text:
      case Opcode::Binary:
        if (fin) return e;
        fragments_.assign(data.begin(), data.end());
        inFragments_ = true;
        continue;
    }
  }
  return std::nullopt;
}

}  // namespace plat::room::ws
