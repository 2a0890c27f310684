// From the start-up scene to a signed-in menu against the stand-in server:
// the asset check, the device login, the car catalogue and the menu burst;
// reconnection and re-login; the refusal popups; the advertising id that
// comes late or never; bad replies.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/download_asset.hpp"
#include "common/prefs_keys.hpp"
#include "common/write_to_file.hpp"
#include "data/menu/menu_data.hpp"
#include "data/serializer.hpp"
#include "engine/core/files.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/crypto/sha256.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/socketio/socket_client.hpp"
#include "shop/condition_data.hpp"
#include "shop/ui_video_reward_shower.hpp"
#include "social/rank.hpp"
#include "tests/support/road_requests.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/shipped_scenes.hpp"
#include "tests/support/stand_in_server.hpp"

namespace login_road_test {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kDeviceId = "device-abc-123";

// The shipped start-up scene with its popups; a menu of the shell alone.
void RegisterScenes() {
  cbtest::RegisterShippedScenes();
  eng::RegisterScene("Menu", [](eng::World& world) { cbtest::AddScreen(world, "menu/ui_control.json"); });
}

std::vector<std::string> Names(const std::vector<cbtest::ReceivedEvent>& events) {
  std::vector<std::string> names;
  for (const auto& e : events) names.push_back(e.event);
  return names;
}

const cbtest::ReceivedEvent* FindEvent(const std::vector<cbtest::ReceivedEvent>& events, const std::string& name) {
  for (const auto& e : events)
    if (e.event == name) return &e;
  return nullptr;
}

// One client world with the start-up scene, against a stand-in server.
class LoginRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetSink([this](eng::LogLevel level, std::string_view text) {
      lines.emplace_back(text);
      if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    if (HasFailure())
      for (const auto& line : lines) std::printf("log: %.300s\n", line.c_str());
    world.reset();
    eng::Log::SetSink({});
  }

  void StartServer(std::string staticDir = {}, std::string scenario = {}) {
    cbtest::StandInServerOptions options;
    options.static_dir = std::move(staticDir);
    options.scenario = std::move(scenario);
    server = std::make_unique<cbtest::StandInServer>(cbtest::StrictOptions(options));
  }

  void MakeWorld(eng::DeviceInfo device, std::filesystem::path dataFolder = {}) {
    eng::WorldConfig config;
    config.dataFolder = std::move(dataFolder);
    config.contentFolder = CB_CONTENT_DIR;
    config.device = std::move(device);
    world = std::make_unique<eng::World>(config);
    world->MakeCurrent();
    RegisterScenes();
    world->app().settings.Set(NetSettings::kServerUrl, server->Url());
    world->app().settings.Set(NetSettings::kCarProfileFirstWait, 0.05);
    world->app().settings.Set(DownLoadAsset::kKeepEngineLogSetting, true);
  }

  static eng::DeviceInfo Device(std::string advertisingId = kDeviceId, double delay = 0) {
    eng::DeviceInfo device;
    device.advertisingId = std::move(advertisingId);
    device.advertisingIdDelay = delay;
    return device;
  }

  // Steps frames (fixed frame time, real network) until `done` or a generous deadline.
  bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(15)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      world->Step(0.02f);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  DownLoadAsset* StartUp() { return world->FindObjectOfType<DownLoadAsset>(); }
  UIcontrol* Menu() { return UIcontrol::_uiControl.get(); }
  // What the screens show, by path.
  bool Shown(const std::string& path) { return cbtest::ActiveAt(*world, path); }
  std::string TextOf(const std::string& path) { return cbtest::TextAt(*world, path); }
  // The car catalogue the menu store holds.
  static std::vector<RovarkGenericInfor::GenericCarInforDetail>& CatalogueCars() {
    return MenuData::_menuData->listGenericCarsDetails;
  }
  // The menu was filled: the top bar shows the user's name.
  bool MenuFilled() { return Menu() && !TextOf("CanvasMenu/CanvasMainMenu/TopBar/TxtUserName").empty(); }

  // Start-up scene up to the asset list, then the menu.
  void StartToMenu() {
    world->LoadScene("DownloadAsset");
    ASSERT_TRUE(RunUntil([&] { return StartUp() && !StartUp()->listAsset.empty(); }));
    // The start-up controller enters the menu once its bundles are done.
    ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }));
  }

  // Steps the world until `count` events of that name reached the server; returns those.
  std::vector<cbtest::ReceivedEvent> WaitFor(const std::string& name, std::size_t count = 1) {
    std::vector<cbtest::ReceivedEvent> found;
    RunUntil([&] {
      found.clear();
      for (auto& e : server->Received())
        if (e.event == name) found.push_back(e);
      return found.size() >= count;
    });
    return found;
  }

  // Everything the client sent before this call has reached the server once
  // it returns: a request of its own is sent and waited for.
  std::vector<cbtest::ReceivedEvent> ReceivedSoFar() {
    const std::size_t before = Count(server->Received(), "skillconfig");
    OSNet::CSSkillConfig{}.Send();  // sent whatever the client already holds
    WaitFor("skillconfig", before + 1);
    return server->Received();
  }

  // Signed in and filled, then the server is killed and started again on
  // its port; returns once the client is connected again.
  void RestartServerInTheFilledMenu() {
    StartToMenu();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return MenuFilled() && !NetwowkData::instance_->isLoginProcessing; }));
    // The first visit's last requests (the offer rules follow their own reply)
    // reach the server before it goes, so none is left over for the new link.
    WaitFor("autobattle_get");
    WaitFor("tracking_condition_get");
    const std::string firstSid = server->Clients()[0]["sid"].get<std::string>();

    server->Stop();
    ASSERT_TRUE(RunUntil([&] { return Shown("CanvasMenu/PanelDisconnected"); }));
    EXPECT_FALSE(NetwowkData::instance_->isDataConnected);
    EXPECT_TRUE(Shown("CanvasDownload/PopupReconnect"));

    server->Restart();
    ASSERT_TRUE(RunUntil([&] { return NetwowkData::instance_->isDataConnected; }, std::chrono::seconds(30)));
    EXPECT_FALSE(Shown("CanvasMenu/PanelDisconnected"));
    auto clients = server->Clients();
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0]["query"]["session"], firstSid);  // the last connection's id
  }

  std::size_t Count(const std::vector<cbtest::ReceivedEvent>& events, const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.event == name; }));
  }
  static std::size_t Count(const std::vector<std::string>& paths, const std::string& path) {
    return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
  }

  bool AnalyticsLogged(const std::string& name) {
    for (const auto& r : world->service<plat::kits::AnalyticsKit>().events())
      if (r.name == name) return true;
    return false;
  }

  bool LoggedAny(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<cbtest::StandInServer> server;
  std::unique_ptr<eng::World> world;
  std::vector<std::string> lines, errors;
};

