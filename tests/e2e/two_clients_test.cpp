// Two complete clients in one process against one stand-in server: each world
// on its own thread, stepped in turn, each from the start-up scene to the
// signed-in, filled menu with a device id of its own. Each keeps its own login
// and menu state, sends its own login on its own connection, and a world made
// after one is gone (on that client's thread) starts with nothing of it.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/game_scenes.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/lockstep.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/crypto/sha256.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/road_requests.hpp"
#include "tests/support/stand_in_accounts.hpp"
#include "tests/support/stand_in_server.hpp"

namespace two_clients_test {

namespace {

using Json = nlohmann::ordered_json;

// One client: its world lives, and is made and destroyed, on its own thread.
struct Client {
  std::string deviceId;
  eng::ClientThread thread;
  std::unique_ptr<eng::World> world;

  void On(const std::function<void(eng::World&)>& fn) {
    thread.Run([&] { fn(*world); });
  }
  void Make(const std::string& serverUrl) {
    thread.Run([&] {
      eng::WorldConfig config;
      config.contentFolder = CB_CONTENT_DIR;
      config.device.advertisingId = deviceId;
      world = std::make_unique<eng::World>(config);
      world->MakeCurrent();
      EXPECT_EQ(RegisterGameScenes(CB_CONTENT_DIR), std::vector<std::string>{});
      world->app().settings.Set(NetSettings::kServerUrl, serverUrl);
      world->app().settings.Set(NetSettings::kCarProfileFirstWait, 0.05);
    });
  }
  void Destroy() {
    thread.Run([&] { world.reset(); });
  }
};

// What a client holds of its login and menu, read on its own thread.
struct Held {
  std::string uid, userName;
  const GameData* wallet = nullptr;
  std::int64_t coins = -1;
  const UIcontrol* uiControl = nullptr;
  bool uiControlInOwnWorld = false;
  const MenuDataStore* menuData = nullptr;
  bool menuDataInOwnWorld = false;
  bool netInstance = false, netManager = false;
  int loggedErrors = 0;  // on the client's thread, in every world it ran
};

Held Read(eng::World& world) {
  Held held;
  held.uid = *NetwowkData::uid;
  held.userName = *NetwowkData::userName;
  if (const auto& wallet = *NetwowkData::userGameData) {
    held.wallet = wallet.get();
    held.coins = wallet->coin;
  }
  if (const UIcontrol* menu = UIcontrol::_uiControl.get()) {
    held.uiControl = menu;
    held.uiControlInOwnWorld = &menu->world() == &world;
  }
  if (MenuData::_menuData) {
    held.menuData = &*MenuData::_menuData;
    held.menuDataInOwnWorld = &MenuData::_menuData.component()->world() == &world;
  }
  held.netInstance = static_cast<bool>(NetwowkData::instance_);
  held.netManager = OSNet::NetManager::HasInstance();
  held.loggedErrors = eng::Log::ErrorCount();
  return held;
}

class TwoClients : public ::testing::Test {
 protected:
  void TearDown() override {
    for (auto& client : clients)
      if (client->world) client->Destroy();
  }

  // The socket id of the connection that logged in with this device id.
  std::string SidOf(const std::string& deviceId) {
    for (const auto& e : server.Received())
      if (e.event == "login2" && e.data.is_object() && e.data.value("deviceId", "") == deviceId) return e.sid;
    return {};
  }

  // The stand-in server's user of a device, as its client named it after the login.
  std::string UidOf(const std::string& deviceId) { return cbtest::StandInUid(server.Received(), deviceId); }

  bool Sent(const std::string& sid, const std::string& event) {
    for (const auto& e : server.Received())
      if (e.sid == sid && e.event == event) return true;
    return false;
  }

  // Signed in, in the menu, its data store bound, the login done and the
  // menu's start burst sent to the end (its last requests reached the server).
  bool InFilledMenu(Client& client) {
    bool settled = false;
    client.On([&](eng::World& world) {
      settled = world.activeSceneName() == PrefsKeys::SceneMenuName && UIcontrol::_uiControl && MenuData::_menuData &&
                *NetwowkData::userGameData && NetwowkData::instance_ && !NetwowkData::instance_->isLoginProcessing;
    });
    const std::string sid = SidOf(client.deviceId);
    return settled && !sid.empty() && Sent(sid, "autobattle_get") && Sent(sid, "tracking_condition_get");
  }

