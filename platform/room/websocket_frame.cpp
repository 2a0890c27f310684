/*
 * Turns the raw bytes a client sent into whole messages and control frames, using one growing
 * buffer. The caller alternates between filling Space() and calling Next() until it yields
 * nothing; the frame size Next() notes tells the following Space() how much room to offer. An
 * unfragmented payload is handed out as a view into that buffer, a fragmented one as a view of the
 * joined copy.
 */
#include "platform/room/websocket_frame.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat::room::ws {

namespace frame = plat::websocket;

Bytes ClosePayload(std::uint16_t code) { return frame::ClosePayload<Bytes>(code); }

std::span<std::uint8_t> ClientFrameReader::Space(std::size_t atLeast) {
  std::size_t pending = end_ - begin_;
  // A frame of 20008 bytes with 3000 pending asks for 17008, even if atLeast is 8192, so the rest
  // can arrive in one read.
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
    const std::size_t available = end_ - begin_;
    std::uint8_t* start = buffer_.data() + begin_;
    frame::FrameHeader header;
    const frame::HeaderParse parse = frame::ParseFrameHeader({start, available}, frame::Sender::Client, header);
    if (parse.status == frame::HeaderParse::Status::Incomplete) return std::nullopt;
    if (parse.status == frame::HeaderParse::Status::Error) return Fail(parse.kCloseCode, parse.Reason());
    const std::uint64_t length = header.payload;
    if (!frame::IsControl(header.opcode)) {
      bool continuation = header.opcode == Opcode::Continuation;
      // Control frames skip this check, so a ping may come between two fragments.
      if (continuation != inFragments_)
        return Fail(kCloseProtocolError, continuation ? "continuation without a message" : "message inside a message");
      std::uint64_t joined = continuation ? fragments_.size() : 0;
      // Testing length alone first keeps a huge 64-bit length from wrapping the sum. Refusing
      // here, before frameBytes_ is set, also keeps Space() from growing the buffer for it.
      if (length > maxMessage_ || joined + length > maxMessage_)
        return Fail(kCloseTooBig, "message past " + std::to_string(maxMessage_) + " bytes");
    }
    frameBytes_ = header.size + static_cast<std::size_t>(length);
    // Nothing is taken yet: the next call parses the same header again.
    if (available < frameBytes_) return std::nullopt;

    std::uint8_t* payload = start + header.size;
    // Unmasked in place, which must happen once per frame; begin_ moves past it right after.
    frame::ApplyMask(payload, payload, static_cast<std::size_t>(length), header.mask);
    std::span<const std::uint8_t> data(payload, static_cast<std::size_t>(length));
    begin_ += frameBytes_;
    frameBytes_ = 0;
    if (begin_ == end_) begin_ = end_ = 0;  // all taken: the next read starts at the front

    Event e;
    e.payload = data;
    const bool fin = header.fin;
    switch (header.opcode) {
      case Opcode::Ping: e.kind = Event::Kind::Ping; return e;
      case Opcode::Pong: e.kind = Event::Kind::Pong; return e;
      case Opcode::Close: {
        const std::optional<std::uint16_t> code = frame::CloseCodeOf(data);
        if (!code) return Fail(kCloseProtocolError, "close frame of one byte");
        e.kind = Event::Kind::Close;
        e.code = *code;
        return e;
      }
      case Opcode::Continuation:
        fragments_.insert(fragments_.end(), data.begin(), data.end());
        if (!fin) continue;
        inFragments_ = false;
        e.payload = fragments_;
        return e;
      case Opcode::Text:
      case Opcode::Binary:
        // The kind is still the default, Message.
        if (fin) return e;
        fragments_.assign(data.begin(), data.end());
        inFragments_ = true;
        continue;
    }
  }
  return std::nullopt;
}

}  // namespace plat::room::ws
