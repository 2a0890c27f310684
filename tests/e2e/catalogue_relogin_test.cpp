// A whole client in the filled menu that loses its server again and again
// (the transport closed, the server restarted, the server asking for a new
// login): each time it logs in anew and decodes the car catalogue again, and
// the store still holds the catalogue once.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/scenes/game_scenes.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/stand_in_server.hpp"

namespace catalogue_relogin_test {

namespace {

// The cars of the stand-in server's catalogue file.
constexpr std::size_t kCatalogueCars = 11;

class CatalogueRelogin : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    config.device.advertisingId = "device-catalogue-relogin";
    world = std::make_unique<eng::World>(config);
    world->MakeCurrent();
    EXPECT_EQ(RegisterGameScenes(CB_CONTENT_DIR), std::vector<std::string>{});
    world->app().settings.Set(NetSettings::kServerUrl, server.Url());
  }

  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (std::chrono::steady_clock::now() < deadline) {
      world->Step(0.02f);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  bool Sent(const std::string& event) {
    return !server.WaitForReceived(event, 1, std::chrono::milliseconds(0)).empty();
  }

  // The menu filled from a decoded catalogue: its start burst, which ends
  // with "autobattle_get", reached the server, and the login is over.
  bool Filled() {
    return Sent("boxlist") && Sent("autobattle_get") && NetwowkData::instance_ &&
           !NetwowkData::instance_->isLoginProcessing;
  }

  static std::size_t Cars() { return MenuData::_menuData->listGenericCarsDetails.size(); }
  static std::size_t Classes() { return MenuData::_menuData->listGenericCarsClasses.size(); }

  cbtest::StandInServer server;
  std::unique_ptr<eng::World> world;
};

TEST_F(CatalogueRelogin, EveryNewLoginKeepsOneCopyOfTheCatalogue) {
  eng::PlayerPrefs::SetInt("FinishTut", 1);  // the tutorial is done: the menu fills at once
  world->LoadScene(PrefsKeys::SceneDownloadAssetsName);
  ASSERT_TRUE(StepUntil([&] { return world->activeSceneName() == PrefsKeys::SceneMenuName && Filled(); }));
  ASSERT_EQ(Cars(), kCatalogueCars);
  const std::size_t classes = Classes();

  struct Loss {
    const char* name;
    std::function<void()> cause;
  };
  const std::vector<Loss> losses = {
      {"transport closed", [&] { server.Disconnect("close"); }},
      {"server restarted",
       [&] {
         server.Stop();
         server.Restart();
       }},
      {"relogin2 asked",
       [&] {
         server.Push("relogin2",
                     {{"status", 1}, {"message", "Success"}, {"timeServer", 0}, {"uid", *NetwowkData::uid}});
       }},
  };
  for (int round = 1; round <= 2; ++round) {
    for (const auto& loss : losses) {
      SCOPED_TRACE(std::string(loss.name) + ", round " + std::to_string(round));
      server.Reset();  // what the client sends from here on
      loss.cause();
      ASSERT_TRUE(StepUntil([&] { return Sent("car_profile") && Filled(); }));
      EXPECT_EQ(Cars(), kCatalogueCars);
      EXPECT_EQ(Classes(), classes);
    }
  }
}

}  // namespace

}  // namespace catalogue_relogin_test
