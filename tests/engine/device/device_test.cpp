/*
 * Drives the device functions against a World whose config supplies the answers. The functions
 * take no world argument, so each test calls MakeCurrent first and then compares results with the
 * config or with world.app(). Time passes through world.Step alone, which makes the delayed
 * advertising id repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/device/device.hpp"

namespace device_test {

using namespace eng;

namespace {

TEST(DeviceTest, AdvertisingIdArrivesAfterTheDelayInGameTime) {
  struct Row {
    std::string id;
    double delay;
    int framesBefore;  // frames of 0.1 s that pass with no answer
  };
  // With a delay of 0.5 s, four frames reach 0.4 s and must stay silent. The two frames after them
  // reach 0.6 s, so rounding around 0.5 cannot decide the result. Zero and negative delays have no
  // silent frames but still wait for a step.
  const std::vector<Row> rows = {{"ad-id-1", 0.5, 4}, {"", 0.25, 2}, {"now", 0, 0}, {"bad delay", -3, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    World world(WorldConfig{.device = {.advertisingId = row.id, .advertisingIdDelay = row.delay}});
    world.MakeCurrent();
    std::vector<std::pair<std::string, bool>> calls;
    auto request =
        device::RequestAdvertisingId([&](const std::string& id, bool tracking) { calls.emplace_back(id, tracking); });
    EXPECT_FALSE(request->isDone());  // never answered inside the call
    for (int i = 0; i < row.framesBefore; ++i) world.Step(0.1f);
    EXPECT_FALSE(request->isDone());
    EXPECT_TRUE(calls.empty());
    world.Step(0.1f);
    world.Step(0.1f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->advertisingId, row.id);
    // An empty id is still an answer: the callback runs once, with tracking reported as off.
    EXPECT_EQ(request->trackingEnabled, !row.id.empty());
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{row.id, !row.id.empty()}}));
  }
}

TEST(DeviceTest, QueriesAndRequestsGoThroughTheCurrentWorld) {
  World world(WorldConfig{.device = {.systemLanguage = "Vietnamese",
                                     .reachable = false,
                                     .platform = "IPhonePlayer",
                                     .appVersion = "2.3.4",
                                     .appIdentifier = "com.example.cars"}});
  world.MakeCurrent();
  EXPECT_EQ(device::SystemLanguage(), "Vietnamese");
  EXPECT_EQ(device::InternetReachability(), device::Reachability::NotReachable);
  EXPECT_EQ(device::Platform(), "IPhonePlayer");
  EXPECT_EQ(device::AppVersion(), "2.3.4");
  EXPECT_EQ(device::AppIdentifier(), "com.example.cars");
  EXPECT_EQ(device::PersistentDataPath(), world.app().persistentDataPath);

  device::OpenURL("market://details?id=com.example.cars");
  EXPECT_EQ(world.app().openedUrls, std::vector<std::string>{"market://details?id=com.example.cars"});
  device::DisableVSync();
  EXPECT_EQ(world.app().vSyncCount, 0);
  // The Log switch is static, not part of this world, so it must be on again before the test ends.
  device::SetLogEnabled(false);
  EXPECT_FALSE(Log::Enabled());
  EXPECT_FALSE(world.app().logEnabled);
  device::SetLogEnabled(true);
  EXPECT_TRUE(Log::Enabled());
  // Quit leaves a flag on the app and returns, so the check after it can run.
  device::Quit();
  EXPECT_TRUE(world.app().quitRequested);
}

}  // namespace

}  // namespace device_test
