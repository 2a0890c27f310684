// A whole client from the start-up scene to the filled menu against the
// stand-in server: the connection manager of the shipped start-up scene
// carries the playable cars, so the shop's daily cars and their refresh keep
// exactly those cars of what the server offers.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/game_scenes.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/stand_in_server.hpp"

namespace playable_cars_road_test {

namespace {

using Json = nlohmann::ordered_json;

// The cars with a match template, by id.
const std::vector<int> kPlayable = {1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 16};

// A daily car list offering every car id from 1 to 20, as the reply carries it (JSON text).
std::string EveryCar() {
  Json cars = Json::array();
  for (int id = 1; id <= 20; ++id) cars.push_back({{"purchaseId", 100 + id}, {"carID", id}, {"purchaseValue", 50}});
  return cars.dump();
}

std::vector<int> ShopCarIds() {
  std::vector<int> ids;
  if (MenuData::_menuData)
    for (const auto& car : MenuData::_menuData->listCarsItems) ids.push_back(car.carID);
  return ids;
}

class PlayableCarsRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    config.device.advertisingId = "device-playable-cars";
    world = std::make_unique<eng::World>(config);
    world->MakeCurrent();
    EXPECT_EQ(RegisterGameScenes(CB_CONTENT_DIR), std::vector<std::string>{});
    world->app().settings.Set(NetSettings::kServerUrl, server.Url());
    world->app().settings.Set(NetSettings::kCarProfileFirstWait, 0.05);
  }

  // Steps the world until done() or a generous deadline (replies come over a real network).
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      world->Step(0.02f);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  cbtest::StandInServer server{cbtest::StrictOptions()};
  std::unique_ptr<eng::World> world;
};

TEST_F(PlayableCarsRoad, ShopKeepsThePlayableCarsOfTheDayAndOfTheRefresh) {
  eng::PlayerPrefs::SetInt("FinishTut", 1);  // the tutorial is done: the menu fills at once
  world->LoadScene(PrefsKeys::SceneDownloadAssetsName);
  ASSERT_TRUE(StepUntil([&] {
    return world->activeSceneName() == PrefsKeys::SceneMenuName && MenuData::_menuData && *NetwowkData::userGameData &&
           !server.WaitForReceived("autobattle_get", 1, std::chrono::milliseconds(0)).empty();
  }));
  ASSERT_TRUE(NetwowkData::instance_);
  EXPECT_EQ(NetwowkData::instance_->listCarIDUsing, kPlayable);

  // The shop's list of the day, then a paid refresh, each offering all twenty cars.
  // The server answers the login's package request with the shop's own list
  // too: that one is read first, so it cannot overwrite the list pushed here.
  const nlohmann::ordered_json ofTheDay{{"status", 1},
                                        {"message", "Success"},
                                        {"carList", EveryCar()},
                                        {"coinList", "[]"},
                                        {"gemList", "[]"},
                                        {"chestList", "[]"},
                                        {"comboList", "[]"},
                                        {"gemRefresh", 10},
                                        {"maxRefresh", 3},
                                        {"curRefresh", 0},
                                        {"currentDate", "2024-05-02 09:00:00"},
                                        {"nextDate", "2024-05-03 00:00:00"},
                                        {"type", 3}};
  ASSERT_TRUE(StepUntil([] { return MenuData::_menuData && MenuData::_menuData->hasShopData; }));
  MenuData::_menuData->hasShopData = false;
  server.Push("purchasepack", ofTheDay);
  ASSERT_TRUE(StepUntil([] { return MenuData::_menuData && MenuData::_menuData->hasShopData; }));
  EXPECT_EQ(ShopCarIds(), kPlayable);

  server.Push("refreshshop", {{"status", 1},
                              {"message", "Success"},
                              {"carList", EveryCar()},
                              {"refreshGem", 20},
                              {"maxRefresh", 3},
                              {"curRefresh", 1},
                              {"currentDate", "2024-05-02 10:00:00"},
                              {"nextDate", "2024-05-03 00:00:00"}});
  ASSERT_TRUE(StepUntil([] { return MenuData::_menuData && MenuData::_menuData->curRefresh == 1; }));
  EXPECT_EQ(ShopCarIds(), kPlayable);
}

}  // namespace

}  // namespace playable_cars_road_test
