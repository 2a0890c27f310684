/*
 * Checks values kept in the player preferences, the once-a-day test built on them, and keys that
 * the settings can override. Time comes from a wall clock the test controls, so dates are exact
 * and a day passes by changing one variable.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "common/constant_path.hpp"
#include "common/prefs_keys.hpp"
#include "common/tool_date_time.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace prefs_keys_test {

namespace {
struct PrefsKeysTest : ::testing::Test {
  eng::World world;
  // SetUp's clock function reads this member at each call, so changing it moves the world's time
  // at once.
  std::chrono::system_clock::time_point now =
      std::chrono::system_clock::time_point(std::chrono::seconds(1'767'225'600));  // 2026-01-01 00:00 UTC
  void SetUp() override {
    eng::Log::SetEnabled(false);
    world.clock().wallClock = [this] { return now; };
  }
  void TearDown() override { eng::Log::SetEnabled(true); }
};
}  // namespace

TEST_F(PrefsKeysTest, PurchaseCounterCountsPerPackage) {
  PlayerPrefsManager::SetNumberIapPakage("12");
  PlayerPrefsManager::SetNumberIapPakage("12");
  EXPECT_EQ(PlayerPrefsManager::GetNumberIapPakage("12"), 2);
  EXPECT_EQ(PlayerPrefsManager::GetNumberIapPakage("13"), 0);
}

// Reading an unset time answers with the current one but writes nothing; only the setter creates
// the key.
TEST_F(PrefsKeysTest, SuggestionTimeDefaultsToNowWithoutStoring) {
  EXPECT_EQ(PrefsKeys::GetTimeSuggestPackage("starter"), "01 January 2026 12:00:00 AM");
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("time_suggest_package_starter"));
  PrefsKeys::SetTimeSuggestPackage("starter", "x");
  EXPECT_EQ(PrefsKeys::GetTimeSuggestPackage("starter"), "x");
  PrefsKeys::SetNumberSuggestInDay("starter", 3);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("number_suggest_in_day_starter"), 3);
}

// Each caller name has its own stored date, and the call without a name uses "Key_Time_Old". A day
// is new when its date differs from the stored one, not only when it is later.
TEST_F(PrefsKeysTest, NewDayOncePerDatePerCaller) {
  EXPECT_TRUE(ToolDateTime::CheckNewDay("offers"));
  EXPECT_FALSE(ToolDateTime::CheckNewDay("offers"));
  EXPECT_TRUE(ToolDateTime::CheckNewDay("conditions"));  // another caller keeps its own day
  EXPECT_TRUE(ToolDateTime::CheckNewDay());
  EXPECT_EQ(eng::PlayerPrefs::GetString("Key_Time_Old"), "01-01-2026");
  now += std::chrono::hours(24);
  EXPECT_TRUE(ToolDateTime::CheckNewDay("offers"));
  EXPECT_FALSE(ToolDateTime::CheckNewDay("offers"));
  // Goes from 2 January 2026 back to 31 December 2025.
  now -= std::chrono::hours(48);  // a clock set back is a new day too
  EXPECT_TRUE(ToolDateTime::CheckNewDay("offers"));
}

TEST_F(PrefsKeysTest, BuiltInKeysComeFromSettingsWithShippedDefaults) {
  EXPECT_EQ(PrefsKeys::Password(), "k7wqz2pm");
  EXPECT_EQ(PrefsKeys::InitVectorKey().size(), 8u);
  EXPECT_EQ(ConstantPath::photonAppID().size(), 36u);
  // The value was already read once above, so this also shows that a later setting takes effect on
  // the next read.
  world.app().settings.Set("room_app_id", "11111111-2222-3333-4444-555555555555");
  EXPECT_EQ(ConstantPath::photonAppID(), "11111111-2222-3333-4444-555555555555");
  EXPECT_TRUE(ConstantPath::dataGameConditionsDirectory().ends_with("/0a9048523/26485986799/"));
  EXPECT_EQ(PrefsKeys::hashDataCondition, std::string());
}

}  // namespace prefs_keys_test
