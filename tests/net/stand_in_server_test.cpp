// A client message sent through NetManager reaches the stand-in game server
// with its keys in field order, and a server event reaches its registered
// instance. The strict stand-in server checks every request against the
// client's request catalogue.
#include "tests/support/stand_in_server.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/crypto/sha256.hpp"
#include "net/messages/client_catalogue.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "net/wire/dictionary_utils.hpp"
#include "platform/socketio/socket_client.hpp"
#include "tests/support/deliver_replies.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace stand_in_server_test {

namespace {

using namespace std::chrono_literals;
using OSNet::NetManager;

using cbtest::PumpUntil;

TEST(NetManagerStandInServer, SentMessageArrivesInFieldOrderAndRepliesReachTheirInstance) {
  cbtest::StandInServer server{cbtest::StrictOptions()};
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
  cbtest::StandInServer server{cbtest::StrictOptions()};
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

using Json = nlohmann::ordered_json;

// A raw socket whose events reach a strict stand-in server unchanged.
struct RawClient {
  explicit RawClient(const std::string& url) : manager(url) { manager.Open(); }
  plat::sio::Manager manager;
};

// The socket's I/O runs on this thread: it is pumped while waiting.
bool WaitForCount(cbtest::StandInServer& server, RawClient& client, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (server.Received().size() < count) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    client.manager.Dispatch();
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

template <class... M>
std::vector<std::pair<std::string, Json>> EncodedRequests(OSNet::TypeList<M...>) {
  return {{std::string(M::kEvent), OSNet::DictionaryUtils::encode(M{})}...};
}

// Every request of the client's catalogue, as its codec writes it, reaches
// the server whole and in order, and passes the check.
TEST(StrictStandInServer, EveryRequestAsTheCodecWritesItPasses) {
  cbtest::StandInServer server{cbtest::StrictOptions()};
  RawClient client(server.Url());
  const auto requests = EncodedRequests(OSNet::ClientMessages{});
  ASSERT_FALSE(requests.empty());
  for (const auto& [event, payload] : requests) ASSERT_TRUE(client.manager.Emit(event, payload)) << event;
  ASSERT_TRUE(WaitForCount(server, client, requests.size()));
  const auto received = server.Received();
  ASSERT_EQ(received.size(), requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    EXPECT_EQ(received[i].event, requests[i].first);
    EXPECT_EQ(received[i].data, requests[i].second) << requests[i].first;
  }
  for (const auto& violation : server.Violations()) ADD_FAILURE() << violation.Describe();
}

// Planted faults, each built from a correct payload: every one is reported,
// with what is wrong, and a correct request between them is not.
TEST(StrictStandInServer, PlantedFaultsAreReportedWithWhatIsWrong) {
  using OSNet::DictionaryUtils;
  const Json rename = DictionaryUtils::encode(OSNet::CSRename{"u", "new name"});
  const Json history = DictionaryUtils::encode(OSNet::CSBattleHistory{"u"});
  const Json teamEnd = DictionaryUtils::encode(OSNet::CSTeamEndBattle{"u", 9, 1, "[]", true, false});
  auto with = [](Json payload, const std::string& key, Json value) {
    payload[key] = std::move(value);
    return payload;
  };
  struct Case {
    const char* what;
    std::string event;
    Json payload;
    std::vector<std::string> problems;  // empty: no violation
  };
  const Case cases[] = {
      {"a wrong key name",
       "rename",
       {{"uid", "u"}, {"newName", "new name"}},
       {R"(missing key "newname")", R"(unknown key "newName")"}},
      {"swapped keys",
       "rename",
       {{"newname", "new name"}, {"uid", "u"}},
       {R"(keys in the order ["newname","uid"], not ["uid","newname"])"}},
      {"a number sent as text", "battle_history", with(history, "page", "0"), {R"("page" is string, not integer)"}},
      {"a text sent as a number", "rename", with(rename, "newname", 5), {R"("newname" is integer, not string)"}},
      {"a fraction for an integer", "battle_history", with(history, "page", 0.5), {R"("page" is number, not integer)"}},
      {"a flag sent as a number",
       "team_endbattle",
       with(teamEnd, "winAndMVP", 0),
       {R"("winAndMVP" is integer, not boolean)"}},
      {"a null number", "battle_history", with(history, "page", nullptr), {R"("page" is null, not integer)"}},
      {"a constant of another value",
       "battle_history",
       with(history, "PAGE_SIZE", 20),
       {R"("PAGE_SIZE" is 20, not 10)"}},
      {"a key left out", "rename", {{"uid", "u"}}, {R"(missing key "newname")"}},
      {"an event the catalogue lacks", "renam", rename, {R"(unknown event "renam")"}},
      {"a correct request", "rename", rename, {}},
      {"a null text", "rename", with(rename, "newname", nullptr), {}},
  };
  cbtest::StandInServer server{cbtest::StrictOptions()};
  RawClient client(server.Url());
  for (const Case& c : cases) ASSERT_TRUE(client.manager.Emit(c.event, c.payload)) << c.what;
  ASSERT_TRUE(WaitForCount(server, client, std::size(cases)));

  std::map<int, cbtest::Violation> bySeq;
  for (auto& violation : server.Violations()) bySeq[violation.seq] = std::move(violation);
  for (int seq = 0; seq < static_cast<int>(std::size(cases)); ++seq) {
    const Case& c = cases[seq];
    SCOPED_TRACE(c.what);
    const auto found = bySeq.find(seq);
    if (c.problems.empty()) {
      EXPECT_EQ(found, bySeq.end()) << found->second.Describe();
      continue;
    }
    ASSERT_NE(found, bySeq.end());
    EXPECT_EQ(found->second.event, c.event);
    EXPECT_EQ(found->second.problems, c.problems);
    EXPECT_EQ(found->second.data, c.payload);
  }
  // Read back, then forgotten: the server object's own check finds nothing left.
  server.ClearViolations();
  EXPECT_TRUE(server.Violations().empty());
}

// The check outlives a server restart: what the first process found is kept.
TEST(StrictStandInServer, ViolationsSurviveARestart) {
  cbtest::StandInServer server{cbtest::StrictOptions()};
  {
    RawClient client(server.Url());
    client.manager.Emit("renam", Json::object());
    ASSERT_TRUE(WaitForCount(server, client, 1));
  }
  server.Restart();
  const auto violations = server.Violations();
  ASSERT_EQ(violations.size(), 1u);
  EXPECT_EQ(violations[0].event, "renam");
  server.ClearViolations();
}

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

namespace {

// One Socket.IO message is bounded (setting "net.maxMessageBytes", 1 MB by
// default, the usual server limit): a bigger one closes the link with the
// limit logged, a smaller one arrives.
TEST(NetManagerStandInServer, AMessageOverTheLimitOfTheSettingIsRefusedWithItsReason) {
  struct Row {
    const char* what;
    long long setting;  // 0: none
    std::size_t blob;
    bool arrives;
    std::string limit;
  };
  const Row rows[] = {
      {"default, under", 0, 900'000, true, ""},
      {"default, over", 0, 1'100'000, false, "1000000"},
      {"setting, over", 1000, 2000, false, "1000"},
      {"setting, under", 1000, 500, true, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<std::string> errors;
    eng::Log::SetSink([&errors](eng::LogLevel level, std::string_view text) {
      if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    cbtest::StandInServer server;
    eng::World world(eng::WorldConfig{});
    world.MakeCurrent();
    if (row.setting > 0) world.app().settings.Set(NetSettings::kMaxMessageBytes, row.setting);
    int connects = 0;
    bool arrived = false;
    std::string closed;
    NetManager& net = NetManager::Instance();
    net.OnStartListening = [&](plat::sio::Manager& manager) {
      manager.On("connect", [&](const plat::sio::Json&) { ++connects; });
      manager.On("big", [&](const plat::sio::Json&) { arrived = true; });
      manager.On("disconnect",
                 [&](const plat::sio::Json& payload) { closed = payload.value("description", std::string()); });
    };
    net.Start(server.Url());
    ASSERT_TRUE(PumpUntil([&] { return connects == 1; }));
    server.Push("big", {{"blob", std::string(row.blob, 'x')}});
    ASSERT_TRUE(PumpUntil([&] { return arrived || !closed.empty(); }));
    EXPECT_EQ(arrived, row.arrives);
    if (!row.arrives) {
      const std::string reason = "message too large (limit " + row.limit + " bytes)";
      EXPECT_EQ(closed, reason);
      EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find(reason) != std::string::npos;
      })) << (errors.empty() ? "no error" : errors.front());
    }
    NetManager::Destroy();
    eng::Log::SetSink({});
  }
}

}  // namespace

namespace {

// Each refusal of the server's input is one log line saying what and why, and
// the handler still hears of it; a namespace disconnect says who closed.
TEST(NetManagerStandInServer, ARefusedEventIsLoggedOnceAndADisconnectSaysWhy) {
  std::vector<std::pair<eng::LogLevel, std::string>> lines;
  eng::Log::SetSink([&lines](eng::LogLevel level, std::string_view text) {
    if (level != eng::LogLevel::Info) lines.emplace_back(level, text);
  });
  cbtest::StandInServer server;
  bool connected = false, closed = false;
  std::vector<std::string> reported;
  NetManager& net = NetManager::Instance();
  net.OnException = [&](std::string_view what) { reported.emplace_back(what); };
  net.OnStartListening = [&](plat::sio::Manager& manager) {
    manager.On("connect", [&](const plat::sio::Json&) { connected = true; });
    manager.On("disconnect", [&](const plat::sio::Json&) { closed = true; });
    manager.On("good", [](const plat::sio::Json&) {});
  };
  net.Start(server.Url());
  ASSERT_TRUE(PumpUntil([&] { return connected; }));
  server.Push("login2", 42);
  server.Push("good", {{"ok", true}});
  ASSERT_TRUE(PumpUntil([&] { return !reported.empty(); }));
  const std::string refusal = "socket.io: event \"login2\" dropped: payload is not a JSON object but 42";
  EXPECT_EQ(reported, std::vector<std::string>{refusal});
  const std::vector<std::pair<eng::LogLevel, std::string>> once = {{eng::LogLevel::Error, refusal}};
  EXPECT_EQ(lines, once);

  lines.clear();
  server.Disconnect("deliberate");
  ASSERT_TRUE(PumpUntil([&] { return closed; }));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().second, "socket.io: link closed by the server (a namespace disconnect)");
  NetManager::Destroy();
  eng::Log::SetSink({});
}

// True when some stretch of `length` characters of `secret` shows in `text`.
bool ShowsPartOf(const std::string& text, const std::string& secret, std::size_t length = 8) {
  for (std::size_t at = 0; at + length <= secret.size(); ++at)
    if (text.find(secret.substr(at, length)) != std::string::npos) return true;
  return false;
}

// The stand-in's users: a device keeps its user at every login of the
// server process, another device gets another one, and neither the user's
// id and name nor a line of the server's log (every event logged) carries a
// piece of the login token or the device id it is the hash of.
TEST(StandInAccounts, ADeviceKeepsItsUserAndNoIdOrLogLineShowsItsToken) {
  const std::string folder = cbtest::MakeTempDir("cb-stand-in-accounts");
  cbtest::StandInServerOptions options = cbtest::StrictOptions();
  options.extra_args = {"--verbose"};
  options.stderr_file = folder + "/server.log";
  auto server = std::make_unique<cbtest::StandInServer>(options);
  eng::World world(eng::WorldConfig{});  // the login's reactions keep their preferences in it
  world.MakeCurrent();
  bool connected = false;
  NetManager& net = NetManager::Instance();
  net.OnStartListening = [&](plat::sio::Manager& manager) {
    manager.On("connect", [&](const plat::sio::Json&) { connected = true; });
  };
  net.Start(server->Url());
  ASSERT_TRUE(PumpUntil([&] { return connected; }));

  struct Login {
    std::string uid, name;
  };
  auto* reply = dynamic_cast<OSNet::SCLogin2*>(net.Registered("login2"));
  ASSERT_NE(reply, nullptr);
  const auto login = [&](const std::string& deviceId) {
    reply->uid = std::nullopt;
    OSNet::CSLogin2{.deviceId = deviceId, .token = eng::crypto::Sha256Hex(deviceId), .connectType = 0}.Send();
    EXPECT_TRUE(PumpUntil([&] { return reply->uid && !rec::TextString(reply->uid).empty(); }));
    return Login{rec::TextString(reply->uid), rec::TextString(reply->name)};
  };
  const std::string devices[] = {"accounts-device-a", "accounts-device-b"};
  const Login first = login(devices[0]);
  const Login other = login(devices[1]);
  const Login again = login(devices[0]);
  EXPECT_EQ(again.uid, first.uid) << "the same device, the same user";
  EXPECT_EQ(again.name, first.name);
  EXPECT_NE(other.uid, first.uid);
  EXPECT_NE(other.name, first.name);
  NetManager::Destroy();
  server.reset();  // its log is complete

  std::ifstream in(options.stderr_file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_GE(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("<- login2") != std::string::npos; }),
            3)
      << "every login was logged";
  for (const std::string& device : devices) {
    const std::string token = eng::crypto::Sha256Hex(device);
    for (const Login& user : {first, other}) {
      EXPECT_FALSE(ShowsPartOf(user.uid, token, 4)) << user.uid;
      EXPECT_FALSE(ShowsPartOf(user.name, token, 4)) << user.name;
    }
    for (const std::string& line : lines) {
      EXPECT_FALSE(ShowsPartOf(line, token)) << line;
      EXPECT_EQ(line.find(device), std::string::npos) << line;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
}  // namespace stand_in_server_test
