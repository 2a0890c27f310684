#pragma once
// The WebSocket frame header (RFC 6455) both ends of this project speak: its
// parsing with the checks every frame must pass, its writing, the masking of
// a payload and the close frame's payload. No I/O and no buffering: the
// readers and writers of the game link and of the room server keep their own.
// No extension is negotiated, so reserved bits are refused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

namespace plat::websocket {

enum class Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

inline constexpr std::uint16_t kCloseNormal = 1000;
inline constexpr std::uint16_t kCloseProtocolError = 1002;
inline constexpr std::uint16_t kCloseNoCode = 1005;  // a close frame that carried no code; never sent
inline constexpr std::uint16_t kCloseTooBig = 1009;
inline constexpr std::size_t kMaxControlPayload = 125;
inline constexpr std::size_t kMaxHeaderBytes = 14;  // 2, the 64-bit length, the mask key

using MaskKey = std::array<std::uint8_t, 4>;

// One bit per opcode value 0..15: those of the enum above.
constexpr bool IsKnownOpcode(std::uint8_t bits) { return bits < 16 && ((0x0707u >> bits) & 1) != 0; }
constexpr bool IsControl(Opcode op) { return (static_cast<std::uint8_t>(op) & 0x08) != 0; }

// Who sent the frames being parsed: a client masks every frame, a server none.
enum class Sender : std::uint8_t { Client, Server };

struct FrameHeader {
  bool fin = false;
  Opcode opcode = Opcode::Continuation;
  bool masked = false;
  MaskKey mask{};  // when masked
  std::uint64_t payload = 0;
  std::size_t size = 0;  // the header's own bytes, the mask key included
};

// The frame-level rules; a frame breaking one is a protocol error (close code 1002).
enum class HeaderError : std::uint8_t {
  ReservedBits,
  UnknownOpcode,
  MaskedFromServer,
  UnmaskedFromClient,
  FragmentedControl,
  LongControl,
};

namespace detail {
// The rule each first byte of a header breaks (a HeaderError), or none: the
// reserved bits, the opcode, a control frame's FIN bit.
inline constexpr std::uint8_t kFirstByteGood = 0xff;
inline constexpr std::array<std::uint8_t, 256> kFirstByteVerdicts = [] {
  std::array<std::uint8_t, 256> verdicts{};
  const auto rule = [](HeaderError e) { return static_cast<std::uint8_t>(e); };
  for (unsigned first = 0; first < 256; ++first) {
    const auto bits = static_cast<std::uint8_t>(first & 0x0f);
    std::uint8_t& verdict = verdicts[first];
    verdict = kFirstByteGood;
    if ((first & 0x70) != 0) {
      verdict = rule(HeaderError::ReservedBits);
    } else if (!IsKnownOpcode(bits)) {
      verdict = rule(HeaderError::UnknownOpcode);
    } else if (IsControl(static_cast<Opcode>(bits)) && (first & 0x80) == 0) {
      verdict = rule(HeaderError::FragmentedControl);
    }
  }
  return verdicts;
}();
}  // namespace detail

// What parsing a header found; the header itself is written to the caller's
// FrameHeader (kept apart, so that the result stays a few bytes in registers).
struct HeaderParse {
  enum class Status : std::uint8_t { Incomplete, Complete, Error } status = Status::Incomplete;
  HeaderError error{};
  std::uint8_t opcodeBits = 0;  // as sent, for the error text

