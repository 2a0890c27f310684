// The binary serializer's byte layouts, its presence flags and misuse, and
// the one-text layout of the offer-rule file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "data/serializer.hpp"

namespace {

using namespace Tavlin::Tools::Data;
using Bytes = std::vector<std::uint8_t>;

Bytes Written(const std::function<void(RawSerializer&)>& write) {
  std::ostringstream out;
  RawSerializer serializer(out);
  write(serializer);
  serializer.Flush();
  const std::string s = out.str();
  return Bytes(s.begin(), s.end());
}

TEST(RawSerializer, ByteTable) {
  struct Case {
    const char* what;
    std::function<void(RawSerializer&)> write;
    Bytes expected;
  };
  const std::string long200(200, 'a');
  const Case cases[] = {
      {"int 1", [](auto& s) { s.Serialize(std::int32_t{1}); }, {1, 0, 0, 0}},
      {"true", [](auto& s) { s.Serialize(true); }, {1}},
      {"abc", [](auto& s) { s.Serialize(std::string_view("abc")); }, {3, 'a', 'b', 'c'}},
      {"empty text", [](auto& s) { s.Serialize(std::string_view()); }, {0}},
      {"e acute", [](auto& s) { s.Serialize(u'\u00e9'); }, {0xC3, 0xA9}},
      {"euro", [](auto& s) { s.Serialize(u'\u20ac'); }, {0xE2, 0x82, 0xAC}},
      {"int16 -2", [](auto& s) { s.Serialize(std::int16_t{-2}); }, {0xFE, 0xFF}},
      {"uint64 1", [](auto& s) { s.Serialize(std::uint64_t{1}); }, {1, 0, 0, 0, 0, 0, 0, 0}},
      {"float 1", [](auto& s) { s.Serialize(1.0f); }, {0, 0, 0x80, 0x3F}},
      {"bytes",
       [](auto& s) {
         s.Serialize(Bytes{9, 8});
       },
       {2, 0, 0, 0, 9, 8}},
      {"chars", [](auto& s) { s.Serialize(std::u16string(u"a\u00e9")); }, {2, 0, 0, 0, 'a', 0xC3, 0xA9}},
      {"nullable null", [](auto& s) { s.SerializeNullable(nullptr); }, {1}},
      {"nullable marker", [](auto& s) { s.SerializeNullable(DBNull); }, {0}},
      {"nullable 5", [](auto& s) { s.SerializeNullable(std::int32_t{5}); }, {2, 5, 0, 0, 0}},
      {"absent int", [](auto& s) { s.Serialize(std::optional<std::int32_t>()); }, {1}},
      {"present 7", [](auto& s) { s.Serialize(std::optional<std::int32_t>(7)); }, {2, 7, 0, 0, 0}},
      {"two ints",
       [](auto& s) {
         s.Serialize(std::int32_t{1});
         s.Serialize(std::int32_t{2});
       },
       {1, 0, 0, 0, 2, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.expected) << c.what;

  const Bytes text200 = Written([&](auto& s) { s.Serialize(std::string_view(long200)); });
  ASSERT_EQ(text200.size(), 202u);
  EXPECT_EQ(text200[0], 0xC8);
  EXPECT_EQ(text200[1], 0x01);

  Guid guid;
  guid.bytes[0] = 0xAB;
  const Bytes g = Written([&](auto& s) { s.Serialize(guid); });
  ASSERT_EQ(g.size(), 20u);
  EXPECT_EQ(Bytes(g.begin(), g.begin() + 5), (Bytes{0x10, 0, 0, 0, 0xAB}));
}

TEST(RawSerializer, MisuseThrowsBeforeWriting) {
  std::ostringstream out;
  RawSerializer serializer(out);
  try {
    serializer.Serialize(std::optional<std::string>());
    FAIL();
  } catch (const RawSerializerException& e) {
    EXPECT_STREQ(e.what(),
                 "Serialize(string val) cannot be used to serialize a null string.  Use SerializeNullable instead.");
  }
  EXPECT_THROW(serializer.Serialize(char16_t{0xD800}), RawSerializerException);
  serializer.Flush();
  EXPECT_TRUE(out.str().empty());
}

TEST(RawDeserializer, ReadsBackFlagsAndFailures) {
  RawDeserializer zero(Bytes{0, 9});
  EXPECT_FALSE(zero.DeserializeNInt().has_value());
  EXPECT_EQ(zero.Remaining(), 1u) << "one byte consumed";

  RawDeserializer bad(Bytes{3});
  try {
    (void)bad.DeserializeNullable<std::int32_t>();
    FAIL();
  } catch (const RawSerializerException& e) {
    EXPECT_STREQ(e.what(), "Expected a code byte during deserialization of Int32");
  }

  RawDeserializer flags(Bytes{0, 1, 2, 5, 0, 0, 0});
  EXPECT_EQ(flags.DeserializeNullable<std::int32_t>().kind, NullableValue<std::int32_t>::Kind::DBNull);
  EXPECT_EQ(flags.DeserializeNullable<std::int32_t>().kind, NullableValue<std::int32_t>::Kind::Null);
  EXPECT_EQ(flags.DeserializeNullable<std::int32_t>().value, 5);

  const DateTime date{637'500'000'000'000'000};
  RawDeserializer dates(Written([&](auto& s) {
    s.Serialize(date);
    s.Serialize(std::string_view("h\u00e9"));
  }));
  EXPECT_EQ(dates.DeserializeDateTime(), date);
  EXPECT_EQ(dates.DeserializeString(), "h\u00e9");
  EXPECT_THROW(dates.DeserializeInt(), std::ios_base::failure) << "end of data";
  RawDeserializer outOfRange(Written([](auto& s) { s.Serialize(std::int64_t{-1}); }));
  EXPECT_THROW(outOfRange.DeserializeDateTime(), RawSerializerException);
  RawDeserializer truncated(Bytes{5, 'a'});
  EXPECT_THROW(truncated.DeserializeString(), std::ios_base::failure);
}

struct Rules {
  int version = 0;
  std::string name;
};
void from_json(const nlohmann::json& j, Rules& r) {
  r.version = j.value("version", r.version);
  r.name = j.value("name", r.name);
}
void to_json(nlohmann::json& j, const Rules& r) { j = {{"name", r.name}, {"version", r.version}}; }

TEST(StringSerializationAPI, FillsTheTargetAndWritesCompactText) {
  Rules rules{1, "kept"};
  StringSerializationAPI::DeserializeOverride(R"({"version": 3})", rules);
  EXPECT_EQ(rules.version, 3);
  EXPECT_EQ(rules.name, "kept");
  EXPECT_EQ(StringSerializationAPI::Serialize(rules), R"({"name":"kept","version":3})");
  EXPECT_ANY_THROW(StringSerializationAPI::DeserializeOverride("{oops", rules));
}

TEST(ConditionFile, OneTextValueRewrittenWithoutTruncation) {
  const auto path = std::filesystem::temp_directory_path() / "serializer_test_condition.axc";
  std::filesystem::remove(path);
  EXPECT_FALSE(ConditionFile::Read(path).has_value());
  ASSERT_TRUE(ConditionFile::Write(path, "a much longer rules text"));
  ASSERT_TRUE(ConditionFile::Write(path, "short"));
  EXPECT_EQ(ConditionFile::Read(path), "short");
  EXPECT_EQ(std::filesystem::file_size(path), 25u) << "the old tail stays behind";
  std::filesystem::remove(path);
}

}  // namespace
