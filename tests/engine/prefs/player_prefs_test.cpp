/*
 * Checks how PreferenceStore reads and writes its file by opening a World on a temporary folder,
 * obtaining the store as a service, and inspecting values, files and logged errors. Tests either
 * let a first world write and a second one read, or plant a hand-written file before the store
 * first opens it. The fixture's folder is the only link between those worlds, so the file must be
 * in place before the store is requested. Faults come at two levels: a damaged file falls back to
 * defaults, while a single bad value costs only its own key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace player_prefs_test {

using namespace eng;

namespace {
struct PrefsTest : ::testing::Test {
  // The test's name keeps the folders of different tests in one run apart. GoogleTest builds a new
  // fixture for each test while that test is current, so current_test_info() is set here.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("prefs-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Clearing before the test as well as after it matters when an earlier run ended without
  // TearDown: its leftover file would be read as this test's input. Removing a folder that does
  // not exist is no error.
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  WorldConfig Config() {
    WorldConfig c;
    c.dataFolder = folder;
    return c;
  }
  std::filesystem::path File() { return folder / PreferenceStore::kFileName; }
  // A client world on the folder, with the errors its store logged while it read the file.
  struct Opened {
    std::unique_ptr<World> world;
    std::vector<std::string> errors;
    PreferenceStore& store() { return world->service<PreferenceStore>(); }
  };
  // The sink holds a reference to the local result, so it has to be in place before the store
  // reads its file and cleared before the function returns. Left set, it would go on writing
  // through a reference to a local whose lifetime may be over.
  Opened OpenCapturingErrors() {
    Opened opened;
    Log::SetSink([&opened](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) opened.errors.emplace_back(text);
    });
    opened.world = std::make_unique<World>(Config());
    // Called for its effect alone: requesting the service here makes the store read its file while
    // the sink is still listening.
    opened.store();
    Log::SetSink({});
    return opened;
  }
};
}  // namespace

TEST_F(PrefsTest, TypedValuesDefaultsAndTheEmptyKeySurviveARestart) {
  {
    World w(Config());
    auto& p = w.service<PreferenceStore>();
    // Nothing is stored yet, so each getter hands back the default passed to it. The empty string
    // is a key like the others.
    EXPECT_EQ(p.GetInt("Step", 0), 0);
    EXPECT_EQ(p.GetString("", "none"), "none");
    p.SetInt("FinishTut", 1);
    p.SetFloat("KV_gamesound", 0.25f);
    p.SetString("", "abc123");
    p.SetString("KV_activeCar", "3");
    // FinishTut was stored as an integer, so asking for it as a float finds nothing and yields the
    // default -1, not 1.
    EXPECT_EQ(p.GetFloat("FinishTut", -1), -1);  // a key keeps one type
    EXPECT_TRUE(p.Flush());
  }
  // The first world ended with the block above, so these values can only come from the file.
  World w(Config());
  auto& p = w.service<PreferenceStore>();
  EXPECT_EQ(p.GetInt("FinishTut"), 1);
  EXPECT_FLOAT_EQ(p.GetFloat("KV_gamesound"), 0.25f);
  EXPECT_EQ(p.GetString(""), "abc123");
  EXPECT_TRUE(p.HasKey(""));
  EXPECT_EQ(p.GetString("KV_activeCar"), "3");
}

TEST_F(PrefsTest, ACrashDuringSaveKeepsThePreviousFile) {
  {
    World w(Config());
    w.service<PreferenceStore>().SetInt("coins", 7);
    ASSERT_TRUE(w.service<PreferenceStore>().Flush());
  }
  // A save that died half-way leaves only a partial temporary file behind.
  std::ofstream(File().string() + ".tmp") << "{\"i\":{\"coins\":9";
  // Loading must ignore the temporary file: 7 comes from the finished save, whereas the partial
  // one mentions 9.
  World w(Config());
  EXPECT_EQ(w.service<PreferenceStore>().GetInt("coins"), 7);
}

TEST_F(PrefsTest, DamagedFilesAreLoggedAndReplacedByDefaults) {
  // Builds 100000 arrays nested in each other. A reader that recursed once per level could exhaust
  // the stack, so this input must end in a logged error and not a crash.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The cases are a text cut off in the middle, a root that is no object, a section that is no
  // object, bytes that are not JSON, and extreme nesting.
  for (const std::string& content : {std::string("{\"i\":{\"coins\":"), std::string("[1,2]"), std::string("{\"s\":5}"),
                                     std::string("\x01\x02"), "{\"i\":{\"coins\":" + deep + "}}"}) {
    std::filesystem::create_directories(folder);
    std::ofstream(File(), std::ios::trunc) << content;
    // The count is read before the world opens so that only this file's error is measured.
    // Switching the log off keeps it quiet, yet errors are still counted, as the check for one
    // more shows.
    int errors = Log::ErrorCount();
    Log::SetEnabled(false);
    World w(Config());
    auto& p = w.service<PreferenceStore>();
    Log::SetEnabled(true);
    EXPECT_EQ(Log::ErrorCount(), errors + 1) << content;
    EXPECT_FALSE(p.HasKey("coins")) << content;
    // After the defaults take over, the store must still accept a value and write it out.
    p.SetInt("coins", 1);
    EXPECT_TRUE(p.Flush());
  }
}

TEST_F(PrefsTest, NumbersBeyondTheirKindAreRefusedOneByOneWithALoggedError) {
  std::filesystem::create_directories(folder);
  const std::string vast(5000, '9');  // beyond any number type
  // Values sit on both sides of each limit: 2147483647 fits an int and 2147483648 does not, and
  // 1e300 fits a double but not a float. The 5000 digit number appears in all three sections, even
  // under text.
  std::ofstream(File()) << R"({"i":{"big":2147483648,"low":-2147483649,"huge":18446744073709551615,)"
                        << R"("max":2147483647,"min":-2147483648,"wide":99999999999999999999,"vast":)" << vast
                        << R"(},"f":{"far":1e300,"near":3.5,"deep":-)" << vast << R"(},"s":{"t":"x","v":)" << vast
                        << "}}";
  Opened opened = OpenCapturingErrors();  // by name: the lambdas below capture its errors
  auto& w = opened.world;
  const auto& errors = opened.errors;
  auto& p = w->service<PreferenceStore>();
  // Twelve keys are in the file and four of them are good (max, min, near and t), which leaves
  // eight refusals. The assertion also guards the index into errors below.
  ASSERT_EQ(errors.size(), 8u);
  EXPECT_EQ(errors[0],
            "preference \"big\" in " + File().string() + " holds 2147483648, which does not fit an integer; refused");
  // Compares only the start of each message, up to the value, because the wording after it differs
  // by key. rfind with position 0 matches at the beginning or not at all.
  auto refusal = [&](const char* key) {
    return std::find_if(errors.begin(), errors.end(), [&](const std::string& e) {
             return e.rfind("preference \"" + std::string(key) + "\" in " + File().string() + " holds ", 0) == 0;
           }) != errors.end();
  };
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "preference \"vast\" in " + File().string() + " holds a number out of range; refused"),
            errors.end());
  for (const char* refused : {"big", "low", "huge", "wide", "vast", "far", "deep", "v"}) {
    EXPECT_FALSE(p.HasKey(refused)) << refused;
    EXPECT_TRUE(refusal(refused)) << refused;
  }
  EXPECT_EQ(p.GetInt("max"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would not give an int expression.
  EXPECT_EQ(p.GetInt("min"), -2147483647 - 1);
  EXPECT_FLOAT_EQ(p.GetFloat("near"), 3.5f);
  EXPECT_EQ(p.GetString("t"), "x");
  EXPECT_TRUE(std::filesystem::exists(File())) << "the file is not damaged: it stays in place";
}

// A value of another kind than its section's refuses that key alone; the
// other keys, of every section, stay.
TEST_F(PrefsTest, AWrongTypedValueRefusesItsKeyAlone) {
  std::filesystem::create_directories(folder);
  std::ofstream(File()) << R"({"i":{"FinishTut":"yes","coins":7,"list":[1]},"f":{"vol":"loud","pitch":0.5},)"
                        << R"("s":{"name":3,"car":"2"}})";
  auto [w, errors] = OpenCapturingErrors();
  auto& p = w->service<PreferenceStore>();
  const std::string in = " in " + File().string() + " holds ";
  // Comparing the whole list also fixes the order, integers first, then floats, then text, and
  // proves that coins, pitch and car raised no error.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "preference \"FinishTut\"" + in + "\"yes\", which is no integer; refused",
                        "preference \"list\"" + in + "[1], which is no integer; refused",
                        "preference \"vol\"" + in + "\"loud\", which is no number; refused",
                        "preference \"name\"" + in + "3, which is no text; refused",
                    }));
  EXPECT_FALSE(p.HasKey("FinishTut"));
  EXPECT_EQ(p.GetInt("coins"), 7);
  EXPECT_FLOAT_EQ(p.GetFloat("pitch"), 0.5f);
  EXPECT_EQ(p.GetString("car"), "2");
  EXPECT_TRUE(std::filesystem::exists(File())) << "the file is not damaged: it stays in place";
}

// A file whose keys are outside the sections keeps a damaged copy and says so;
// the sections it holds are read.
TEST_F(PrefsTest, KeysOutsideTheSectionsKeepADamagedCopy) {
  for (const std::string& content : {std::string(R"({"FinishTut":1})"), std::string(R"({"i":{"coins":4},"x":2})")}) {
    // Starting from an empty folder in each pass makes the numbering begin at 1 again, which the
    // expected message relies on.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(File()) << content;
    auto [w, errors] = OpenCapturingErrors();
    auto& p = w->service<PreferenceStore>();
    const std::string stray = content.find("x") != std::string::npos ? "\"x\"" : "\"FinishTut\"";
    EXPECT_EQ(errors, (std::vector<std::string>{"preferences file " + File().string() + " holds " + stray +
                                                " outside its sections \"i\", \"f\" and \"s\"; only the sections "
                                                "are read (the file is kept as prefs.json.damaged.1)"}))
        << content;
    EXPECT_EQ(ReadFile(File().string() + ".damaged.1"), content);
    // Only the second content has an "i" section, so it yields 4; the first yields the default -1.
    EXPECT_EQ(p.GetInt("coins", -1), content.find("coins") != std::string::npos ? 4 : -1) << content;
    EXPECT_FALSE(p.HasKey("FinishTut")) << content;
  }
}

// Each damaged file is kept under a numbered name; once every name is taken,
// the oldest stay and the last name holds the newest.
TEST_F(PrefsTest, DamagedFilesAreKeptUnderNumberedNames) {
  // Two files more than there are names, so the last name is overwritten twice. With a limit of 3,
  // files 1 to 5 are written: names 1 and 2 keep files 1 and 2, while name 3 receives 3, 4 and
  // finally 5.
  const int files = PreferenceStore::kDamagedKept + 2;
  for (int n = 1; n <= files; ++n) {
    std::filesystem::create_directories(folder);
    std::ofstream(File(), std::ios::trunc) << "{damaged " << n;
    auto [w, errors] = OpenCapturingErrors();
    const int slot = std::min(n, PreferenceStore::kDamagedKept);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "preferences file " + File().string() +
                  " is not valid JSON; starting from defaults (the damaged file is kept as prefs.json.damaged." +
                  std::to_string(slot) + ")");
  }
  for (int n = 1; n <= PreferenceStore::kDamagedKept; ++n) {
    const int held = n < PreferenceStore::kDamagedKept ? n : files;
    EXPECT_EQ(ReadFile(File().string() + ".damaged." + std::to_string(n)), "{damaged " + std::to_string(held)) << n;
  }
  EXPECT_FALSE(
      std::filesystem::exists(File().string() + ".damaged." + std::to_string(PreferenceStore::kDamagedKept + 1)));
}

}  // namespace player_prefs_test
