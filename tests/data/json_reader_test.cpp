// The reader's nesting bound is the engine's: texts nested exactly that deep
// are read, one level more is refused as too deep, by either of its parsers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json_reader.hpp"
#include "engine/core/bounded_json.hpp"

namespace json_reader_test {

namespace {

std::string Nested(int depth, const std::string& inner = "") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, NestingBoundMatchesTheEnginesBoundOnBothParsers) {
  struct Case {
    std::string text;
    jr::Fault fault;
  };
  const Case cases[] = {
      {Nested(eng::kMaxJsonDepth), jr::Fault::None},
      {Nested(eng::kMaxJsonDepth + 1), jr::Fault::TooDeep},
      {Nested(eng::kMaxJsonDepth, "1"), jr::Fault::None},
      {Nested(eng::kMaxJsonDepth + 1, "1"), jr::Fault::TooDeep},
      // A number past 64 bits sends the text to the tree parser.
      {Nested(eng::kMaxJsonDepth, "123456789012345678901234567890"), jr::Fault::None},
      {Nested(eng::kMaxJsonDepth + 1, "123456789012345678901234567890"), jr::Fault::TooDeep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.size());
    jr::Fault fault = jr::Fault::Malformed;
    const jr::Tree tree = jr::Parse(c.text, &fault);
    EXPECT_EQ(fault, c.fault);
    EXPECT_EQ(static_cast<bool>(tree), c.fault == jr::Fault::None);
  }
}

// Reading straight from the fast parser's tree: the last of a repeated key,
// distinct keys counted once, and elements of every size walked in order.
TEST(JsonReader, RepeatedKeysAndMixedListsReadInTextOrder) {
  const jr::Tree root = jr::Parse(std::string_view(R"({"a":1,"b":[[1,2],{"k":[3]},-4.5,"x",7,null],"a":"2"})"));
  ASSERT_TRUE(root);
  EXPECT_EQ(jr::Int(*root, "a"), 2);
  EXPECT_EQ(jr::Count(*root), 2u);
  const jr::List list = jr::Elements(*root, "b");
  ASSERT_EQ(list.size(), 6u);
  std::vector<std::string> texts;
  for (const jr::Json element : list) texts.push_back(jr::Dump(element));
  EXPECT_EQ(texts, (std::vector<std::string>{"[1,2]", "{\"k\":[3]}", "-4.5", "\"x\"", "7", "null"}));
  EXPECT_EQ(jr::Int(list[4]), 7);
  EXPECT_EQ(jr::Int(jr::Elements(list[1], "k")[0]), 3);
  EXPECT_EQ(jr::Long(list[2]), -4);
  EXPECT_TRUE(jr::IsNull(list[9]));  // past the end: nothing
  EXPECT_EQ(jr::Str(list[9]), std::nullopt);
  EXPECT_FALSE(jr::Flag(list[6]));
}

// Inside a parse scope a text is parsed once, however often it is read; a
// refused text keeps its reason; the scope's end lets the trees go.
TEST(JsonReader, AScopeParsesEachTextOnce) {
  const std::string_view text = R"({"k":[1,2,3]})";
  const std::int64_t before = jr::TextsParsed();
  {
    const jr::ParseScope scope;
    const jr::Tree first = jr::Parse(text);
    {
      const jr::ParseScope inner;
      EXPECT_EQ(jr::Elements(*jr::Parse(rec::Text(std::string(text))), "k").size(), 3u);
    }
    EXPECT_EQ(jr::Int(jr::Elements(*jr::Parse(text), "k")[2]), 3);
    EXPECT_EQ(jr::TextsParsed() - before, 1);
    EXPECT_EQ(jr::Int(*jr::Parse(std::string_view(R"({"k":9})")), "k"), 9);  // another text
    for (int i = 0; i < 2; ++i) {
      jr::Fault fault = jr::Fault::None;
      EXPECT_FALSE(jr::Parse(Nested(eng::kMaxJsonDepth + 1), &fault));
      EXPECT_EQ(fault, jr::Fault::TooDeep);
    }
    EXPECT_EQ(jr::TextsParsed() - before, 3);
  }
  EXPECT_TRUE(jr::Parse(text));
  EXPECT_EQ(jr::TextsParsed() - before, 4);
}

}  // namespace

}  // namespace json_reader_test