// A static folder with the shipped bundles and a car catalogue of its own.
std::string WriteCarProfile(const std::string& dir) {
  std::error_code ignored;
  std::filesystem::copy(std::filesystem::path(CB_SERVER_DIR) / "static" / "bundles",
                        std::filesystem::path(dir) / "bundles", std::filesystem::copy_options::recursive, ignored);
  const std::string text = R"({"version":1,"skill":[],"profile":[{"car_id":1,"hp":900}],"cars_classes":[]})";
  std::ofstream(std::filesystem::path(dir) / "car_profile.json", std::ios::binary) << text;
  return text;
}

// The default scenario, except that a reconnecting client is not asked to log in again.
std::string ScenarioWithoutRelogin() {
  const std::string path = cbtest::MakeTempDir("login-scenario") + "/no_relogin.js";
  const std::string base = (std::filesystem::path(CB_SERVER_DIR) / "scenarios" / "default.js").string();
  std::ofstream(path) << "'use strict';\nconst base = require(" << Json(base).dump()
                      << ");\nmodule.exports = { ...base, onConnect: () => [] };\n";
  return path;
}

TEST_F(LoginRoad, FreshStartReachesTheSignedInMenuWithTheRequestsInOrder) {
  const std::string staticDir = cbtest::MakeTempDir("login-static");
  const std::string profile = WriteCarProfile(staticDir);
  StartServer(staticDir);
  MakeWorld(Device());
  StartToMenu();
  ASSERT_TRUE(RunUntil([&] { return MenuFilled() && !CatalogueCars().empty(); }))
      << ::testing::PrintToString(Names(server->Received()));
  WaitFor("autobattle_get");
  WaitFor("tracking_condition_get");
  auto events = server->Received();

  // Every request of the road, whole and in order.
  const std::string uid = *NetwowkData::uid;
  EXPECT_FALSE(uid.empty());
  const std::string token = eng::crypto::Sha256Hex(std::string_view(kDeviceId));
  auto expected = cbtest::DeviceLoginRoad(uid, kDeviceId, token, "push-token-0001");
  expected.insert(expected.begin(), {"asset", {{"gameVersion", "1.0.0"}, {"assetVersion", "0.0.0"}, {"type", 1}}});
  EXPECT_EQ(cbtest::WithoutOfferRulesRequest(cbtest::Requests(events)), expected);

  // The login's effects: kind, language index, the user and the catalogue copy.
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::userlogintype), "0");
  EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, 99), 1) << "language 2, English";
  EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::AssetsVerion), "1.0.0");
  EXPECT_EQ(world->service<plat::kits::AnalyticsKit>().userId(), *NetwowkData::uid);
  ASSERT_TRUE(*NetwowkData::userGameData);
  EXPECT_EQ((*NetwowkData::userGameData)->coin, 5000);
  EXPECT_FALSE(NetwowkData::instance_->isLoginProcessing);
  EXPECT_EQ(NetwowkData::SHA256Encode(NetwowkData::CarProfilePath()),
            eng::crypto::Sha256Hex(std::string_view(profile)));
  EXPECT_EQ(TextOf("CanvasMenu/CanvasMainMenu/TopBar/TxtUserCoins"), "5000");

  // After each connect the "session" query holds the last socket id, once.
  auto clients = server->Clients();
  ASSERT_EQ(clients.size(), 1u);
  EXPECT_EQ(NetwowkData::instance_->manager->Query().Get("session"), clients[0]["sid"].get<std::string>());
  EXPECT_EQ(NetwowkData::instance_->manager->Query().Size(), 1u);

  // No token in any log line.
  for (const auto& line : lines) EXPECT_EQ(line.find(token), std::string::npos) << line;
  EXPECT_TRUE(errors.empty()) << errors.front();

  // A second car-profile answer with the same digest decodes the stored copy
  // without downloading it again.
  server->Reset();
  CatalogueCars().clear();
  NetwowkData::instance_->CheckFileConfig();
  ASSERT_TRUE(RunUntil([&] { return !CatalogueCars().empty(); }));
  EXPECT_EQ(Count(server->StaticRequests(), "car_profile.json"), 1u) << "downloaded once, at the first answer";
}

