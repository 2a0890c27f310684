// The binary serializer's byte layouts, its presence flags and misuse, and
// the one-text layout of the offer-rule file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "data/serializer.hpp"

namespace serializer_test {

namespace {

using namespace Tavlin::Tools::Data;

// Runs the given calls against a fresh serializer over a string stream and returns the bytes that
// arrive. The expected layouts and the round-trip tests below both get their bytes from here.
Bytes Written(const std::function<void(RawSerializer&)>& write) {
  std::ostringstream out;
  RawSerializer serializer(out);
  write(serializer);
  // Without the flush, bytes still held by the serializer could be missing from the stream's text.
  serializer.Flush();
  const std::string s = out.str();
  return Bytes(s.begin(), s.end());
}

// Takes head by value so that it can be extended and returned without touching the caller's bytes.
Bytes Concat(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A structure type of the game's own, written through its 3-byte image.
const Type kPlate = Type::StructureType("Plate", "Game", "Game", 3);
// A class the serializer has no layout for.
const Type kGarage = Type::ReferenceType("Garage", "Game", "Game");

// Pins the exact bytes for each kind of value. Numbers are little-endian. Text starts with a count
// in 7-bit groups, low group first: 200 is 0x48 plus the continuation bit, 0xC8, followed by 0x01.
// Byte arrays, character arrays, Guids and structures start with a four-byte count instead. In the
// nullable forms a flag byte comes first: 0 for DBNull, 1 for null, 2 when a value follows.
TEST(RawSerializer, ByteTable) {
  struct Case {
    const char* what;
    std::function<void(RawSerializer&)> write;
    Bytes expected;
  };
  Guid guid;
  // Different first and last bytes make a reversed or shifted image show up.
  guid.bytes[0] = 0xAB;
  guid.bytes[15] = 0xCD;
  const Bytes guidImage(guid.bytes.begin(), guid.bytes.end());
  const std::vector<Object> twoInts{std::int32_t{1}, std::int32_t{2}};
  // One element for each flag: null writes 1, DBNull writes 0, and 5 writes 2 followed by its four
  // bytes. No element count is written, so a reader has to know how many to expect.
  const std::vector<Object> nullables{nullptr, DBNull, std::int32_t{5}};
  // The second argument turns the flag byte on. The first entry has none and writes just its
  // value, 1; the null entry writes flag 1; the last writes flag 2 and then 9. Together that is
  // {1, 1, 2, 9}.
  const std::vector<ObjectInfo> infos{ObjectInfo(true), ObjectInfo(nullptr, true), ObjectInfo(std::uint8_t{9}, true)};
  const Case cases[] = {
      {"int 1", [](auto& s) { s.Serialize(std::int32_t{1}); }, {1, 0, 0, 0}},
      {"true", [](auto& s) { s.Serialize(true); }, {1}},
      {"abc", [](auto& s) { s.Serialize(std::string_view("abc")); }, {3, 'a', 'b', 'c'}},
      {"abc as std::string", [](auto& s) { s.Serialize(std::string("abc")); }, {3, 'a', 'b', 'c'}},
      {"empty text", [](auto& s) { s.Serialize(std::string_view()); }, {0}},
      {"200 characters", [](auto& s) { s.Serialize(std::string(200, 'a')); }, Concat({0xC8, 0x01}, Bytes(200, 'a'))},
      {"e acute", [](auto& s) { s.Serialize(u'\u00e9'); }, {0xC3, 0xA9}},
      {"euro", [](auto& s) { s.Serialize(u'\u20ac'); }, {0xE2, 0x82, 0xAC}},
      {"int16 -2", [](auto& s) { s.Serialize(std::int16_t{-2}); }, {0xFE, 0xFF}},
      {"uint64 1", [](auto& s) { s.Serialize(std::uint64_t{1}); }, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"float 1", [](auto& s) { s.Serialize(1.0f); }, {0, 0, 0x80, 0x3F}},
      {"decimal",
       [](auto& s) {
         // The smallest 32-bit integer is spelled as a subtraction because the literal 0x80000000
         // is unsigned and would not convert inside braces. Its sign bit ends up in the last byte,
         // 0x80.
         s.Serialize(Decimal{1, 2, 3, -0x7FFF'FFFF - 1});
       },
       {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0x80}},
      {"date", [](auto& s) { s.Serialize(DateTime{0x0102}); }, {2, 1, 0, 0, 0, 0, 0, 0}},
      {"bytes",
       [](auto& s) {
         // The count is a full four bytes even for two elements. In the character array case
         // below, the count is of characters and not of bytes: 2 is followed by three bytes, as
         // the accented letter takes two in UTF-8.
         s.Serialize(Bytes{9, 8});
       },
       {2, 0, 0, 0, 9, 8}},
      {"chars", [](auto& s) { s.Serialize(std::u16string(u"a\u00e9")); }, {2, 0, 0, 0, 'a', 0xC3, 0xA9}},
      {"guid", [&](auto& s) { s.Serialize(guid); }, Concat({0x10, 0, 0, 0}, guidImage)},
      {"structure",
       [](auto& s) {
         // A structure is written as the length of its image and then the image itself, the same
         // shape as the Guid with its count of 0x10.
         s.Serialize(Object(Structure{kPlate, {7, 8, 9}}));
       },
       {3, 0, 0, 0, 7, 8, 9}},
      {"object int", [](auto& s) { s.Serialize(Object(std::int32_t{1})); }, {1, 0, 0, 0}},
      {"nullable null", [](auto& s) { s.SerializeNullable(nullptr); }, {1}},
      {"nullable marker", [](auto& s) { s.SerializeNullable(DBNull); }, {0}},
      {"nullable 5", [](auto& s) { s.SerializeNullable(std::int32_t{5}); }, {2, 5, 0, 0, 0}},
      {"nullable empty optional", [](auto& s) { s.SerializeNullable(std::optional<std::int32_t>()); }, {1}},
      {"nullable optional 5", [](auto& s) { s.SerializeNullable(std::optional<std::int32_t>(5)); }, {2, 5, 0, 0, 0}},
      {"nullable null text", [](auto& s) { s.SerializeNullable(std::optional<std::string>()); }, {1}},
      {"nullable text", [](auto& s) { s.SerializeNullable(std::optional<std::string>("a")); }, {2, 1, 'a'}},
      {"absent int", [](auto& s) { s.Serialize(std::optional<std::int32_t>()); }, {1}},
      {"present 7", [](auto& s) { s.Serialize(std::optional<std::int32_t>(7)); }, {2, 7, 0, 0, 0}},
      {"absent guid", [](auto& s) { s.Serialize(std::optional<Guid>()); }, {1}},
      {"present guid", [&](auto& s) { s.Serialize(std::optional<Guid>(guid)); }, Concat({2, 0x10, 0, 0, 0}, guidImage)},
      {"absent date", [](auto& s) { s.Serialize(std::optional<DateTime>()); }, {1}},
      {"two ints, no count", [&](auto& s) { s.Serialize(std::span<const Object>(twoInts)); }, {1, 0, 0, 0, 2, 0, 0, 0}},
      {"nullable objects",
       [&](auto& s) { s.SerializeNullable(std::span<const Object>(nullables)); },
       {1, 0, 2, 5, 0, 0, 0}},
      {"object infos", [&](auto& s) { s.Serialize(std::span<const ObjectInfo>(infos)); }, {1, 1, 2, 9}},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.what;
}

// Each refused call must throw with the exact message and leave the output empty, so a caller can
// catch the error and carry on with the same stream.
TEST(RawSerializer, MisuseThrowsBeforeWriting) {
  const auto expectMessage = [](const std::function<void(RawSerializer&)>& write, const std::string& message) {
    std::ostringstream out;
    RawSerializer serializer(out);
    try {
      write(serializer);
      // Reached when the call returns normally. ADD_FAILURE records the failure without leaving
      // the lambda, so the output check still runs.
      ADD_FAILURE() << "no exception for: " << message;
    } catch (const RawSerializerException& e) {
      EXPECT_EQ(e.what(), message);
    }
    // Flushing first makes the emptiness check mean something; otherwise a stray byte could still
    // sit in the serializer.
    serializer.Flush();
    EXPECT_TRUE(out.str().empty()) << message;
  };
  // Shared by two cases, because a plain null and an Object holding DBNull are refused with the
  // same text.
  const std::string nullValue =
      "Serialize(object val) cannot be used to serialize a null value.  Use SerializeNullable instead.";
  expectMessage([](auto& s) { s.Serialize(std::optional<std::string>()); },
                "Serialize(string val) cannot be used to serialize a null string.  Use SerializeNullable instead.");
  expectMessage([](auto& s) { s.Serialize(nullptr); }, nullValue);
  expectMessage([](auto& s) { s.Serialize(Object(DBNull)); }, nullValue);
  expectMessage([](auto& s) { s.Serialize(Object(Reference{kGarage})); }, "Cannot serialize Game.Garage");
  // 0xD800 is the first half of a surrogate pair and has no UTF-8 form alone.
  expectMessage([](auto& s) { s.Serialize(char16_t{0xD800}); }, "A lone surrogate character cannot be serialized.");

  // The nullable path has written its flag before it finds the type unusable.
  std::ostringstream out;
  RawSerializer serializer(out);
  EXPECT_THROW(serializer.SerializeNullable(Object(Reference{kGarage})), RawSerializerException);
  serializer.Flush();
  // The flag 2 stays in the output after the exception, so unlike the calls above, a failed
  // nullable write leaves a stray byte behind.
  EXPECT_EQ(out.str(), std::string(1, '\x02'));
}

// Close pushes out what is pending, and from then on both writing and flushing throw a stream
// failure instead of being ignored.
TEST(RawSerializer, RefusesToWriteOnceClosed) {
  std::ostringstream memory;
  RawSerializer inMemory(memory);
  inMemory.Serialize(true);
  inMemory.Close();
  EXPECT_EQ(memory.str(), std::string(1, '\x01')) << "flushed before closing";
  EXPECT_THROW(inMemory.Serialize(true), std::ios_base::failure);
  EXPECT_THROW(inMemory.Flush(), std::ios_base::failure);
}

// TypeIO answers false, or an empty result when reading, for a type it has no entry for, and
// leaves the data untouched. That lets a caller try another path from the same position.
TEST(TypeIO, WritesRegisteredKindsOnly) {
  const TypeIO io;
  BinaryWriter out;
  EXPECT_TRUE(io.Write(out, std::int16_t{1}));
  EXPECT_FALSE(io.Write(out, Guid{})) << "a Guid goes through the structure path";
  EXPECT_FALSE(io.Write(out, Structure{kPlate, {1, 2, 3}}));
  EXPECT_FALSE(io.Write(out, Reference{kGarage}));
  EXPECT_FALSE(io.Write(out, nullptr));
  // Just the two bytes of the int16 are there, so the four refused writes added nothing.
  EXPECT_EQ(out.Bytes(), (Bytes{1, 0}));

  const Bytes two{2, 0};
  BinaryReader in(two);
  EXPECT_FALSE(io.Read(in, Type::Of(TypeKind::Guid)).has_value());
  EXPECT_EQ(in.Position(), 0u) << "nothing read for an unregistered type";
  // The refused Guid read did not move the position, so the same two bytes are still there to be
  // read as 2.
  EXPECT_EQ(io.Read(in, Type::Of(TypeKind::UInt16)), Object(std::uint16_t{2}));
}

// Writes each value, then reads it back using nothing but the type that the value itself reports.
// The unsigned samples lie above the signed maximum of their width, such as 65000 against 32767,
// so a reader with the wrong sign would fail.
TEST(RawDeserializer, EveryKindReadsBackThroughItsType) {
  Guid guid;
  guid.bytes[3] = 0x33;
  const Object values[] = {
      true,
      std::uint8_t{200},
      Bytes{1, 2, 3},
      u'\u20ac',
      std::u16string(u"x\u00e9"),
      Decimal{-1, 0, 7, 0x00020000},
      -2.5,
      std::int16_t{-300},
      std::int32_t{-70000},
      std::int64_t{-5'000'000'000},
      std::int8_t{-5},
      0.25f,
      std::string("h\u00e9"),
      std::uint16_t{65000},
      std::uint32_t{4'000'000'000},
      std::uint64_t{18'000'000'000'000'000'000u},
      DateTime{637'500'000'000'000'000},
      guid,
      Structure{kPlate, {4, 5, 6}},
  };
  for (const Object& value : values) {
    const Type type = value.GetType();
    RawDeserializer reader(Written([&](auto& s) { s.Serialize(value); }));
    EXPECT_EQ(reader.Deserialize(type), value) << type.FullName();
    // Equality alone would miss a reader that stops early; nothing may be left over, or the next
    // value in a stream would start at the wrong byte.
    EXPECT_EQ(reader.Remaining(), 0u) << type.FullName();
    RawDeserializer nullable(Written([&](auto& s) { s.SerializeNullable(value); }));
    EXPECT_EQ(nullable.DeserializeNullable(type), value) << type.FullName();
  }
}

TEST(RawDeserializer, ReadsBackFlagsAndFailures) {
  // Flag 0 means there is no value, so the 9 behind it must stay unread for whatever comes next.
  RawDeserializer zero(Bytes{0, 9});
  EXPECT_FALSE(zero.DeserializeNInt().has_value());
  EXPECT_EQ(zero.Remaining(), 1u) << "one byte consumed";

  // The general reader accepts the flags 0, 1 and 2 and throws on others, naming the wanted type.
  RawDeserializer bad(Bytes{3});
  try {
    (void)bad.DeserializeNullable(Type::Of(TypeKind::Int32));
    FAIL();
  } catch (const RawSerializerException& e) {
    EXPECT_STREQ(e.what(), "Expected a code byte during deserialization of Int32");
  }

  // Seven bytes hold three values: 0 is DBNull, 1 is null, and 2 introduces the four bytes of 5.
  // The general reader keeps DBNull and null apart, so the order of the three checks has to follow
  // the bytes.
  RawDeserializer flags(Bytes{0, 1, 2, 5, 0, 0, 0});
  EXPECT_TRUE(flags.DeserializeNullable(Type::Of(TypeKind::Int32)).IsDBNull());
  EXPECT_TRUE(flags.DeserializeNullable(Type::Of(TypeKind::Int32)).IsNull());
  EXPECT_EQ(flags.DeserializeNullable(Type::Of(TypeKind::Int32)), Object(std::int32_t{5}));

  // The named nullable readers: 2 and the value, anything else absent.
  RawDeserializer named(Written([](auto& s) {
    // The stream carries no type tags, so the reads below must come in the same order as these
    // writes.
    s.Serialize(std::optional<bool>(true));
    s.Serialize(std::optional<Decimal>(Decimal{1, 0, 0, 0}));
    s.Serialize(std::optional<DateTime>(DateTime{42}));
    s.Serialize(std::optional<Guid>(Guid{}));
    s.Serialize(std::optional<char16_t>());
    // A bare byte without a flag, placed here so that the last named reader takes it for one.
    s.Serialize(std::uint8_t{7});
  }));
  EXPECT_EQ(named.DeserializeNBool(), true);
  EXPECT_EQ(named.DeserializeNDecimal(), (Decimal{1, 0, 0, 0}));
  EXPECT_EQ(named.DeserializeNDateTime(), DateTime{42});
  EXPECT_EQ(named.DeserializeNGuid(), Guid{});
  EXPECT_EQ(named.DeserializeNChar(), std::nullopt);
  // The named readers are more lenient than DeserializeNullable: where that throws on an unknown
  // flag, they return no value.
  EXPECT_EQ(named.DeserializeNByte(), std::nullopt) << "flag 7 reads as absent";
  EXPECT_EQ(named.Remaining(), 0u);

  const DateTime date{637'500'000'000'000'000};
  RawDeserializer dates(Written([&](auto& s) {
    s.Serialize(date);
    s.Serialize(std::string_view("h\u00e9"));
  }));
  EXPECT_EQ(dates.DeserializeDateTime(), date);
  EXPECT_EQ(dates.DeserializeString(), "h\u00e9");
  // The date and the text used up all the bytes, so this read starts at the end and raises a
  // stream failure, not a RawSerializerException.
  EXPECT_THROW(dates.DeserializeInt(), std::ios_base::failure) << "end of data";
  // Minus one is a complete eight-byte value but no valid date, so it is the value that is refused
  // and not the length.
  RawDeserializer outOfRange(Written([](auto& s) { s.Serialize(std::int64_t{-1}); }));
  EXPECT_THROW(outOfRange.DeserializeDateTime(), RawSerializerException);
  // The count promises five bytes and one follows; the reader must throw rather than return a
  // shortened text.
  RawDeserializer truncated(Bytes{5, 'a'});
  EXPECT_THROW(truncated.DeserializeString(), std::ios_base::failure);
}

TEST(RawDeserializer, RefusesTypesAndImagesItCannotRead) {
  RawDeserializer reference(Bytes{0, 0, 0, 0});
  try {
    (void)reference.Deserialize(kGarage);
    FAIL();
  } catch (const RawSerializerException& e) {
    EXPECT_STREQ(e.what(), "Cannot deserialize Game.Garage, Game");
  }
  // The type is refused before any byte is taken.
  EXPECT_EQ(reference.Remaining(), 4u);

  // The count in the data has to match the size given by the type: 2 against a Plate's 3 here, and
  // 4 against a Guid's 16 below.
  RawDeserializer wrongSize(Bytes{2, 0, 0, 0, 1, 2});
  EXPECT_THROW((void)wrongSize.Deserialize(kPlate), RawSerializerException) << "a Plate image has 3 bytes";
  RawDeserializer shortGuid(Bytes{4, 0, 0, 0, 1, 2, 3, 4});
  EXPECT_THROW((void)shortGuid.DeserializeGuid(), RawSerializerException);
  // Read as a signed count, four 0xFF bytes are -1.
  RawDeserializer negative(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_THROW((void)negative.Deserialize(kPlate), RawSerializerException);
  // Here the count of 3 is right but the data ends after one byte, so the error is a stream
  // failure and not a format error.
  RawDeserializer cut(Bytes{3, 0, 0, 0, 1});
  EXPECT_THROW((void)cut.Deserialize(kPlate), std::ios_base::failure);
}

struct Rules {
  int version = 0;
  std::string name;
};
// The current field value serves as the default, so a key missing from the text leaves the field
// as it was. This function and to_json must stay in the same namespace as Rules, where the JSON
// library finds them by argument lookup.
void from_json(const nlohmann::json& j, Rules& r) {
  r.version = j.value("version", r.version);
  r.name = j.value("name", r.name);
}
void to_json(nlohmann::json& j, const Rules& r) { j = {{"name", r.name}, {"version", r.version}}; }

// Reading fills an existing object instead of building a new one: text with just a version changes
// 1 to 3 and leaves the name "kept". Written text has its keys in sorted order and no spaces.
TEST(StringSerializationAPI, FillsTheTargetAndWritesCompactText) {
  Rules rules{1, "kept"};
  StringSerializationAPI::DeserializeOverride(R"({"version": 3})", rules);
  EXPECT_EQ(rules.version, 3);
  EXPECT_EQ(rules.name, "kept");
  EXPECT_EQ(StringSerializationAPI::Serialize(rules), R"({"name":"kept","version":3})");
  EXPECT_ANY_THROW(StringSerializationAPI::DeserializeOverride("{oops", rules));
  // Nesting past the bound is refused while parsing, not walked.
  EXPECT_THROW(StringSerializationAPI::DeserializeOverride(std::string(100000, '[') + std::string(100000, ']'), rules),
               std::invalid_argument);
}

// A folder of its own under the system's temporary folder, removed after.
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "serializer_test_XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // finished path is read from the same string afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    // With an error code, remove_all reports trouble there instead of throwing out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
};

TEST_F(ScratchFolder, ConditionFileIsReplacedWholeAndReadsPastAnOldTail) {
  const auto path = folder / ConditionFile::kFileName;
  // A missing file is an ordinary case that reads as no value, not an error.
  EXPECT_FALSE(ConditionFile::Read(path).has_value());
  ASSERT_TRUE(ConditionFile::Write(path, "a much longer rules text"));
  ASSERT_TRUE(ConditionFile::Write(path, "short"));
  EXPECT_EQ(ConditionFile::Read(path), "short");
  EXPECT_EQ(std::filesystem::file_size(path), 6u) << "one count byte and the text, no old tail";
  // The name next to the target must be gone once a write has succeeded.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));

  // A file that still carries bytes behind its one value reads as that value.
  std::ofstream(path, std::ios::binary | std::ios::app) << "old tail";
  // The count byte of 5 ends the read before the appended bytes. The temporary stream above is
  // closed at the end of its statement, so those bytes are already in the file.
  EXPECT_EQ(ConditionFile::Read(path), "short");

  // A write that cannot happen leaves the saved value as it was.
  std::filesystem::create_directory(path.string() + ".tmp");
  // A directory now holds the ".tmp" name, so no file can be opened there, and the file inside
  // keeps a plain remove from clearing it away.
  std::ofstream(path.string() + ".tmp/blocker") << "x";
  EXPECT_FALSE(ConditionFile::Write(path, "new rules"));
  EXPECT_EQ(ConditionFile::Read(path), "short");
}

// Closing the serializer also closes the file stream it was given. The size of four bytes shows
// that the integer reached the file first.
TEST_F(ScratchFolder, SerializerCloseClosesTheFile) {
  std::ofstream file(folder / "closed.bin", std::ios::binary);
  RawSerializer serializer(file);
  serializer.Serialize(std::int32_t{1});
  serializer.Close();
  EXPECT_FALSE(file.is_open());
  EXPECT_EQ(std::filesystem::file_size(folder / "closed.bin"), 4u);
}

}  // namespace

}  // namespace serializer_test
