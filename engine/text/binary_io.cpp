/*
 * Packs integers and strings into a growing byte buffer and reads them back through a position
 * that moves only on success. Strings build on the 7-bit integer code for their byte count.
 */
#include "engine/text/binary_io.hpp"

#include "engine/text/utf.hpp"

namespace eng::text {

void BinaryWriter::Write7BitEncodedInt(std::int32_t value) {
  // Unsigned, so the shift brings in zeros and the loop ends for negative values too. 300 gives
  // the bytes AC 02.
  auto bits = static_cast<std::uint32_t>(value);
  while (bits >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(bits | 0x80));
    bits >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(bits));
}

void BinaryWriter::WriteString(std::string_view utf8) {
  const std::string clean = SanitizeUtf8(utf8);
  // Counted after sanitizing, since replacements can change the length.
  Write7BitEncodedInt(static_cast<std::int32_t>(clean.size()));
  bytes_.insert(bytes_.end(), clean.begin(), clean.end());
}

std::optional<std::int32_t> BinaryReader::Read7BitEncodedInt() {
  std::uint32_t value = 0;
  for (std::size_t k = 0; k < 5; ++k) {
    if (pos_ + k >= bytes_.size()) return std::nullopt;
    const std::uint8_t b = bytes_[pos_ + k];
    if (k == 4 && b > 0x0F) return std::nullopt;  // more than 32 bits
    value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * k);
    if ((b & 0x80) == 0) {
      // The position moves only once the last byte is found.
      pos_ += k + 1;
      return static_cast<std::int32_t>(value);
    }
  }
  return std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
  const std::size_t start = pos_;
  const auto length = Read7BitEncodedInt();
  if (!length || *length < 0 || static_cast<std::size_t>(*length) > Remaining()) {
    // The length may already have been consumed, so step back before it.
    pos_ = start;
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const char*>(bytes_.data() + pos_);
  pos_ += static_cast<std::size_t>(*length);
  return SanitizeUtf8(std::string_view(data, static_cast<std::size_t>(*length)));
}

std::optional<std::span<const std::uint8_t>> BinaryReader::ReadBytes(std::size_t count) {
  if (count > Remaining()) return std::nullopt;
  auto out = bytes_.subspan(pos_, count);
  pos_ += count;
  return out;
}

}  // namespace eng::text