// The server asks the reconnected client to log in again ("relogin2"): one
// login, then the menu is filled anew.
TEST_F(LoginRoad, ServerRestartInTheMenuReconnectsAndTheServersReloginLogsInOnce) {
  StartServer();
  MakeWorld(Device());
  RestartServerInTheFilledMenu();
  ASSERT_FALSE(HasFatalFailure());
  // Filled anew: the menu's start burst reaches the restarted server.
  ASSERT_EQ(WaitFor("boxlist").size(), 1u);
  WaitFor("autobattle_get");
  WaitFor("tracking_condition_get");

  // The new server heard the one login first and the road after it, each
  // request whole (the car catalogue is the copy kept at the first visit);
  // the last is the read's own barrier.
  auto sent = cbtest::WithoutOfferRulesRequest(cbtest::Requests(ReceivedSoFar()));
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().first, "skillconfig");
  sent.pop_back();
  EXPECT_EQ(sent,
            cbtest::DeviceLoginRoad(*NetwowkData::uid, kDeviceId, eng::crypto::Sha256Hex(std::string_view(kDeviceId)),
                                    "push-token-0001", cbtest::Catalogue::Kept));
  EXPECT_TRUE(AnalyticsLogged("reconnect_qel_server"));
  // The fill clears the reconnect mark.
  EXPECT_FALSE(NetwowkData::instance_->IsDataReconnected());
}

// Without the server's ask, a reconnect alone logs in nobody; "relogin2" with
// status 1 does, and a failed one refills the menu under the held login.
TEST_F(LoginRoad, ReconnectAloneDoesNotLogInOnlyARelogin2Does) {
  StartServer({}, ScenarioWithoutRelogin());
  MakeWorld(Device());
  RestartServerInTheFilledMenu();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(NetwowkData::instance_->IsDataReconnected());
  EXPECT_FALSE(NetwowkData::instance_->isLoginProcessing);
  EXPECT_EQ(Count(ReceivedSoFar(), "login2"), 0u) << "a reconnect alone logs in";

  server->Push("relogin2", {{"status", 1}, {"message", "Success"}, {"timeServer", 0}, {"uid", *NetwowkData::uid}});
  WaitFor("car_profile");
  auto events = ReceivedSoFar();
  ASSERT_EQ(Count(events, "login2"), 1u);
  EXPECT_EQ(FindEvent(events, "login2")->data,
            cbtest::DeviceLogin(kDeviceId, eng::crypto::Sha256Hex(std::string_view(kDeviceId))));

  server->Push("relogin2", {{"status", 0}});
  WaitFor("car_profile", 2);
  EXPECT_EQ(Count(ReceivedSoFar(), "login2"), 1u);
  EXPECT_TRUE(AnalyticsLogged("reconnect_qel_server_failed"));
}

