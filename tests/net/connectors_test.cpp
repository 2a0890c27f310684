// The developer connector identifies the device by its Android id, not by
// the advertising id the logins use.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "net/connectors.hpp"

namespace connectors_test {

namespace {

TEST(DeveloperConnector, DeviceIdIsTheAndroidIdAndEmptyWithoutOne) {
  eng::WorldConfig config;
  config.device.advertisingId = "advertising-1";
  eng::World world(config);
  world.MakeCurrent();
  EXPECT_EQ(::Test::DeviceUniqueIdentifier(), "") << "no Android id: not the advertising id";
  world.app().settings.Set("device.secure.android_id", std::string("9774d56d682e549c"));
  EXPECT_EQ(::Test::DeviceUniqueIdentifier(), "9774d56d682e549c");
}

}  // namespace

}  // namespace connectors_test
