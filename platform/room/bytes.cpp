/*
 * Turns numbers into bytes, high byte first, and back again. Writers append to whichever buffer
 * out() picks, while reads ask Have first and move pos_ only when enough bytes remain. Failure
 * sticks, so a caller may read several fields in a row and test failed() once at the end.
 */
#include "platform/room/bytes.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace plat::room {

void ByteWriter::U16(std::uint16_t v) {
  auto& o = out();
  o.push_back(static_cast<std::uint8_t>(v >> 8));
  o.push_back(static_cast<std::uint8_t>(v));
}

void ByteWriter::U32(std::uint32_t v) {
  auto& o = out();
  for (int shift = 24; shift >= 0; shift -= 8) o.push_back(static_cast<std::uint8_t>(v >> shift));
}

void ByteWriter::F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }

void ByteWriter::Raw(std::span<const std::uint8_t> bytes) { out().insert(out().end(), bytes.begin(), bytes.end()); }

void ByteWriter::Raw(std::string_view text) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
  out().insert(out().end(), p, p + text.size());
}

void ByteWriter::PatchU16(std::size_t offset, std::uint16_t v) {
  auto& o = out();
  if (offset + 2 > o.size()) return;
  o[offset] = static_cast<std::uint8_t>(v >> 8);
  o[offset + 1] = static_cast<std::uint8_t>(v);
}

// After one short read, later ones fail too: with two bytes left, a U32 fails, and a U8 after it
// yields 0 although a byte is there.
bool ByteReader::Have(std::size_t n) {
  if (failed_ || remaining() < n) {
    failed_ = true;
    return false;
  }
  return true;
}

std::uint8_t ByteReader::U8() { return Have(1) ? data_[pos_++] : 0; }

std::uint16_t ByteReader::U16() {
  if (!Have(2)) return 0;
  auto v = static_cast<std::uint16_t>((data_[pos_] << 8) | data_[pos_ + 1]);
  pos_ += 2;
  return v;
}

std::uint32_t ByteReader::U32() {
  if (!Have(4)) return 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | data_[pos_ + static_cast<std::size_t>(i)];
  pos_ += 4;
  return v;
}

float ByteReader::F32() { return std::bit_cast<float>(U32()); }

std::span<const std::uint8_t> ByteReader::Raw(std::size_t n) {
  if (!Have(n)) return {};
  auto s = data_.subspan(pos_, n);
  pos_ += n;
  return s;
}

bool ByteReader::ReadInto(std::span<std::uint8_t> out) {
  auto s = Raw(out.size());
  // Tests the flag rather than an empty span, since a request for zero bytes succeeds with an
  // empty span.
  if (failed_) return false;
  std::copy(s.begin(), s.end(), out.begin());
  return true;
}

ByteReader ByteReader::Sub(std::size_t n) {
  auto s = Raw(n);
  ByteReader sub(s);
  // Without this, a failed cut would look like a valid reader of length zero.
  if (failed_) sub.failed_ = true;
  return sub;
}

}  // namespace plat::room