// A link that drops while a rewarded video plays only marks the link as down:
// no disconnected panel, no reconnect popup over the video.
TEST_F(LoginRoad, DisconnectDuringARewardedVideoShowsNothing) {
  StartServer();
  MakeWorld(Device());
  StartToMenu();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([&] { return MenuFilled() && !NetwowkData::instance_->isLoginProcessing; }));
  UIVideoRewardShower* video = cbtest::OpenScreen<UIVideoRewardShower>(*world, "shop/video_reward.json");
  ASSERT_NE(video, nullptr);
  ASSERT_EQ(UIVideoRewardShower::_uiVideoReward.get(), video);
  video->isWatchingVideoReward = true;

  server->Stop();
  ASSERT_TRUE(RunUntil([&] { return !NetwowkData::instance_->isDataConnected; }));
  RunUntil([] { return false; }, std::chrono::seconds(1));
  EXPECT_FALSE(Shown("CanvasMenu/PanelDisconnected"));
  EXPECT_FALSE(Shown("CanvasDownload/PopupReconnect"));
  EXPECT_TRUE(Menu() != nullptr);
}

// The rank button asks the leaderboard screen to reload: nothing while its
// boards were never loaded or are fresh, the team boards again once stale.
// Without the screen the button asks for the team boards itself.
TEST_F(LoginRoad, RankButtonReloadsOnlyAStaleLeaderboard) {
  StartServer();
  MakeWorld(Device());
  StartToMenu();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(RunUntil([&] { return MenuFilled() && !NetwowkData::instance_->isLoginProcessing; }));
  NetwowkData& net = *NetwowkData::instance_;
  // Once a request of the test's own has arrived, every earlier one has too.
  auto receivedSoFar = [&] {
    const std::size_t asked = Count(server->Received(), "skillconfig");
    OSNet::CSSkillConfig{}.Send();
    WaitFor("skillconfig", asked + 1);
    return server->Received();
  };
  const std::size_t before = Count(receivedSoFar(), "rank");
  Rank* board = world->CreateObject("Rank")->AddComponent<Rank>();
  ASSERT_TRUE(RunUntil([&] { return Rank::_rank.get() == board; })) << "bound once it starts";
  board->timeReload = 5;

  net.BtnRank();
  EXPECT_EQ(Count(receivedSoFar(), "rank"), before) << "never loaded";
  board->DecodeRankedUsersList(R"([{"uid":"u1"}])", 2, 1, 1, "");
  board->DecodeListReward(R"({"ffa":[]})");
  const double loaded = world->clock().unscaledTime;
  net.BtnRank();
  EXPECT_EQ(Count(receivedSoFar(), "rank"), before) << "fresh";

  RunUntil([&] { return world->clock().unscaledTime > loaded + 6; });
  net.BtnRank();
  for (const auto& cached : board->boards) EXPECT_FALSE(cached.rows.has_value());
  EXPECT_FALSE(board->listRewards.has_value());
  auto events = receivedSoFar();
  ASSERT_EQ(Count(events, "rank"), before + 1);
  const cbtest::ReceivedEvent* reload = nullptr;
  for (const auto& e : events)
    if (e.event == "rank") reload = &e;
  EXPECT_EQ(reload->data, (Json{{"uid", *NetwowkData::uid}, {"type", 2}, {"season", 1}, {"region", 1}}));
  net.BtnRank();
  EXPECT_EQ(Count(receivedSoFar(), "rank"), before + 1) << "the reload restarts the timer";

  world->Destroy(&board->gameObject());
  ASSERT_TRUE(RunUntil([] { return Rank::_rank.get() == nullptr; }));
  net.BtnRank();
  EXPECT_EQ(Count(receivedSoFar(), "rank"), before + 2) << "no screen: the button asks itself";
}

// Purchases the server has not confirmed are sent again at every login; only
// a confirmation takes a token out of the pending file.
TEST_F(LoginRoad, PendingPurchasesAreSentAgainAtLoginUntilConfirmed) {
  StartServer();
  MakeWorld(Device(), cbtest::MakeTempDir("login-data"));
  ASSERT_TRUE(WriteToFile::WriteFilePurchase({{"tok-refused", 13}, {"tok-ok", 12}}));
  const Json base = {{"message", ""},
                     {"timeServer", 0},
                     {"reward", "[]"},
                     {"purchaseType", 0},
                     {"gameData", {{"coin", 6000}, {"gem", 100}}}};
  Json refused = base, confirmed = base;
  refused.update({{"status", 0}, {"purchaseId", 13}, {"token", "tok-refused"}});
  confirmed.update({{"status", 1}, {"purchaseId", 12}, {"token", "tok-ok"}});
  server->Reply("purchase", "purchase", refused, /*once=*/true);
  server->Reply("purchase", "purchase", confirmed, /*once=*/true);

  StartToMenu();
  ASSERT_FALSE(HasFatalFailure());
  const auto sent = WaitFor("purchase", 2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].data, (Json{{"uid", *NetwowkData::uid}, {"packId", 13}, {"token", "tok-refused"}, {"device", 0}}));
  EXPECT_EQ(sent[1].data, (Json{{"uid", *NetwowkData::uid}, {"packId", 12}, {"token", "tok-ok"}, {"device", 0}}));
  EXPECT_GT(sent[0].seq, FindEvent(server->Received(), "login2")->seq);

  // The replies are handled in order: once the confirmed token is gone, the
  // refusal has been handled too, and its token stayed.
  const std::vector<IAPTransaction> refusedOnly = {{"tok-refused", 13}};
  ASSERT_TRUE(RunUntil([&] { return WriteToFile::ReadFilePurchase() == refusedOnly; }));

  // The next login sends the refused one again, and only that one.
  server->Push("relogin2", {{"status", 1}, {"message", "Success"}, {"timeServer", 0}});
  WaitFor("purchase", 3);
  const auto events = ReceivedSoFar();
  std::vector<Json> purchases;
  for (const auto& e : events)
    if (e.event == "purchase") purchases.push_back(e.data);
  EXPECT_EQ(purchases, (std::vector<Json>{sent[0].data, sent[1].data, sent[0].data}));
  EXPECT_EQ(WriteToFile::ReadFilePurchase(), refusedOnly);
  for (const auto& line : lines) EXPECT_EQ(line.find("tok-refused"), std::string::npos) << line;
}

