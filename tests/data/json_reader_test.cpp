// The reader's nesting bound is the engine's: texts nested exactly that deep
// are read, one level more is refused as too deep, by either of its parsers.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace

}  // namespace json_reader_test
