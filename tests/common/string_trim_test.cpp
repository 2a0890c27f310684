// Blank text in the game's one sense: Unicode white space read from UTF-8,
// whatever is not a well-formed character counting as text.
#include "common/string_trim.hpp"

#include <gtest/gtest.h>

#include <string>

namespace string_trim_test {

namespace {

TEST(BlankText, UnicodeWhiteSpaceIsTrimmedAndOnlyItCountsAsBlank) {
  const struct {
    const char* name;
    std::string text;
    std::string trimmed;
  } cases[] = {
      {"empty", "", ""},
      {"blanks and line ends", " \t\r\n\v\f", ""},
      {"no-break, em and ideographic spaces", "\u00a0\u2003\u3000", ""},
      {"next line and line separator", "\u0085\u2028", ""},
      {"a word among wide spaces", "\u3000\u00a0code 1\u2003 ", "code 1"},
      {"zero-width space is not white space", "\u200b", "\u200b"},
      {"a stray continuation byte is text", "\xa0", "\xa0"},
      {"a cut character is text", " x\xc2", "x\xc2"},
      {"an overlong space is text", "\xc0\xa0", "\xc0\xa0"},
      {"a cut ideographic space is text", "\xe3\x80", "\xe3\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::Trim(c.text), c.trimmed);
    EXPECT_EQ(text::IsBlank(c.text), c.trimmed.empty());
  }
}

}  // namespace

}  // namespace string_trim_test
