/*
 * Converts between UTF-8 and UTF-16 by way of single code points. DecodeUtf8 and AppendUtf8 hold
 * the UTF-8 rules, and the other functions loop over them, so they agree on what counts as
 * ill-formed. The little-endian byte functions add only the splitting and joining of 16-bit units.
 */
#include "engine/text/utf.hpp"

namespace eng::text {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

template <class Sink>
void ForEachCodePoint(std::string_view text, Sink sink) {
  for (std::size_t pos = 0; pos < text.size();) sink(DecodeUtf8(text, pos));
}

}  // namespace

// Needs pos < text.size(). At least one byte is consumed even on failure, which is what makes the
// callers' loops end.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t cp = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; leads above
  // 0xF4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
    // Narrowing the second byte refuses bad values before they are built: overlong forms after
    // 0xE0 and 0xF0, surrogates after 0xED, and values above U+10FFFF after 0xF4.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacementCharacter;
  }
  for (int k = 1; k < length; ++k) {
    if (pos >= text.size()) return kReplacementCharacter;
    const auto b = static_cast<unsigned char>(text[pos]);
    // The offending byte is not consumed, so it can start the next code point: E2 82 41 gives one
    // U+FFFD and then 'A'.
    if (k == 1 ? (b < low || b > high) : !IsContinuation(b)) return kReplacementCharacter;
    // Six bits per byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Replaced before the length is chosen, so the substitute takes the ordinary three-byte branch.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    if (DecodeUtf8(text, pos) == kReplacementCharacter && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
      return false;  // a replacement for bad bytes, not a real U+FFFD
    }
  }
  return true;
}

std::string SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  // A starting size only, since one bad byte grows into the three bytes of U+FFFD.
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t cp) { AppendUtf8(out, cp); });
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for the whole result: a code point never needs more UTF-16 units than the bytes it was
  // read from.
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t cp) {
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction; its top ten bits give 0xD83D and its low ten
      // 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  });
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      // The low half was used up with the high one; without this step it would be read again as a
      // lone surrogate.
      ++i;
    }
    AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
  }
  return out;
}

std::vector<std::uint8_t> EncodeUtf16Le(std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    // Split by value, so the output order does not depend on the host: 0x20AC becomes AC 20.
    bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  return bytes;
}

std::string DecodeUtf16Le(std::span<const std::uint8_t> bytes) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // Stops before an odd last byte, which is answered with U+FFFD after the text. A leading
  // byte-order mark is not removed and stays as U+FEFF.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  }
  std::string out = Utf16ToUtf8(units);
  if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacementCharacter);
  return out;
}

// Equals Utf8ToUtf16(text).size(), but without building the string.
std::size_t Utf16Length(std::string_view text) {
  std::size_t length = 0;
  ForEachCodePoint(text, [&](char32_t cp) { length += cp >= 0x10000 ? 2 : 1; });
  return length;
}

}  // namespace eng::text