  // Error: what was wrong, and the code to close with.
  std::string Reason() const;
  static constexpr std::uint16_t kCloseCode = kCloseProtocolError;
};

// The header at the start of `bytes`, into `h` when Complete: Incomplete
// while some of it is still to come; an Error as soon as its first two bytes
// show one (every rule is there to see).
[[gnu::always_inline]] inline HeaderParse ParseFrameHeader(std::span<const std::uint8_t> bytes, Sender from,
                                                           FrameHeader& h) {
  using Status = HeaderParse::Status;
  if (bytes.size() < 2) return {};
  const std::uint8_t first = bytes[0], second = bytes[1];
  const std::uint8_t opcodeBits = first & 0x0f;
  const auto fail = [opcodeBits](HeaderError e) { return HeaderParse{Status::Error, e, opcodeBits}; };
  if (const std::uint8_t verdict = detail::kFirstByteVerdicts[first]; verdict != detail::kFirstByteGood)
    return fail(static_cast<HeaderError>(verdict));
  const bool masked = (second & 0x80) != 0;
  if (masked != (from == Sender::Client))
    return fail(from == Sender::Client ? HeaderError::UnmaskedFromClient : HeaderError::MaskedFromServer);
  const bool fin = (first & 0x80) != 0;
  const auto opcode = static_cast<Opcode>(opcodeBits);
  const std::uint8_t length7 = second & 0x7f;
  // 126 and 127 announce more.
  if (IsControl(opcode) && length7 > kMaxControlPayload) return fail(HeaderError::LongControl);
  const std::size_t lengthBytes = length7 == 127 ? 8 : length7 == 126 ? 2 : 0;
  const std::size_t size = 2 + lengthBytes + (masked ? 4 : 0);
  if (bytes.size() < size) return {};
  std::uint64_t payload = length7;
  if (length7 == 126) {
    payload = std::uint64_t{bytes[2]} << 8 | bytes[3];
  } else if (length7 == 127) {
    payload = 0;
    for (std::size_t i = 2; i < 10; ++i) payload = payload << 8 | bytes[i];
  }
  h.fin = fin;
  h.opcode = opcode;
  h.masked = masked;
  if (masked) std::memcpy(h.mask.data(), bytes.data() + 2 + lengthBytes, 4);
  h.payload = payload;
  h.size = size;
  return {Status::Complete, HeaderError{}, opcodeBits};
}

// The size of a frame header for `payload` bytes: the shortest length field.
constexpr std::size_t FrameHeaderSize(std::uint64_t payload, bool masked) {
  return 2 + (payload < 126 ? 0 : payload <= 0xffff ? 2 : 8) + (masked ? 4 : 0);
}

// Writes the header of a final frame of `payload` bytes at `out` (room for
// FrameHeaderSize bytes), masked with `mask` when given; returns its size.
inline std::size_t WriteFrameHeader(std::uint8_t* out, Opcode op, std::uint64_t payload,
                                    const std::optional<MaskKey>& mask = std::nullopt) {
  std::uint8_t* at = out;
  const std::uint8_t maskBit = mask ? 0x80 : 0;
  *at++ = static_cast<std::uint8_t>(0x80 | static_cast<std::uint8_t>(op));
  if (payload < 126) {
    *at++ = static_cast<std::uint8_t>(maskBit | payload);
  } else if (payload <= 0xffff) {
    *at++ = maskBit | 126;
    *at++ = static_cast<std::uint8_t>(payload >> 8);
    *at++ = static_cast<std::uint8_t>(payload);
  } else {
    *at++ = maskBit | 127;
    for (int shift = 56; shift >= 0; shift -= 8) *at++ = static_cast<std::uint8_t>(payload >> shift);
  }
  if (mask) {
    std::memcpy(at, mask->data(), 4);
    at += 4;
  }
  return static_cast<std::size_t>(at - out);
}

// A header written into a value of its own, for a writer that sends it apart
// from its payload.
struct HeaderBytes {
  std::array<std::uint8_t, kMaxHeaderBytes> bytes{};
  std::size_t size = 0;
};
inline HeaderBytes MakeFrameHeader(Opcode op, std::uint64_t payload,
                                   const std::optional<MaskKey>& mask = std::nullopt) {
  HeaderBytes h;
  h.size = WriteFrameHeader(h.bytes.data(), op, payload, mask);
  return h;
}

// XORs `size` bytes of `from` into `to` with the key (`from` == `to` unmasks
// in place), eight bytes at a time.
inline void ApplyMask(const std::uint8_t* from, std::uint8_t* to, std::size_t size, const MaskKey& key) {
  const std::uint8_t key8[8] = {key[0], key[1], key[2], key[3], key[0], key[1], key[2], key[3]};
  std::uint64_t wide;
  std::memcpy(&wide, key8, 8);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, from + i, 8);
    word ^= wide;
    std::memcpy(to + i, &word, 8);
  }
  for (; i < size; ++i) to[i] = from[i] ^ key[i & 3];
}

// A close frame's payload: the code, big-endian; none for kCloseNoCode.
template <class ByteString>
ByteString ClosePayload(std::uint16_t code) {
  using Byte = typename ByteString::value_type;
  if (code == kCloseNoCode) return {};
  return ByteString{static_cast<Byte>(code >> 8), static_cast<Byte>(code & 0xff)};
}

// The code a close frame's payload carries: kCloseNoCode for none; nullopt
// for a payload of one byte (a protocol error).
inline std::optional<std::uint16_t> CloseCodeOf(std::span<const std::uint8_t> payload) {
  if (payload.empty()) return kCloseNoCode;
  if (payload.size() == 1) return std::nullopt;
  return static_cast<std::uint16_t>(payload[0] << 8 | payload[1]);
}

}  // namespace plat::websocket