struct AssetCase {
  const char* name;
  Json reply;
  bool quit, maintenance, update, download;
};

TEST_F(LoginRoad, AssetRepliesShowTheirPopupInOrderOfPrecedence) {
  StartServer();
  const std::vector<AssetCase> cases = {
      {"quit wins over maintenance",
       {{"playGame", false}, {"maintenance", true}, {"forceUpdate", 1}},
       true,
       false,
       false,
       false},
      {"maintenance", {{"playGame", true}, {"maintenance", true}, {"forceUpdate", 1}}, false, true, false, false},
      {"forced update", {{"playGame", true}, {"maintenance", false}, {"forceUpdate", 1}}, false, false, true, false},
      {"forceUpdate 2 is no update",
       {{"playGame", true}, {"maintenance", false}, {"forceUpdate", 2}, {"assetVersion", "2.0.0"}, {"assetList", "[]"}},
       false,
       false,
       false,
       true},
      {"status 0 does nothing", {{"status", 0}, {"playGame", false}}, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Json reply = {{"status", 1}, {"message", ""}, {"timeServer", 0}};
    for (auto it = c.reply.begin(); it != c.reply.end(); ++it) reply[it.key()] = it.value();
    server->Reply("asset", "asset", reply);
    MakeWorld(Device());
    world->LoadScene("DownloadAsset");
    // The reply is logged as it is handled: once the line is there, its handler has run.
    lines.clear();
    ASSERT_TRUE(RunUntil([&] { return LoggedAny("SCAsset</color>"); }));
    EXPECT_EQ(Shown("CanvasDownload/PopupQuitGame"), c.quit);
    EXPECT_EQ(Shown("CanvasDownload/PanelMaintaince"), c.maintenance);
    EXPECT_EQ(Shown("CanvasDownload/PopupUpdateGame"), c.update);
    EXPECT_EQ(LoggedAny("no bundle to download"), c.download);  // the download case's list is empty
    if (c.download) {
      EXPECT_EQ(eng::PlayerPrefs::GetString(PrefsKeys::AssetsVerion), "2.0.0");
    }
    world.reset();
    server->Reset();
  }
}

TEST_F(LoginRoad, MaintenanceLoginReplyShowsThePanelAndKeepsTheLoginInProgress) {
  StartServer();
  server->Reply("login2", "login2", {{"status", 1}, {"message", ""}, {"timeServer", 0}, {"maintenance", true}});
  MakeWorld(Device());
  StartToMenu();
  ASSERT_TRUE(RunUntil([&] { return Menu() && Shown("CanvasMenu/PanelMaintaince"); }));
  EXPECT_TRUE(NetwowkData::instance_->isLoginProcessing);
  EXPECT_EQ(*NetwowkData::userGameData, nullptr);
  EXPECT_EQ(FindEvent(server->Received(), "car_profile"), nullptr);
}

TEST_F(LoginRoad, LateOrMissingAdvertisingIdLogsInWithTheGeneratedStoredId) {
  StartServer();
  struct Case {
    const char* name;
    std::string advertisingId;
    double delay;
  };
  for (const Case& c : {Case{"late", kDeviceId, 1000.0}, Case{"empty", "", 0.0}}) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path data = cbtest::MakeTempDir("login-data");
    std::string firstId;
    for (int run = 0; run < 2; ++run) {  // the second start reuses the stored id
      server->Reset();
      MakeWorld(Device(c.advertisingId, c.delay), data);
      world->app().settings.Set(NetSettings::kDeviceIdWait, 1.0);
      StartToMenu();
      auto logins = WaitFor("login2");
      ASSERT_EQ(logins.size(), 1u);
      const std::string id = logins[0].data["deviceId"].get<std::string>();
      EXPECT_NE(id, kDeviceId);
      EXPECT_EQ(id.size(), 32u);
      EXPECT_EQ(logins[0].data, cbtest::DeviceLogin(id, eng::crypto::Sha256Hex(std::string_view(id))));
      if (run == 0) firstId = id;
      EXPECT_EQ(id, firstId);
      world.reset();
    }
  }
}

