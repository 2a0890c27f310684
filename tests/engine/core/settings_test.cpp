/*
 * Checks the key-value settings store: typed writes and reads, merging JSON into it, and checking
 * the result against rules. Each value keeps its kind, and a getter asked for another kind gives
 * the caller's default, except that an integer also reads as a double. LoadFile and MergeJson lay
 * the keys of a JSON object over those already present, and LoadFile reports a refused file
 * through its error text. CheckSettings then looks at the merged values and returns the first
 * fault as text, or an empty string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/settings.hpp"
#include "engine/core/settings_json.hpp"
#include "engine/core/settings_rules.hpp"

namespace settings_test {

using eng::Settings;

TEST(Settings, TypedSetReadsBackOnlyAsItsKind) {
  Settings s;
  // C++ prefers the built-in conversion from const char* to bool over the one to std::string, so a
  // Set without its own handling of literals would store true here.
  const char* literal = "text";
  s.Set("literal", literal);  // stays text, never a bool
  s.Set("string", std::string("str"));
  s.Set("int", 1024);
  s.Set("unsigned", 7u);
  s.Set("double", 0.5);
  s.Set("bool", true);

  EXPECT_EQ(s.GetString("literal"), "text");
  EXPECT_FALSE(s.GetBool("literal", false));
  EXPECT_EQ(s.GetString("string"), "str");
  EXPECT_EQ(s.GetInt("int"), 1024);
  EXPECT_EQ(s.GetDouble("int"), 1024.0) << "an integer reads as a number";
  EXPECT_EQ(s.GetInt("unsigned"), 7);
  EXPECT_EQ(s.GetDouble("double"), 0.5);
  // The widening goes one way only: 0.5 is not cut down to 0, the default comes back.
  EXPECT_EQ(s.GetInt("double", -1), -1) << "a fraction is no integer";
  EXPECT_TRUE(s.GetBool("bool"));
  EXPECT_EQ(s.GetInt("bool", -1), -1);
  EXPECT_EQ(s.GetString("int", "fb"), "fb");
  EXPECT_FALSE(s.Has("missing"));
  EXPECT_EQ(s.GetDouble("missing", 2.5), 2.5);

  s.Set("int", "now text");  // a later set replaces the kind too
  EXPECT_EQ(s.GetInt("int", -1), -1);
  EXPECT_EQ(s.GetString("int"), "now text");
}

TEST(Settings, JsonFileMergesEveryKey) {
  auto path = std::filesystem::temp_directory_path() / "carbattle-settings-test.json";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // LoadFile reads it. The value of "big" is 2^64 - 1, which fits no signed 64-bit integer.
  std::ofstream(path) << R"({"url":"ws://x","n":-3,"big":18446744073709551615,"f":1.5,"on":false,
                            "list":[1],"obj":{"a":1},"none":null})";
  Settings s;
  // "url" is also in the file and gets replaced; "kept" is not and must survive the merge.
  s.Set("url", "old");
  s.Set("kept", 1);
  ASSERT_TRUE(s.LoadFile(path));
  std::filesystem::remove(path);

  EXPECT_EQ(s.GetString("url"), "ws://x");
  EXPECT_EQ(s.GetInt("n"), -3);
  EXPECT_EQ(s.GetInt("big", 5), 5) << "beyond the integer range: no wrapped value";
  EXPECT_GT(s.GetDouble("big"), 1e19);
  EXPECT_EQ(s.GetDouble("f"), 1.5);
  EXPECT_TRUE(s.Has("on"));
  EXPECT_FALSE(s.GetBool("on", true));
  EXPECT_EQ(s.GetInt("kept"), 1);
  // Lists, objects and null leave their key present but cannot be read as text.
  for (const char* opaque : {"list", "obj", "none"}) {
    EXPECT_TRUE(s.Has(opaque)) << opaque;
    EXPECT_EQ(s.GetString(opaque, "fb"), "fb") << opaque;
  }
}

TEST(Settings, RefusesWhatIsNoJsonObjectNamingTheFile) {
  auto dir = std::filesystem::temp_directory_path();
  Settings s;
  std::string error;
  const auto missing = dir / "carbattle-no-such-settings.json";
  EXPECT_FALSE(s.LoadFile(missing, &error));
  EXPECT_EQ(error, "cannot read the settings file " + missing.string());
  struct Case {
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"[1,2]", "is not a JSON object"},
      {"{\"a\":", "is not valid JSON"},
      {"plain", "is not valid JSON"},
      // A crafted file nested this deep once ran the reader out of stack.
      {"{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
       "nests arrays and objects deeper than 64 levels"},
  };
  // The same store and error string serve all cases, so each refused file must replace the text of
  // the one before.
  for (const Case& c : cases) {
    auto path = dir / "carbattle-bad-settings.json";
    std::ofstream(path) << c.text;
    EXPECT_FALSE(s.LoadFile(path, &error)) << c.reason;
    EXPECT_EQ(error, "the settings file " + path.string() + " " + c.reason);
    std::filesystem::remove(path);
  }
  // Two of the refused files begin with the key "a"; nothing of them may have been stored.
  EXPECT_FALSE(s.Has("a"));
  // An array has no keys to merge, so it is ignored. json::array is needed to state that an array
  // is meant; in the next line, a list of pairs that begin with a string becomes an object.
  eng::MergeJson(s, nlohmann::json::array({1, 2}));
  eng::MergeJson(s, nlohmann::json{{"a", "b"}});
  EXPECT_EQ(s.GetString("a"), "b");
  EXPECT_FALSE(s.Has("0"));
}

// A present key read as another kind logs an error naming the key, once.
TEST(Settings, AKeyReadAsAnotherKindIsLoggedOnceByName) {
  std::vector<std::string> errors;
  // The sink gets a view of the text, so each error is copied into a string of its own.
  eng::Log::SetSink([&errors](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Error) errors.emplace_back(text);
  });
  Settings s;
  s.Set("room_app_id", 5);
  s.Set("flag", true);
  EXPECT_EQ(s.GetString("room_app_id", "shipped"), "shipped");
  // The same wrong read again: it gives the default once more but adds no second error.
  EXPECT_EQ(s.GetString("room_app_id", "shipped"), "shipped");
  EXPECT_EQ(s.GetDouble("room_app_id"), 5.0);  // an integer is a number: no error
  EXPECT_EQ(s.GetInt("flag", 3), 3);
  EXPECT_EQ(s.GetString("absent", "x"), "x");  // absent: the default without a word
  // The sink refers to the local errors and has to be removed before that vector goes out of
  // scope.
  eng::Log::SetSink({});
  EXPECT_EQ(errors,
            (std::vector<std::string>{"setting \"room_app_id\" holds an integer, not text; its default is used",
                                      "setting \"flag\" holds true or false, not an integer; its default is used"}));
}

TEST(Settings, TheRulesNameTheFirstKeyOfAWrongKindOrBeyondItsRange) {
  using eng::SettingKind;
  // The two numbers are the lowest and highest value allowed. The highest itself passes, as 10 and
  // 60 do in the cases below; a rule without numbers checks only the kind.
  const eng::SettingRule rules[] = {
      {"text", SettingKind::Text},
      {"count", SettingKind::Integer, 1, 10},
      {"seconds", SettingKind::Number, 0, 60},
      {"flag", SettingKind::Flag},
  };
  struct Case {
    const char* json;
    const char* fault;  // empty: accepted
  };
  // Keys that are absent or have no rule are accepted. 2.0 is refused for "count" because JSON
  // written with a decimal point is read as a floating-point number, even when it is whole. The
  // smallest 64-bit integer must appear unchanged in the message.
  const Case cases[] = {
      {R"({})", ""},
      {R"({"text":"a","count":10,"seconds":0.5,"flag":false,"other":[1]})", ""},
      {R"({"seconds":60})", ""},
      {R"({"text":5})", "setting \"text\" must be text, not an integer"},
      {R"({"count":0})", "setting \"count\" must be from 1 to 10, not 0"},
      {R"({"count":-9223372036854775808})", "setting \"count\" must be from 1 to 10, not -9223372036854775808"},
      {R"({"count":2.0})", "setting \"count\" must be an integer, not a number"},
      {R"({"seconds":60.5})", "setting \"seconds\" must be from 0 to 60, not 60.5"},
      {R"({"seconds":"1"})", "setting \"seconds\" must be a number, not text"},
      {R"({"flag":null})", "setting \"flag\" must be true or false, not a list, an object or null"},
      {R"({"count":3,"text":[]})", "setting \"text\" must be text, not a list, an object or null"},
  };
  for (const Case& c : cases) {
    // Adds the JSON text to a failure message, since every case fails at the same line.
    SCOPED_TRACE(c.json);
    Settings s;
    eng::MergeJson(s, nlohmann::json::parse(c.json));
    EXPECT_EQ(eng::CheckSettings(s, rules), c.fault);
  }
}
}  // namespace settings_test
