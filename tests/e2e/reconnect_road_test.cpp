// The client runner signed in to the menu while the game server is killed
// and started again on its port: the client shows it lost the server,
// reconnects by itself presenting its last session, is asked to log in again
// and fills the menu anew, all visible in its event log.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.hpp"
#include "tests/support/road_requests.hpp"
#include "tests/support/stand_in_server.hpp"
#include "tests/support/tied_child.hpp"

namespace reconnect_road_test {

namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;
constexpr const char* kDeviceId = "e2e-device-77";

// The runner as a child process whose event log is read while it runs.
class RunningClient {
 public:
  RunningClient(const std::vector<std::string>& args, const std::string& logFile, const std::string& outputFile)
      : logFile_(logFile) {
    std::vector<std::string> all = {CB_CARBATTLE, "--pref", "FinishTut=1"};  // the tutorial is done
    all.insert(all.end(), args.begin(), args.end());
    cbtest::ChildIo io;
    io.out = cbtest::OutputFile(outputFile);
    io.errToOut = true;
    pid_ = cbtest::SpawnTied(all, io);
    if (io.out >= 0) close(io.out);
  }
  ~RunningClient() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  RunningClient(const RunningClient&) = delete;
  RunningClient& operator=(const RunningClient&) = delete;

  bool started() const { return pid_ > 0; }

  // The complete lines of the event log so far.
  std::vector<Json> Log() const {
    std::vector<Json> entries;
    std::ifstream in(logFile_);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
      Json entry = Json::parse(text.substr(at, end - at), nullptr, false);
      if (!entry.is_discarded()) entries.push_back(std::move(entry));
    }
    return entries;
  }

  // Polls the log until `done` holds for it; a generous limit only guards
  // against a client that never gets there.
  bool WaitForLog(const std::function<bool(const std::vector<Json>&)>& done, std::chrono::seconds limit = 60s) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (done(Log())) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

 private:
  std::string logFile_;
  pid_t pid_ = -1;
};

// "received:relogin2", "popup:reconnect", "panel:server disconnected", "signed_in", ... (what the
// client sent is read from the server, not from here)
std::vector<std::string> Steps(const std::vector<Json>& log) {
  std::vector<std::string> steps;
  for (const auto& e : log) {
    const std::string type = e.value("type", "");
    if (type == "sent") continue;
    if (type == "received")
      steps.push_back(type + ":" + e.value("event", ""));
    else if (type == "popup" || type == "panel" || type == "scene" || type == "analytics")
      steps.push_back(type + ":" + e.value("name", ""));
    else
      steps.push_back(type);
  }
  return steps;
}

std::size_t Count(const std::vector<std::string>& steps, const std::string& step) {
  return static_cast<std::size_t>(std::count(steps.begin(), steps.end(), step));
}

// True when `wanted` appears in `steps` in this order (other steps may come between).
bool InOrder(const std::vector<std::string>& steps, const std::vector<std::string>& wanted) {
  std::size_t at = 0;
  for (const auto& step : steps)
    if (at < wanted.size() && step == wanted[at]) ++at;
  return at == wanted.size();
}

TEST(ReconnectRoad, ServerRestartMidMenuLeadsToReconnectionAndRelogin) {
  cbtest::StandInServer server{cbtest::StrictOptions()};
  const std::string data = cbtest::MakeTempDir("cb-e2e-reconnect");
  const std::string logFile = data + "/events.jsonl";
  RunningClient client(
      {"--server", server.Url(), "--data", data, "--device-id", kDeviceId, "--log", logFile, "--timeout", "120"},
      logFile, data + "/stdout.txt");
  ASSERT_TRUE(client.started());

  // Signed in, and the menu's start burst has gone out.
  ASSERT_TRUE(client.WaitForLog([](const auto& log) { return Count(Steps(log), "signed_in") == 1; }));
  ASSERT_EQ(server.WaitForReceived("autobattle_get", 1, 60s).size(), 1u);
  std::size_t firstLogins = 0;
  for (const auto& e : server.Received()) firstLogins += e.event == "login2" ? 1 : 0;
  EXPECT_EQ(firstLogins, 1u) << "one login at the start";
  const auto clients = server.Clients();
  ASSERT_EQ(clients.size(), 1u);
  const std::string firstSid = clients[0]["sid"].get<std::string>();

  server.Stop();
  ASSERT_TRUE(client.WaitForLog([](const auto& log) {
    const auto steps = Steps(log);
    return InOrder(steps, {"signed_in", "panel:server disconnected"}) &&
           InOrder(steps, {"signed_in", "popup:reconnect"});
  }));

  server.Restart();
  // The restarted server hears the menu filled anew.
  ASSERT_EQ(server.WaitForReceived("autobattle_get", 1, 90s).size(), 1u) << Json(Steps(client.Log())).dump();

  const auto steps = Steps(client.Log());
  EXPECT_TRUE(InOrder(steps, {"signed_in", "panel:server disconnected", "received:relogin2", "received:login2",
                              "received:car_profile"}))
      << Json(steps).dump();
  EXPECT_EQ(Count(steps, "analytics:reconnect_qel_server"), 1u);
  // Reconnected in place: the start-up scene is not run again.
  EXPECT_EQ(Count(steps, "scene:DownloadAsset"), 1u);
  EXPECT_EQ(Count(steps, "scene:Menu"), 1u);
  for (const auto& e : client.Log())
    if (e.value("type", "") == "error") ADD_FAILURE() << e.dump();

  // The new server process saw the last session id and exactly one login.
  const auto again = server.Clients();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0]["query"]["session"], firstSid);
  // It heard the login first, then the road to the filled menu, each request
  // whole; the car catalogue is the copy kept at the first visit.
  ASSERT_EQ(server.WaitForReceived("tracking_condition_get", 1, 30s).size(), 1u);
  // The user is the one the new process's login reply named (the server counts its users).
  std::string uid;
  for (const auto& e : client.Log())
    if (e.value("type", "") == "received" && e.value("event", "") == "login2" && e.contains("data") &&
        e["data"].is_object())
      uid = e["data"].value("uid", "");
  ASSERT_FALSE(uid.empty());
  EXPECT_EQ(cbtest::WithoutOfferRulesRequest(cbtest::Requests(server.Received())),
            cbtest::DeviceLoginRoad(uid, kDeviceId, eng::crypto::Sha256Hex(kDeviceId), "push-token-0001",
                                    cbtest::Catalogue::Kept));

  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

}  // namespace

}  // namespace reconnect_road_test
