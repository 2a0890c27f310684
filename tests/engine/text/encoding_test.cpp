/*
 * Checks conversion between UTF-8 and UTF-16, letter case, a binary reader and writer, and
 * currency symbols. Malformed text is never refused by the converters: the damaged part turns into
 * U+FFFD and the rest is kept. The binary reader behaves the other way, giving an empty result for
 * data that is cut short or out of range and leaving its position where the failed read began.
 * Strings cross both halves, since the writer repairs text before storing it and the reader
 * repairs it again on the way out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/text/binary_io.hpp"
#include "engine/text/currency.hpp"
#include "engine/text/letter_case.hpp"
#include "engine/text/utf.hpp"

namespace eng::text {
namespace encoding_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(TextUtf, RoundTripIncludingOutsideTheBasicPlane) {
  const std::string text = "héllo ổ 😀 Đường";
  const std::u16string units = Utf8ToUtf16(text);
  EXPECT_EQ(units.size(), Utf16Length(text));
  // The length counts UTF-16 units: the emoji lies above U+FFFF and takes two, so 1 + 2 + 1 = 4.
  EXPECT_EQ(Utf16Length("a😀é"), 4u);
  EXPECT_EQ(Utf16ToUtf8(units), text);
  // U+1F600 becomes the pair D83D DE00, and each unit is stored low byte first, giving 3D D8 00
  // DE.
  EXPECT_EQ(EncodeUtf16Le("A😀"), (Bytes{0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(DecodeUtf16Le(EncodeUtf16Le(text)), text);
  EXPECT_TRUE(EncodeUtf16Le("").empty());
}

TEST(TextUtf, InvalidUtf8BecomesReplacementCharacters) {
  struct Row {
    const char* in;
    const char* out;
  };
  // The number of replacements follows the maximal subpart rule: a sequence that was valid until
  // it was cut gives one mark, while bytes that can never continue the lead give one apiece. The
  // literal holding \x80 is split because a following b would be read as another hex digit.
  const Row rows[] = {
      {"\xC3", "\uFFFD"},  // cut short
      {"a\x80"
       "b",
       "a\uFFFDb"},                                      // stray continuation
      {"\xE2\x82", "\uFFFD"},                            // cut three-byte form: one maximal subpart
      {"\xF0\x9F\x98", "\uFFFD"},                        // cut four-byte form
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xC0\xAF", "\uFFFD\uFFFD"},                      // overlong
      {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF5x", "\uFFFDx"},
      {"ok \xEF\xBF\xBD", "ok \uFFFD"},  // a real U+FFFD stays
  };
  for (const Row& r : rows) {
    // The direct repair and the trip through UTF-16 have to agree on the number of marks, so both
    // are compared with the same text.
    EXPECT_EQ(SanitizeUtf8(r.in), r.out) << r.in;
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(r.in)), r.out) << r.in;
  }
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  // An encoded U+FFFD is itself valid UTF-8, so finding that character in a text does not prove
  // that the input was damaged.
  EXPECT_TRUE(IsValidUtf8("ok \xEF\xBF\xBD"));
}

TEST(TextUtf, LoneSurrogatesAndOddBytes) {
  EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\uFFFDx");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xDC00})), "\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xDE00"), "😀");
  // The third byte is half a unit; it becomes one replacement mark instead of being dropped.
  EXPECT_EQ(DecodeUtf16Le(Bytes{0x41, 0x00, 0x42}), "A\uFFFD");
  EXPECT_EQ(DecodeUtf16Le(Bytes{0x00, 0xD8}), "\uFFFD");
}

TEST(TextLetterCase, VietnameseLatinGreekCyrillic) {
  EXPECT_EQ(ToUpper("xin chào thế giới, đường ơi ưu ỹ"), "XIN CHÀO THẾ GIỚI, ĐƯỜNG ƠI ƯU Ỹ");
  EXPECT_EQ(ToLower("XIN CHÀO THẾ GIỚI, ĐƯỜNG ƠI ƯU Ỹ"), "xin chào thế giới, đường ơi ưu ỹ");
  EXPECT_EQ(ToUpper("ǎ ĺ ž ÿ ñ"), "Ǎ Ĺ Ž Ÿ Ñ");
  // ß has no single-letter capital in the simple mapping and stays. ÷ lies among the Latin-1 small
  // letters, 0x20 above ×, so a blanket subtraction would change it into ×.
  EXPECT_EQ(ToUpper("straße ÷"), "STRAßE ÷");
  EXPECT_EQ(ToUpper("привет αβγ ς ά"), "ПРИВЕТ ΑΒΓ Σ Ά");
  EXPECT_EQ(ToUpper("e\u0301"), "E\u0301");  // combining marks kept
  EXPECT_EQ(ToUpper("chest2 \xC3"), "CHEST2 \uFFFD");
}

TEST(TextBinaryIo, SevenBitIntegers) {
  struct Row {
    std::int32_t value;
    Bytes bytes;
  };
  // Seven bits go into each byte, lowest first, with the top bit set while more follow. 300 is 2 *
  // 128 + 44, so it is written as 0x80 + 44 = 0xAC, then 0x02. Negative numbers are written as
  // their unsigned 32-bit pattern and need five bytes.
  const Row rows[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}},
      {16384, {0x80, 0x80, 0x01}},
      {INT32_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
      {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
  };
  for (const Row& r : rows) {
    BinaryWriter w;
    w.Write7BitEncodedInt(r.value);
    EXPECT_EQ(w.Bytes(), r.bytes) << r.value;
    BinaryReader reader(r.bytes);
    EXPECT_EQ(reader.Read7BitEncodedInt(), r.value);
    EXPECT_EQ(reader.Remaining(), 0u);
  }
  // Refused are an empty input, a number that stops while more bytes are promised, five bytes that
  // all promise more, and a fifth byte with a bit above the 32 available.
  for (const Bytes& bad :
       {Bytes{}, Bytes{0x80}, Bytes{0x80, 0x80, 0x80, 0x80, 0x80}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x1F}}) {
    BinaryReader reader(bad);
    EXPECT_FALSE(reader.Read7BitEncodedInt());
    EXPECT_EQ(reader.Position(), 0u);
  }
}

TEST(TextBinaryIo, LengthPrefixedStrings) {
  BinaryWriter w;
  w.WriteString("héllo");
  // The prefix counts UTF-8 bytes, not letters: é takes two, so five letters give 6.
  EXPECT_EQ(w.Bytes(), (Bytes{0x06, 'h', 0xC3, 0xA9, 'l', 'l', 'o'}));
  const std::string longText(200, 'x');
  w.WriteString(longText);
  w.WriteString("");
  const Bytes bytes = w.TakeBytes();
  // The first string fills bytes 0 to 6, so the next prefix starts at 7. 200 is 128 + 72, written
  // as 0x80 + 72 = 0xC8 and then 0x01.
  EXPECT_EQ(bytes[7], 0xC8);
  EXPECT_EQ(bytes[8], 0x01);
  BinaryReader reader(bytes);
  EXPECT_EQ(reader.ReadString(), "héllo");
  EXPECT_EQ(reader.ReadString(), longText);
  EXPECT_EQ(reader.ReadString(), "");
  EXPECT_FALSE(reader.ReadString());  // at the end

  // A length beyond the data, a negative length (-1) and an unfinished prefix all fail. The
  // position returns to 0 even where the prefix itself was readable.
  for (const Bytes& bad : {Bytes{0x05, 'a', 'b'}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, Bytes{0x80}}) {
    BinaryReader r(bad);
    EXPECT_FALSE(r.ReadString());
    EXPECT_EQ(r.Position(), 0u);
  }
  const Bytes badUtf8{0x02, 0xC3, 'a'};
  BinaryReader invalid(badUtf8);
  EXPECT_EQ(invalid.ReadString(), "\uFFFDa");
  BinaryWriter sanitized;
  sanitized.WriteString("\xC3");
  // Repair comes before the length is counted, so one bad byte is stored as length 3 and the three
  // bytes of U+FFFD.
  EXPECT_EQ(sanitized.Bytes(), (Bytes{0x03, 0xEF, 0xBF, 0xBD}));
}

TEST(TextBinaryIo, FixedWidthValuesAreLittleEndian) {
  BinaryWriter w;
  // The type is spelled out where the literal alone would choose another width, since the type
  // decides how many bytes are written.
  w.Write<std::int32_t>(1);
  w.Write(1.5f);
  w.Write(true);
  w.Write<std::int64_t>(-2);
  w.Write(0.25);
  w.Write<std::uint16_t>(0xBEEF);
  const Bytes& b = w.Bytes();
  // Four bytes of integer, four of float and one of bool make the first nine. 1.5f has the bit
  // pattern 3FC00000, stored in reverse byte order.
  EXPECT_EQ(Bytes(b.begin(), b.begin() + 9), (Bytes{1, 0, 0, 0, 0x00, 0x00, 0xC0, 0x3F, 1}));
  BinaryReader r(b);
  EXPECT_EQ(r.Read<std::int32_t>(), 1);
  EXPECT_EQ(r.Read<float>(), 1.5f);
  EXPECT_EQ(r.Read<bool>(), true);
  EXPECT_EQ(r.Read<std::int64_t>(), -2);
  EXPECT_EQ(r.Read<double>(), 0.25);
  EXPECT_EQ(r.Read<std::uint16_t>(), 0xBEEF);
  EXPECT_FALSE(r.Read<std::uint8_t>());
  EXPECT_FALSE(BinaryReader(Bytes{1, 2, 3}).Read<std::int32_t>());
  EXPECT_FALSE(BinaryReader(Bytes{1}).ReadBytes(2));
}

TEST(TextCurrency, SymbolsByIsoCode) {
  EXPECT_EQ(CurrencySymbol("VND"), "₫");
  EXPECT_EQ(CurrencySymbol("USD"), "$");
  EXPECT_EQ(CurrencySymbol("EUR"), "€");
  // An unknown code gives an empty string, not the code itself, so a caller that wants a fallback
  // has to test for it.
  EXPECT_EQ(CurrencySymbol("XYZ"), "");
  EXPECT_EQ(CurrencySymbol(""), "");
}

}  // namespace
}  // namespace encoding_test
}  // namespace eng::text
