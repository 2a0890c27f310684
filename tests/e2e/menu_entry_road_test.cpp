// A whole client entering the menu against the stand-in game server: the
// header after login, the start burst as the server received it, and the
// login over another device with its notices.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/game_scenes.hpp"
#include "common/prefs_keys.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_server.hpp"

namespace menu_entry_road_test {

namespace {

using Json = nlohmann::ordered_json;

cbtest::StandInServerOptions Scenario(const char* name) {
  cbtest::StandInServerOptions options;
  options.scenario = name;
  return cbtest::StrictOptions(options);
}

class MenuEntryRoad : public ::testing::Test {
 protected:
  void Start(const char* scenario) {
    server = std::make_unique<cbtest::StandInServer>(Scenario(scenario));
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    config.device.advertisingId = "device-menu-entry";
    world = std::make_unique<eng::World>(config);
    world->MakeCurrent();
    EXPECT_EQ(RegisterGameScenes(CB_CONTENT_DIR), std::vector<std::string>{});
    world->app().settings.Set(NetSettings::kServerUrl, server->Url());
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
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      world->Step(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool Sent(const std::string& event) {
    return !server->WaitForReceived(event, 1, std::chrono::milliseconds(0)).empty();
  }
  bool InMenu() { return world->activeSceneName() == PrefsKeys::SceneMenuName && UIcontrol::_uiControl; }
  bool Filled() {
    return InMenu() && Sent("autobattle_get") && NetwowkData::instance_ && !NetwowkData::instance_->isLoginProcessing;
  }
  bool Shown(const std::string& path) { return cbtest::ActiveAt(*world, "CanvasMenu/" + path); }

  std::unique_ptr<cbtest::StandInServer> server;
  std::unique_ptr<eng::World> world;
};

TEST_F(MenuEntryRoad, DeviceLoginShowsTheUpperCasedNameSendsTheBurstAndEndsHome) {
  Start("default");
  // 64-bit amounts; the home screen asks for the wallet once signed in and the
  // server answers with the login's.
  const Json wallet = {{"coin", 4294967297LL}, {"gem", 3000000000LL}, {"currentExp", 150}, {"upgradeExp", 600},
                       {"level", 4},           {"carNumber", 1},      {"skinNumber", 0}};
  server->Reply("gamedata", "gamedata", {{"status", 1}, {"gameData", wallet}});
  server->Reply("login2", "login2",
                {{"status", 1},
                 {"message", "Success"},
                 {"timeServer", 0},
                 {"uid", "u-racer"},
                 {"name", "Racer"},
                 {"avatarUrl", ""},
                 {"language", 1},
                 {"gameData", wallet},
                 {"maintenance", false}});
  eng::PlayerPrefs::SetInt("FinishTut", 1);  // the tutorial is done: the menu fills at once
  world->LoadScene(PrefsKeys::SceneDownloadAssetsName);
  ASSERT_TRUE(StepUntil([&] { return Filled(); }));
  Run(0.2);

  EXPECT_EQ(cbtest::TextAt(*world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserName"), "RACER");
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::playerName, ""), "RACER");
  EXPECT_EQ(cbtest::TextAt(*world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserGems"), "3000000000");
  EXPECT_EQ(cbtest::TextAt(*world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserCoins"), "4294967297");
  EXPECT_EQ(cbtest::TextAt(*world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserLevel"), "4");
  EXPECT_EQ(UIcontrol::_uiControl->UserGems(), 3'000'000'000LL);
  EXPECT_TRUE(cbtest::ScreenShown(
      *world, "CanvasMenu/CanvasMainMenu/TapMainMenu"));  // a device login (kind 0) ends on the home screen
  EXPECT_TRUE(Shown("CanvasMainMenu"));

  // The burst after the catalogue, whole and in table order, as the server got it.
  const Json uid = {{"uid", "u-racer"}};
  const Json none = Json::object();
  const std::vector<std::pair<std::string, Json>> burst = {
      {"boxlist", uid},           {"battle_history", {{"uid", "u-racer"}, {"page", 0}, {"PAGE_SIZE", 10}}},
      {"favorite", uid},          {"garage_level_get", none},
      {"video_reward_get", none}, {"garage_slot_get", none},
      {"rank_user", uid},         {"rank_game", uid},
      {"trophies_noti", none},    {"autobattle_get", uid}};
  std::vector<cbtest::ReceivedEvent> received = server->Received();
  std::size_t at = 0;
  while (at < received.size() && received[at].event != "boxlist") ++at;
  ASSERT_LE(at + burst.size(), received.size());
  for (std::size_t i = 0; i < burst.size(); ++i) {
    const auto& got = received[at + i];
    EXPECT_EQ(got.event, burst[i].first) << i;
    if (burst[i].second.empty() && got.data.is_null()) continue;
    EXPECT_EQ(got.data, burst[i].second) << burst[i].first;
  }
  EXPECT_TRUE(server->Violations().empty());
}

// The account is open elsewhere: the login asks for confirmation; agreeing
// logs in again with the confirmation and the menu fills; the server's
// notice, its "pong_" and a later "logout2" for this user show their panels.
TEST_F(MenuEntryRoad, LoginOverAnotherDeviceThenNoticesPongAndLogout) {
  Start("login_over");
  eng::PlayerPrefs::SetInt("FinishTut", 1);  // the tutorial is done: the menu fills at once
  world->LoadScene(PrefsKeys::SceneDownloadAssetsName);
  ASSERT_TRUE(StepUntil([&] { return InMenu() && Shown("PanelConfirm"); }));
  EXPECT_FALSE(Shown("CarModels"));
  EXPECT_FALSE(Sent("boxlist"));

  // The notice asks its question and offers both answers; the player agrees.
  EXPECT_FALSE(cbtest::TextAt(*world, "CanvasMenu/PanelConfirm/TxtConfirm").empty());
  EXPECT_TRUE(Shown("PanelConfirm/BtnRefuse"));
  auto& taps = world->service<eng::ui::EventSystem>();
  EXPECT_EQ(taps.PressByPath("CanvasMenu/PanelConfirm/BtnAgree").result, eng::ui::PressResult::Pressed);
  // The answered panel takes no second answer.
  EXPECT_NE(taps.PressByPath("CanvasMenu/PanelConfirm/BtnAgree").result, eng::ui::PressResult::Pressed);
  ASSERT_TRUE(StepUntil([&] { return Filled(); }));
  const auto logins = server->WaitForReceived("login2", 2, std::chrono::milliseconds(0));
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].data.value("isConfirm", -1), 0);
  EXPECT_EQ(logins[1].data.value("isConfirm", -1), 1);
  EXPECT_TRUE(cbtest::ScreenShown(*world, "CanvasMenu/CanvasMainMenu/TapMainMenu"));
  EXPECT_FALSE(NetwowkData::instance_->IsLoginOver());  // cleared by the menu fill
  ASSERT_TRUE(StepUntil([&] { return Shown("PanelNotify"); }));
  EXPECT_EQ(cbtest::TextAt(*world, "CanvasMenu/PanelNotify/TxtNotify"),
            "Signed in here: the other device was signed out.");

  OSNet::CSPing{}.Send();
  ASSERT_TRUE(StepUntil([&] { return Shown("StatusReconnected"); }));
  Run(3.2);
  EXPECT_FALSE(Shown("StatusReconnected"));

  server->Push("logout2", {{"status", 1}, {"message", "Success"}, {"timeServer", 0}, {"uId", "someone-else"}});
  Run(0.3);
  EXPECT_FALSE(Shown("PanelLoggedOut"));
  server->Push("logout2", {{"status", 1}, {"message", "Success"}, {"timeServer", 0}, {"uId", *NetwowkData::uid}});
  ASSERT_TRUE(StepUntil([&] { return Shown("PanelLoggedOut"); }));
  EXPECT_FALSE(Shown("CanvasMainMenu"));
  EXPECT_TRUE(server->Violations().empty());
}

}  // namespace

}  // namespace menu_entry_road_test
