/*
 * Checks that one world step after a UIStart is added, the ad kit is initialized with the expected
 * key and follows application pause and resume.
 */
#include <gtest/gtest.h>

#include "app/ui_start.hpp"
#include "platform/kits/ads.hpp"

namespace ui_start_test {

namespace {

TEST(UIStartTest, StartsTheAdKitWithTheConfiguredKeyAndForwardsPauses) {
  for (const char* configured : {"", "0a1b2c3d"}) {
    eng::World world;
    // The first pass skips this, leaving the setting unset, so the kit must report kDefaultAppKey.
    if (*configured) world.app().settings.Set(UIStart::kAppKeySetting, configured);
    world.CreateObject("UIStart")->AddComponent<UIStart>();
    world.Step(0.02f);
    auto& kit = world.service<plat::kits::AdsKit>();
    EXPECT_TRUE(kit.initialized());
    EXPECT_EQ(kit.appKey(), *configured ? configured : UIStart::kDefaultAppKey);
    world.SetApplicationPause(true);
    EXPECT_TRUE(kit.paused());
    world.SetApplicationPause(false);
    EXPECT_FALSE(kit.paused());
  }
}

}  // namespace

}  // namespace ui_start_test
