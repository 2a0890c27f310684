#pragma once
// UTF-8 (the engine's text) and UTF-16 (the platform's strings, files in
// UTF-16LE). Invalid input never fails: each ill-formed UTF-8 sequence
// (maximal subpart), lone surrogate or odd trailing byte becomes U+FFFD.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes one code point at `pos` and moves past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);  // a surrogate or > U+10FFFF becomes U+FFFD

bool IsValidUtf8(std::string_view text);
std::string SanitizeUtf8(std::string_view text);  // text itself when valid

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// UTF-16 little endian, no byte-order mark.
std::vector<std::uint8_t> EncodeUtf16Le(std::string_view text);
std::string DecodeUtf16Le(std::span<const std::uint8_t> bytes);

// Length of the text in UTF-16 units (the platform's string length).
std::size_t Utf16Length(std::string_view text);

}  // namespace eng::text