TEST_F(LoginRoad, GarbageAndMissingKeyRepliesAreLoggedAndTheClientGoesOn) {
  StartServer();
  MakeWorld(Device());
  StartToMenu();
  ASSERT_TRUE(RunUntil([&] { return *NetwowkData::userGameData != nullptr; }));
  const std::string uid = *NetwowkData::uid;
  errors.clear();

  server->Push("login2", {{"status", "one"}, {"gameData", 7}});  // wrong types
  server->Push("notification", Json::array({1, 2}));             // not an object
  server->PushRaw("42garbage");                                  // not JSON
  server->Push("logout2", Json::object());                       // missing keys: nothing
  server->Push("notification", {{"status", 1}, {"type", 2}, {"content", "Hello"}});
  ASSERT_TRUE(RunUntil([&] { return TextOf("CanvasMenu/PanelNotify/TxtNotify") == "Hello"; }));
  EXPECT_TRUE(Shown("CanvasMenu/PanelNotify"));
  EXPECT_FALSE(errors.empty());
  EXPECT_TRUE(Shown("CanvasDownload/PanelNotInternet"));  // the exception hook's panel
  EXPECT_FALSE(Shown("CanvasMenu/PanelLoggedOut"));
  EXPECT_EQ(*NetwowkData::uid, uid);

  // A logout notice for the own id shows the logged-elsewhere panel. Wait for
  // the menu's fill first: filling hides that panel again.
  ASSERT_TRUE(RunUntil([&] { return MenuFilled() && !NetwowkData::instance_->isLoginProcessing; }));
  server->Push("logout2", {{"status", 0}, {"uId", uid}});
  ASSERT_TRUE(RunUntil([&] { return Shown("CanvasMenu/PanelLoggedOut"); }));
}

TEST_F(LoginRoad, CarProfileWithTheWrongDigestIsDownloadedAgainThenRefused) {
  const std::string staticDir = cbtest::MakeTempDir("login-static");
  WriteCarProfile(staticDir);
  StartServer(staticDir);
  const std::string wrong = eng::crypto::Sha256Hex(std::string_view("another file"));
  server->Reply("car_profile", "car_profile",
                {{"status", 1},
                 {"message", ""},
                 {"timeServer", 0},
                 {"hash", wrong},
                 {"url", server->Url() + "/static/car_profile.json"}});
  MakeWorld(Device());
  StartToMenu();
  ASSERT_TRUE(RunUntil([&] { return NetwowkData::instance_ && Shown("CanvasDownload/PanelNotInternet"); }));
  EXPECT_EQ(Count(server->StaticRequests(), "car_profile.json"), 3u) << "every download was tried";
  EXPECT_FALSE(std::filesystem::exists(NetwowkData::CarProfilePath()));
  EXPECT_TRUE(CatalogueCars().empty());
  EXPECT_EQ(NetwowkData::instance_->teamID, 0);
}

}  // namespace

namespace {

// The skill list is asked for until a reply has filled it, then never again.
TEST_F(LoginRoad, SkillListIsAskedOnlyUntilItArrives) {
  StartServer();
  MakeWorld(Device());
  StartToMenu();
  ASSERT_TRUE(RunUntil([&] { return MenuFilled(); }));
  // Each ReceivedSoFar() sends one skill request of its own as a barrier.
  const std::size_t before = Count(ReceivedSoFar(), "skillconfig");
  *OSNet::SCSkillConfig::listSkills = std::nullopt;  // not received yet
  NetwowkData::instance_->BtnSkillConfig();
  EXPECT_EQ(Count(ReceivedSoFar(), "skillconfig"), before + 2) << "asked while the list is missing";

  server->Push("skillconfig", {{"status", 1},
                               {"skillConfig", R"([{"id":7,"name":"Boost","type":1,"description":"",)"
                                               R"("value":{"dame":30,"rank":1.5}}])"}});
  ASSERT_TRUE(RunUntil([] { return OSNet::SCSkillConfig::listSkills->has_value(); }));
  NetwowkData::instance_->BtnSkillConfig();
  EXPECT_EQ(Count(ReceivedSoFar(), "skillconfig"), before + 3) << "not asked once the list is held";
}

}  // namespace

