/*
 * Maps single code points between upper and lower case with range arithmetic, special cases and a
 * table of alternating blocks, then applies that to whole UTF-8 strings. In both directions, the
 * irregular letters next to the table's blocks are handled before the table is searched. The
 * mapping is one code point to one code point, though the byte length may change.
 */
#include "engine/text/letter_case.hpp"

#include "engine/text/utf.hpp"

namespace eng::text {

namespace {

// Blocks where upper and lower case alternate: upper at even offsets from `first`.
struct PairedBlock {
  char32_t first, last;
};
// Both bounds are inclusive. Some blocks start at an odd code, so parity must be counted from
// first: 0x013A is offset 1 from 0x0139 and is therefore lower case.
constexpr PairedBlock kPairedBlocks[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x0139, 0x0148}, {0x014A, 0x0177}, {0x0179, 0x017E},
    {0x01A0, 0x01A5}, {0x01CD, 0x01DC}, {0x01DE, 0x01EF}, {0x01F8, 0x021F}, {0x0460, 0x0481},
    {0x048A, 0x04BF}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};

}  // namespace

char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, sitting among the letters; 0xD7, the multiplication sign, is left
  // out of ToLower likewise.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c == 0xB5) return 0x39C;
  if (c == 0x131) return 'I';
  if (c == 0x17F) return 'S';
  if (c == 0x1B0) return 0x1AF;  // ư
  for (const auto& b : kPairedBlocks) {
    if (c >= b.first && c <= b.last) return ((c - b.first) % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;  // Greek
  // Final sigma shares its capital with the ordinary one, so lowering the result gives 0x3C3, not
  // 0x3C2.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3AC && c <= 0x3AF) return c == 0x3AC ? 0x386 : c - 0x25;  // ά έ ή ί
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  if (c == 0x130) return 'i';
  if (c == 0x1AF) return 0x1B0;  // Ư
  for (const auto& b : kPairedBlocks) {
    if (c >= b.first && c <= b.last) return ((c - b.first) % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 0x25;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 0x3F;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

namespace {

template <class Map>
std::string MapText(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  // The loop has no step of its own and relies on DecodeUtf8 to advance pos.
  for (std::size_t pos = 0; pos < text.size();) AppendUtf8(out, map(DecodeUtf8(text, pos)));
  return out;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  return MapText(text, [](char32_t c) { return ToUpper(c); });
}
std::string ToLower(std::string_view text) {
  return MapText(text, [](char32_t c) { return ToLower(c); });
}

}  // namespace eng::text
