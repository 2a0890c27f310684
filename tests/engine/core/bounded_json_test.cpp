/*
 * Feeds literal and generated texts to the JSON readers and checks the reported fault, whether a
 * tree comes back, and what that tree prints. Tables of cases drive the depth and number tests,
 * and deep inputs are built from the reader's own bound, so the edge cases move with it. The plain
 * and the key-ordered reader must agree on each row of the depth table. The last part covers the
 * reader that replaces huge numbers by null and collects their keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/bounded_json.hpp"

namespace bounded_json_test {

using eng::JsonFault;

namespace {
// Wraps inner in that many array brackets, so Nested(2) gives [[1]]. A negative count would become
// a huge length in the cast.
std::string Nested(int levels, std::string_view inner = "1") {
  return std::string(static_cast<std::size_t>(levels), '[') + std::string(inner) +
         std::string(static_cast<std::size_t>(levels), ']');
}
}  // namespace

TEST(BoundedJson, RefusesTextNestedBeyondTheBoundAndTellsWhy) {
  struct Case {
    const char* what;
    std::string text;
    JsonFault fault;
  };
  const Case cases[] = {
      {"a plain object", R"({"a":[1,{"b":null}]})", JsonFault::None},
      {"exactly the bound", Nested(eng::kMaxJsonDepth), JsonFault::None},
      {"one level more", Nested(eng::kMaxJsonDepth + 1), JsonFault::TooDeep},
      {"far too deep, as a crafted file would be", Nested(100000), JsonFault::TooDeep},
      {"deep inside an object value", "{\"k\":" + Nested(200000, "{}") + "}", JsonFault::TooDeep},
      {"deep and cut short", std::string(100000, '['), JsonFault::TooDeep},
      {"cut short", R"({"a":)", JsonFault::Malformed},
      {"empty", "", JsonFault::Malformed},
      {"two values", "1 2", JsonFault::Malformed},
  };
  for (const Case& c : cases) {
    // Starting at Malformed makes the None rows prove that success is written too.
    JsonFault fault = JsonFault::Malformed;
    const auto tree = eng::ParseJson(c.text, &fault);
    EXPECT_EQ(fault, c.fault) << c.what;
    EXPECT_EQ(tree.has_value(), c.fault == JsonFault::None) << c.what;
    JsonFault orderedFault = JsonFault::Malformed;
    EXPECT_EQ(eng::ParseOrderedJson(c.text, &orderedFault).has_value(), c.fault == JsonFault::None) << c.what;
    EXPECT_EQ(orderedFault, c.fault) << c.what;
  }
  // The tree that passes can be copied and printed (both recurse per level).
  const auto deepest = eng::ParseJson(Nested(eng::kMaxJsonDepth));
  ASSERT_TRUE(deepest);
  const nlohmann::json copy = *deepest;
  // dump() adds no spaces, so the copy prints exactly the text that was parsed.
  EXPECT_EQ(copy.dump(), Nested(eng::kMaxJsonDepth));
}

TEST(BoundedJson, KeepsKeyOrderWhenAskedAndTakesATighterBound) {
  const auto ordered = eng::ParseOrderedJson(R"({"z":1,"a":2})");
  ASSERT_TRUE(ordered);
  EXPECT_EQ(ordered->dump(), R"({"z":1,"a":2})");
  JsonFault fault = JsonFault::None;
  // The bound is inclusive: with a bound of 2, three levels are refused and two pass.
  EXPECT_FALSE(eng::ParseJson(Nested(3), &fault, 2));
  EXPECT_EQ(fault, JsonFault::TooDeep);
  EXPECT_TRUE(eng::ParseJson(Nested(2), nullptr, 2));
  EXPECT_EQ(eng::DescribeJsonFault(JsonFault::TooDeep, 2), "nests arrays and objects deeper than 2 levels");
}

// A number beyond the range of a double is told apart from broken text and
// named by its key; the refusing reader reads each such number as null.
TEST(BoundedJson, NamesANumberOutOfRangeAndTheRefusingReaderReadsItAsNull) {
  const std::string vast(5000, '9');
  struct Case {
    const char* what;
    std::string text;
    JsonFault fault;
    const char* key;
  };
  // Length alone decides nothing: 1 with 300 zeros is 1e300, under the double limit of about
  // 1.8e308, while the short -1e400 is beyond it. A list element has no key, so its reported name
  // is empty.
  const Case cases[] = {
      {"inside an object", "{\"a\":{\"b\":" + vast + "}}", JsonFault::NumberOutOfRange, "b"},
      {"a large exponent in a list", "[1,-1e400]", JsonFault::NumberOutOfRange, ""},
      {"long yet within range", "{\"c\":1" + std::string(300, '0') + "}", JsonFault::None, ""},
      {"broken, not huge", "{\"a\":12x}", JsonFault::Malformed, ""},
  };
  for (const Case& c : cases) {
    JsonFault fault = JsonFault::None;
    std::string key;
    EXPECT_EQ(eng::ParseJson(c.text, &fault, eng::kMaxJsonDepth, &key).has_value(), c.fault == JsonFault::None)
        << c.what;
    EXPECT_EQ(fault, c.fault) << c.what;
    EXPECT_EQ(key, c.key) << c.what;
  }
  EXPECT_EQ(eng::DescribeJsonFault(JsonFault::NumberOutOfRange), "holds a number out of range");

  std::vector<std::string> refused;
  JsonFault fault = JsonFault::Malformed;
  const auto tree =
      eng::ParseJsonRefusingHugeNumbers("{\"i\":{\"x\":" + vast + ",\"y\":2},\"z\":-" + vast + "}", refused, &fault);
  ASSERT_TRUE(tree);
  EXPECT_EQ(fault, JsonFault::None);
  EXPECT_EQ(tree->dump(), R"({"i":{"x":null,"y":2},"z":null})");
  // Keys come in text order, without the path: x sits inside i and is listed as plain x.
  EXPECT_EQ(refused, (std::vector<std::string>{"x", "z"}));

  std::string many = "[";
  for (int n = 0; n < 40; ++n) many += (n ? "," : "") + vast;
  // Drops x and z, so the next call starts with an empty list.
  refused.clear();
  EXPECT_FALSE(eng::ParseJsonRefusingHugeNumbers(many + "]", refused, &fault));
  EXPECT_EQ(fault, JsonFault::NumberOutOfRange) << "past a few, the text is refused";
}

}  // namespace bounded_json_test