namespace {

// A static folder with the shipped bundles and offer rules of its own.
void WriteOfferRules(const std::string& dir, const std::string& rules) {
  WriteCarProfile(dir);
  std::ofstream(std::filesystem::path(dir) / "condition_rules.json", std::ios::binary) << rules;
}

class OfferRulesRoad : public LoginRoad {
 protected:
  const std::string rules = R"({"commonIntervalMinutes":5,"listSuggest":[{"name":"starter_pack"}]})";
  const std::filesystem::path dataFolder = cbtest::MakeTempDir("offer-rules-data");

  // One client run on the shared data folder, up to the rules' outcome, then
  // the world is closed (its preferences saved) as at the end of a run.
  void RunClientUntilLogged(const std::string& outcome) {
    lines.clear();
    MakeWorld(Device(), dataFolder);
    StartToMenu();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return LoggedAny(outcome); })) << outcome;
  }
  std::string StoredHash() { return eng::PlayerPrefs::GetString(PrefsKeys::hashDataCondition, "none"); }
  std::string HeldRules() { return DownLoadAsset::Instance()->conditionData->content(); }
  // The kept file's rules, unscrambled; nothing when it cannot be read.
  std::optional<std::string> KeptRules() {
    auto kept = Tavlin::Tools::Data::ConditionFile::Read(ConditionData::FilePath());
    if (kept) *kept = ConditionData::Asset()->EncryptDecrypt(*kept);
    return kept;
  }
};

// A first run downloads and saves the rules; a restart with the same hash and
// a third run load them from the device without fetching them again.
TEST_F(OfferRulesRoad, RulesAreKeptAcrossRestarts) {
  const std::string staticDir = cbtest::MakeTempDir("offer-rules-static");
  WriteOfferRules(staticDir, rules);
  StartServer(staticDir);

  RunClientUntilLogged("offer rules loaded from download");
  EXPECT_EQ(HeldRules(), rules);
  EXPECT_EQ(StoredHash(), eng::crypto::Sha256Hex(rules));
  EXPECT_EQ(KeptRules(), rules);
  world.reset();

  for (int run = 2; run <= 3; ++run) {
    SCOPED_TRACE(run);
    RunClientUntilLogged("offer rules loaded from device");
    EXPECT_EQ(HeldRules(), rules);
    EXPECT_EQ(StoredHash(), eng::crypto::Sha256Hex(rules));
    EXPECT_FALSE(LoggedAny("offer rules loaded from download"));
    world.reset();
  }
  EXPECT_EQ(Count(server->Received(), "tracking_condition_get"), 3u);
}

// A kept file that is damaged or gone counts as no file: with the hash
// unchanged the rules are downloaded again instead of staying lost until the
// server's hash changes.
TEST_F(OfferRulesRoad, ADamagedOrMissingKeptFileIsDownloadedAgain) {
  const std::string staticDir = cbtest::MakeTempDir("offer-rules-static");
  WriteOfferRules(staticDir, rules);
  StartServer(staticDir);
  RunClientUntilLogged("offer rules loaded from download");
  const std::filesystem::path kept = ConditionData::FilePath();
  world.reset();

  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  } cases[] = {
      {"cut in half",
       [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); }},
      {"gone", [](const auto& file) { std::filesystem::remove(file); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage(kept);
    RunClientUntilLogged("offer rules loaded from download");
    EXPECT_FALSE(LoggedAny("offer rules loaded from device"));
    EXPECT_EQ(HeldRules(), rules);
    EXPECT_EQ(KeptRules(), rules);
    EXPECT_EQ(StoredHash(), eng::crypto::Sha256Hex(rules));
    world.reset();
  }
}

// A new hash whose download fails leaves the stored hash and the kept rules as
// they were, so the next menu entry downloads again.
TEST_F(OfferRulesRoad, AFailedDownloadOfANewHashIsTriedAgainAtTheNextEntry) {
  const std::string staticDir = cbtest::MakeTempDir("offer-rules-static");
  WriteOfferRules(staticDir, rules);
  StartServer(staticDir);
  RunClientUntilLogged("offer rules loaded from download");
  const std::string first = StoredHash();
  world.reset();

  const std::string newer = R"({"commonIntervalMinutes":9,"listSuggest":[{"name":"gem_sale"}]})";
  std::ofstream(std::filesystem::path(staticDir) / "newer_rules.json", std::ios::binary) << newer;
  server->Reply("tracking_condition_get", "tracking_condition_get",
                {{"status", 1}, {"hash", "h2"}, {"url", server->Url() + "/static/missing_rules.json"}}, true);
  RunClientUntilLogged("Offer conditions: download failed");
  EXPECT_EQ(StoredHash(), first);
  EXPECT_EQ(KeptRules(), rules);
  world.reset();

  server->Reply("tracking_condition_get", "tracking_condition_get",
                {{"status", 1}, {"hash", "h2"}, {"url", server->Url() + "/static/newer_rules.json"}}, true);
  RunClientUntilLogged("offer rules loaded from download");
  EXPECT_EQ(StoredHash(), "h2");
  EXPECT_EQ(HeldRules(), newer);
  EXPECT_EQ(KeptRules(), newer);
}

