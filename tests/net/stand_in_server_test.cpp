// A client message sent through NetManager reaches the stand-in game server
// with its keys in field order, and a server event reaches its registered
// instance.
#include "tests/support/stand_in_server.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "net/messages/client_catalogue.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/socketio/socket_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

using namespace std::chrono_literals;
using OSNet::NetManager;

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (plat::sio::Manager* manager = NetManager::Instance().manager()) manager->Wait(20ms);
    NetManager::Instance().DispatchEvents();
  }
  return true;
}

TEST(NetManagerStandInServer, SentMessageArrivesInFieldOrderAndRepliesReachTheirInstance) {
  cbtest::StandInServer server;
  bool connected = false;
  NetManager& net = NetManager::Instance();
  net.OnStartListening = [&](plat::sio::Manager& manager) {
    manager.On("connect", [&](const plat::sio::Json&) { connected = true; });
  };
  net.Start(server.Url());
  ASSERT_TRUE(PumpUntil([&] { return connected; }));

  OSNet::CSBattleHistory{"user-1"}.Send();
  const auto received = server.WaitForReceived("battle_history");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].data.dump(), R"({"uid":"user-1","page":0,"PAGE_SIZE":10})");

  server.Push("noti_token", {{"status", 0}, {"typeError", 2}});
  auto* reply = dynamic_cast<OSNet::SCNotiToken*>(net.Registered("noti_token"));
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return reply->typeError == 2; }));

  NetManager::Destroy();
}

}  // namespace

namespace {

// A second connector opening its own connection on the same instance keeps the
// first one open, and the replies of both reach the registered handlers.
TEST(NetManagerStandInServer, ASecondStartKeepsBothConnectionsHandled) {
  cbtest::StandInServer server;
  std::vector<std::string> errors;
  eng::Log::SetSink([&errors](eng::LogLevel level, std::string_view text) {
    if (level == eng::LogLevel::Error) errors.emplace_back(text);
  });
  int connects = 0;
  NetManager& net = NetManager::Instance();
  net.OnStartListening = [&](plat::sio::Manager& manager) {
    manager.On("connect", [&](const plat::sio::Json&) { ++connects; });
  };
  net.Start(server.Url());
  ASSERT_TRUE(PumpUntil([&] { return connects == 1; }));
  net.Start(server.Url());
  ASSERT_TRUE(PumpUntil([&] { return connects == 2; }));
  EXPECT_TRUE(errors.empty()) << errors.front();  // no handler refused as a repeat

  const auto clients = server.Clients();
  ASSERT_EQ(clients.size(), 2u);
  auto* reply = dynamic_cast<OSNet::SCNotiToken*>(net.Registered("noti_token"));
  ASSERT_NE(reply, nullptr);
  for (int typeError : {3, 4}) {
    const auto& client = clients[static_cast<std::size_t>(typeError - 3)];
    server.Push("noti_token", {{"status", 0}, {"typeError", typeError}}, client["sid"].get<std::string>());
    EXPECT_TRUE(PumpUntil([&] { return reply->typeError == typeError; })) << "connection " << typeError - 3;
  }

  OSNet::CSBattleHistory{"user-2"}.Send();  // sends go on the newest connection
  EXPECT_EQ(server.WaitForReceived("battle_history").size(), 1u);
  NetManager::Destroy();
  eng::Log::SetSink({});
}

}  // namespace

namespace {

// The game link over wss trusts the CA of the setting "net.caFile" besides the
// system's store, and still checks the address and the validity; a refusal
// says why.
TEST(NetManagerStandInServer, WssTrustsTheCaOfTheSettingAndSaysWhyACertificateIsRefused) {
  const std::string dir = cbtest::MakeTempDir("net-ca-");
  const auto ca = cbtest::MakeSelfSignedCertificate(dir, "test-ca", "DNS:ca.invalid");
  const auto loopback = cbtest::MakeSignedCertificate(dir, "loopback", "IP:127.0.0.1", ca);
  const auto elsewhere = cbtest::MakeSignedCertificate(dir, "elsewhere", "DNS:game.invalid", ca);
  const auto expired = cbtest::MakeSignedCertificate(dir, "expired", "IP:127.0.0.1", ca, -1);
  struct Row {
    const char* what;
    const cbtest::TestCertificate& served;
    std::string caFile;
    std::string refusal;  // empty: the link opens
  };
  const Row rows[] = {
      {"CA of the setting", loopback, ca.cert_file, ""},
      {"no setting", loopback, "", "unable to get local issuer certificate"},
      {"another host", elsewhere, ca.cert_file, "IP address mismatch"},
      {"expired", expired, ca.cert_file, "certificate has expired"},
  };
  eng::Log::SetEnabled(false);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    cbtest::StandInServerOptions options;
    options.tls_cert = row.served.cert_file;
    options.tls_key = row.served.key_file;
    cbtest::StandInServer server(options);
    eng::World world(eng::WorldConfig{});
    world.MakeCurrent();
    world.app().settings.Set(NetSettings::kCaFile, row.caFile);
    bool connected = false;
    std::string error;
    NetManager& net = NetManager::Instance();
    net.OnStartListening = [&](plat::sio::Manager& manager) {
      manager.On("connect", [&](const plat::sio::Json&) { connected = true; });
      manager.On("error", [&](const plat::sio::Json& payload) { error = payload.value("message", std::string()); });
    };
    net.Start(server.Url());
    ASSERT_TRUE(PumpUntil([&] { return connected || !error.empty(); }));
    if (row.refusal.empty()) {
      EXPECT_TRUE(connected) << error;
      EXPECT_EQ(server.Clients().size(), 1u);
    } else {
      EXPECT_FALSE(connected);
      EXPECT_NE(error.find("certificate refused: " + row.refusal), std::string::npos) << error;
      EXPECT_TRUE(server.Clients().empty());
    }
    NetManager::Destroy();
  }
  eng::Log::SetEnabled(true);
  std::filesystem::remove_all(dir);
}

}  // namespace