  // Steps every client one frame, in order, until done() or a generous
  // deadline (the replies come over a real network).
  bool StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      for (auto& client : clients)
        if (client->world) client->On([](eng::World& world) { world.Step(0.02f); });
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  Client& AddClient(const std::string& deviceId) {
    clients.push_back(std::make_unique<Client>());
    clients.back()->deviceId = deviceId;
    clients.back()->Make(server.Url());
    return *clients.back();
  }

  cbtest::StandInServer server{cbtest::StrictOptions()};
  std::vector<std::unique_ptr<Client>> clients;
};

TEST_F(TwoClients, EachReachesItsOwnFilledMenuAndKeepsItsOwnState) {
  Client& first = AddClient("device-first-1");
  Client& second = AddClient("device-second-2");
  for (auto* client : {&first, &second})
    client->On([](eng::World& world) {
      eng::PlayerPrefs::SetInt("FinishTut", 1);  // the tutorial is done: the menu fills at once
      world.LoadScene(PrefsKeys::SceneDownloadAssetsName);
    });
  ASSERT_TRUE(StepUntil([&] { return InFilledMenu(first) && InFilledMenu(second); }));

  Held held[2];
  first.On([&](eng::World& world) { held[0] = Read(world); });
  second.On([&](eng::World& world) { held[1] = Read(world); });
  const Client* both[2] = {&first, &second};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(both[i]->deviceId);
    EXPECT_FALSE(held[i].uid.empty());
    EXPECT_EQ(held[i].uid, UidOf(both[i]->deviceId));
    EXPECT_EQ(held[i].userName, cbtest::StandInNameOf(held[i].uid));
    ASSERT_NE(held[i].wallet, nullptr);
    EXPECT_EQ(held[i].coins, 5000);
    EXPECT_TRUE(held[i].uiControlInOwnWorld);
    EXPECT_TRUE(held[i].menuDataInOwnWorld);
    EXPECT_TRUE(held[i].netInstance);
    EXPECT_TRUE(held[i].netManager);
    EXPECT_EQ(held[i].loggedErrors, 0);
  }
  EXPECT_NE(held[0].uid, held[1].uid);
  EXPECT_NE(held[0].userName, held[1].userName);
  EXPECT_NE(held[0].wallet, held[1].wallet);
  EXPECT_NE(held[0].uiControl, held[1].uiControl);
  EXPECT_NE(held[0].menuData, held[1].menuData);

  // A change to one client's wallet stays with that client.
  first.On([](eng::World&) { (*NetwowkData::userGameData)->coin = 1; });
  second.On([&](eng::World& world) { held[1] = Read(world); });
  EXPECT_EQ(held[1].coins, 5000);

  // Each connection carried the asset check, its own login and its own
  // user's road to the menu, every request whole and in order.
  auto clientsSeen = server.Clients();
  ASSERT_EQ(clientsSeen.size(), 2u);
  for (const Client* client : both) {
    SCOPED_TRACE(client->deviceId);
    const std::string sid = SidOf(client->deviceId);
    ASSERT_FALSE(sid.empty());
    std::vector<cbtest::ReceivedEvent> own;
    for (const auto& e : server.Received())
      if (e.sid == sid) own.push_back(e);
    auto expected = cbtest::DeviceLoginRoad(UidOf(client->deviceId), client->deviceId,
                                            eng::crypto::Sha256Hex(client->deviceId), "push-token-0001");
    expected.insert(expected.begin(), {"asset", {{"gameVersion", "1.0.0"}, {"assetVersion", "0.0.0"}, {"type", 1}}});
    EXPECT_EQ(cbtest::WithoutOfferRulesRequest(cbtest::Requests(own)), expected);
  }
  EXPECT_NE(SidOf(first.deviceId), SidOf(second.deviceId));

  // The first client's world goes; a new one on the same thread starts fresh
  // while the second client keeps its state.
  first.Destroy();
  first.Make(server.Url());
  Held fresh;
  first.On([&](eng::World& world) { fresh = Read(world); });
  EXPECT_EQ(fresh.uid, "");
  EXPECT_EQ(fresh.userName, "");
  EXPECT_EQ(fresh.wallet, nullptr);
  EXPECT_EQ(fresh.uiControl, nullptr);
  EXPECT_EQ(fresh.menuData, nullptr);
  EXPECT_FALSE(fresh.netInstance);
  EXPECT_FALSE(fresh.netManager);
  second.On([&](eng::World& world) { held[1] = Read(world); });
  EXPECT_EQ(held[1].uid, UidOf(second.deviceId));
  EXPECT_EQ(held[1].coins, 5000);
  EXPECT_NE(held[1].uiControl, nullptr);
}

}  // namespace

}  // namespace two_clients_test