// A body that came with an HTTP error status is not taken as rules: nothing
// is saved and the hash stays unstored, so the next run downloads again.
TEST_F(OfferRulesRoad, AnErrorBodyIsNotTakenAsRules) {
  const std::string staticDir = cbtest::MakeTempDir("offer-rules-static");
  WriteOfferRules(staticDir, rules);
  StartServer(staticDir);
  server->Reply("tracking_condition_get", "tracking_condition_get",
                {{"status", 1}, {"hash", "feed"}, {"url", server->Url() + "/static/no_such_rules.json"}}, true);

  RunClientUntilLogged("Offer conditions: download failed");
  EXPECT_EQ(StoredHash(), "none");
  EXPECT_TRUE(HeldRules().empty());
  EXPECT_FALSE(std::filesystem::exists(ConditionData::FilePath()));
  world.reset();

  RunClientUntilLogged("offer rules loaded from download");
  EXPECT_EQ(HeldRules(), rules);
  EXPECT_EQ(StoredHash(), eng::crypto::Sha256Hex(rules));
}

}  // namespace

namespace {

// The car catalogue kept on the device against what the server announces
// and serves: only a download with the announced digest that decodes
// replaces the kept copy; after the bounded attempts the connection-error
// panel shows and the kept copy still fills the catalogue.
struct CarProfileCase {
  const char* name;
  std::optional<std::string> kept;  // the copy on the device before the start
  std::string served;               // the server's file
  bool rightDigest;                 // whether the announced digest is the served file's
  std::optional<std::string> keptAfter;
  std::size_t cars;
  bool connectionError;
  int attempts;
};

TEST_F(LoginRoad, OnlyAGoodDownloadReplacesTheKeptCarCatalogue) {
  const std::string one = R"({"version":1,"skill":[],"profile":[{"car_id":1,"hp":900,"skill_id":""}]})";
  const std::string two =
      R"({"version":2,"skill":[],"profile":[{"car_id":1,"skill_id":""},{"car_id":2,"skill_id":""}]})";
  const std::string notJson = "<html>502 Bad Gateway</html>";
  const std::vector<CarProfileCase> cases = {
      {"a wrong digest keeps the good copy", one, two, false, one, 1, true, 3},
      {"a file that is not JSON is refused", std::nullopt, notJson, true, std::nullopt, 0, true, 3},
      {"a kept copy that is not JSON is fetched again", notJson, notJson, true, notJson, 0, true, 3},
      {"a new catalogue replaces the kept one", one, two, true, two, 2, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string staticDir = cbtest::MakeTempDir("car-profile-static");
    WriteCarProfile(staticDir);
    std::ofstream(std::filesystem::path(staticDir) / "car_profile.json", std::ios::binary | std::ios::trunc)
        << c.served;
    const std::filesystem::path data = cbtest::MakeTempDir("car-profile-data");
    if (c.kept) std::ofstream(data / "car_profile.json", std::ios::binary) << *c.kept;
    StartServer(staticDir);
    const std::string digest = eng::crypto::Sha256Hex(std::string_view(c.rightDigest ? c.served : "another file"));
    server->Reply("car_profile", "car_profile",
                  {{"status", 1},
                   {"message", ""},
                   {"timeServer", 0},
                   {"hash", digest},
                   {"url", server->Url() + "/static/car_profile.json"}});
    MakeWorld(Device(), data);
    StartToMenu();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([&] {
      return c.connectionError ? Shown("CanvasDownload/PanelNotInternet") : CatalogueCars().size() == c.cars;
    }));
    const auto requests = server->StaticRequests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const std::string& path) { return path == "car_profile.json"; }),
              c.attempts);
    EXPECT_EQ(eng::ReadFile(NetwowkData::CarProfilePath()), c.keptAfter);
    EXPECT_FALSE(std::filesystem::exists(NetwowkData::CarProfilePath() + ".download"));
    EXPECT_EQ(CatalogueCars().size(), c.cars);
    EXPECT_EQ(MenuFilled(), c.cars > 0);
    EXPECT_EQ(Shown("CanvasDownload/PanelNotInternet"), c.connectionError);
    world.reset();
    server.reset();
  }
}

}  // namespace

}  // namespace login_road_test
