/*
 * Reads a picture's format and size from its first bytes, trying the PNG layout and then the JPEG
 * one. The number helpers are big-endian and do no range check, so each reader compares the buffer
 * length before calling them.
 */
#include "engine/web/picture_probe.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace eng {
namespace {

std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
         std::uint32_t{b[at + 3]};
}
std::uint32_t Big16(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 8) | std::uint32_t{b[at + 1]};
}

std::optional<PictureInfo> Sized(PictureFormat format, std::uint32_t width, std::uint32_t height) {
  constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
  // PNG sizes are 32 bits wide and could turn negative as int; JPEG's 16-bit ones always fit.
  if (width == 0 || height == 0 || width > kMax || height > kMax) return std::nullopt;
  return PictureInfo{format, static_cast<int>(width), static_cast<int>(height)};
}

// Signature, then the IHDR chunk: length, "IHDR", width, height.
std::optional<PictureInfo> ProbePng(std::span<const std::uint8_t> b) {
  static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach the end of the height: 8 signature, 4 length, 4 type, 4 width, 4 height.
  if (b.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), b.begin())) return std::nullopt;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  return Sized(PictureFormat::Png, Big32(b, 16), Big32(b, 20));
}

// C4, C8 and CC lie in the frame header range but mean Huffman tables, a reserved marker and
// arithmetic coding conditions.
bool IsFrameHeader(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Start-of-image, then marker segments up to the first frame header, which
// holds the height and width.
std::optional<PictureInfo> ProbeJpeg(std::span<const std::uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8 || b[2] != 0xFF) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame header
    const std::uint32_t length = Big16(b, at + 2);
    if (length < 2) return std::nullopt;
    if (IsFrameHeader(marker)) {
      // Marker 2, length 2, precision 1, height 2 and width 2 make 9 bytes; the length field
      // counts itself but not the marker, hence 7.
      if (length < 7 || at + 9 > b.size()) return std::nullopt;
      return Sized(PictureFormat::Jpeg, Big16(b, at + 7), Big16(b, at + 5));
    }
    // With FF E0 00 10 at 2, the length is 16 and the next marker is expected at 2 + 2 + 16 = 20.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureInfo> ProbePicture(std::span<const std::uint8_t> bytes) {
  if (auto png = ProbePng(bytes)) return png;
  return ProbeJpeg(bytes);
}

}  // namespace eng
