// The client runner from a fresh start to the signed-in menu against the
// stand-in game server: what goes over the wire and in which order, the
// bundle cache across runs, and the start-up refusals with their popups.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/crypto/sha256.hpp"
#include "tests/support/road_requests.hpp"
#include "tests/support/stand_in_server.hpp"
#include "tests/support/tied_child.hpp"

namespace startup_road_test {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kDeviceId = "e2e-device-42";

struct ClientRun {
  int exitCode = -1;
  std::vector<Json> log;  // the event log, one entry a line

  std::vector<Json> OfType(const std::string& type) const {
    std::vector<Json> out;
    for (const auto& e : log)
      if (e.value("type", "") == type) out.push_back(e);
    return out;
  }
  std::vector<std::string> Names(const std::string& type, const char* key) const {
    std::vector<std::string> out;
    for (const auto& e : OfType(type)) out.push_back(e.value(key, ""));
    return out;
  }
};

// The user id the stand-in server's login reply gave the client of `run` (the
// server counts its users: the id is its own).
std::string UidOf(const ClientRun& run) {
  std::string uid;
  for (const auto& e : run.OfType("received"))
    if (e.value("event", "") == "login2" && e.contains("data") && e["data"].is_object())
      uid = e["data"].value("uid", "");
  return uid;
}

// True when some stretch of `length` characters of `secret` shows in `text`.
bool ShowsPartOf(const std::string& text, const std::string& secret, std::size_t length) {
  for (std::size_t at = 0; at + length <= secret.size(); ++at)
    if (text.find(secret.substr(at, length)) != std::string::npos) return true;
  return false;
}

// True when `wanted` appears in `names` in this order (other names may come between).
bool InOrder(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
  std::size_t at = 0;
  for (const auto& name : names)
    if (at < wanted.size() && name == wanted[at]) ++at;
  return at == wanted.size();
}

class StartupRoad : public ::testing::Test {
 protected:
  void SetUp() override { data = cbtest::MakeTempDir("cb-e2e-data"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  ClientRun RunClient(const std::string& extra, const std::string& serverUrl = {}) {
    const std::string logFile = data + "/events-" + std::to_string(++runs) + ".jsonl";
    std::vector<std::string> args = {CB_CARBATTLE, "--server", serverUrl.empty() ? server.Url() : serverUrl,
                                     "--data",     data,       "--device-id",
                                     kDeviceId,    "--pref",   "FinishTut=1",
                                     "--log",      logFile,    "--timeout",
                                     "60"};
    for (std::string& word : cbtest::Words(extra)) args.push_back(std::move(word));
    ClientRun run;
    run.exitCode = cbtest::RunTied(args, data + "/stdout.txt");
    std::ifstream in(logFile);
    for (std::string line; std::getline(in, line);) {
      Json entry = Json::parse(line, nullptr, false);
      EXPECT_FALSE(entry.is_discarded()) << "event log line is not JSON: " << line;
      if (!entry.is_discarded()) run.log.push_back(std::move(entry));
    }
    return run;
  }

  std::string WriteScript(const std::string& text) {
    const std::string path = data + "/script-" + std::to_string(++runs) + ".txt";
    std::ofstream(path) << text;
    return path;
  }

  cbtest::StandInServer server{cbtest::StrictOptions()};
  std::string data;
  int runs = 0;
};

TEST_F(StartupRoad, FreshStartReachesSignedInMenuWithTheRequestsInOrder) {
  // Past the menu's fill, until the offer rules (asked for after the tracking reply) are in.
  const ClientRun run = RunClient("--script " + WriteScript("wait-scene Menu\nwait 10\nquit\n"));
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Names("scene", "name"), (std::vector<std::string>{"DownloadAsset", "Menu"}));
  EXPECT_EQ(run.OfType("signed_in").size(), 1u);
  for (const auto& e : run.OfType("error")) ADD_FAILURE() << e.dump();

  // Bundles in list order, each downloaded over the network.
  const std::vector<std::string> bundles = {"modelbox", "modelcar", "modelcargameplay", "modelcarbotgameplay",
                                            "modelpopup"};
  EXPECT_EQ(run.Names("bundle", "name"), bundles);
  for (const auto& b : run.OfType("bundle")) EXPECT_EQ(b.value("outcome", ""), "downloaded") << b.dump();

  // On the wire: the asset check, then the device login and what follows it,
  // every request whole and in order.
  const std::string token = eng::crypto::Sha256Hex(kDeviceId);
  ASSERT_FALSE(UidOf(run).empty());
  auto expected = cbtest::DeviceLoginRoad(UidOf(run), kDeviceId, token, "push-token-0001");
  expected.insert(expected.begin(), {"asset", {{"gameVersion", "1.0.0"}, {"assetVersion", "0.0.0"}, {"type", 1}}});
  EXPECT_EQ(cbtest::WithoutOfferRulesRequest(cbtest::Requests(server.Received())), expected);

  // The event log shows the same sends with the token hidden.
  EXPECT_TRUE(InOrder(run.Names("sent", "event"), {"asset", "login2", "car_profile"}));
  // Nor does any part of it (the user id the server gave included).
  for (const auto& e : run.log)
    EXPECT_FALSE(ShowsPartOf(e.dump(), token, 8)) << "part of the token in the log: " << e.dump();
}

// The second start asks for the stored asset version and decodes the car
// catalogue kept by the first, so the menu's burst comes before the car
// profile's follow-up requests.
TEST_F(StartupRoad, RepeatedStartTakesEveryBundleFromTheCache) {
  const ClientRun first = RunClient("--exit-on-scene Menu");
  ASSERT_EQ(first.exitCode, 0);
  server.Reset();
  const ClientRun second = RunClient("--script " + WriteScript("wait-scene Menu\nwait 10\nquit\n"));
  ASSERT_EQ(second.exitCode, 0);
  ASSERT_EQ(second.OfType("bundle").size(), 5u);
  for (const auto& b : second.OfType("bundle")) EXPECT_EQ(b.value("outcome", ""), "cached") << b.dump();
  EXPECT_EQ(second.OfType("signed_in").size(), 1u);

  EXPECT_EQ(UidOf(second), UidOf(first)) << "the same device is the same user at its next login";
  auto expected = cbtest::DeviceLoginRoad(UidOf(second), kDeviceId, eng::crypto::Sha256Hex(kDeviceId),
                                          "push-token-0001", cbtest::Catalogue::Kept);
  expected.insert(expected.begin(), {"asset", {{"gameVersion", "1.0.0"}, {"assetVersion", "1.0.0"}, {"type", 1}}});
  EXPECT_EQ(cbtest::WithoutOfferRulesRequest(cbtest::Requests(server.Received())), expected);

  // A stand-in on another port lists the same bundles at other addresses:
  // still every one from the cache, and the cache folder does not grow.
  cbtest::StandInServer moved{cbtest::StrictOptions()};
  const ClientRun third = RunClient("--exit-on-scene Menu", moved.Url());
  ASSERT_EQ(third.exitCode, 0);
  ASSERT_EQ(third.OfType("bundle").size(), 5u);
  for (const auto& b : third.OfType("bundle")) EXPECT_EQ(b.value("outcome", ""), "cached") << b.dump();
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data + "/bundles")) ++files;
  EXPECT_EQ(files, 6) << "five bundles and the index";
}

// The offer rules of the default server: the first run downloads and saves
// them, a restart and a third run on the same data folder load them from it.
TEST_F(StartupRoad, OfferRulesAreDownloadedOnceThenLoadedFromTheDevice) {
  const std::string script = WriteScript("wait-scene Menu\nwait 10\nquit\n");
  const char* expected[] = {"download", "device", "device"};
  for (const char* from : expected) {
    SCOPED_TRACE(runs);
    const ClientRun run = RunClient("--script " + script);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Names("offer_rules", "from"), std::vector<std::string>{from});
    for (const auto& e : run.OfType("error")) ADD_FAILURE() << e.dump();
  }
}

// The start-up scene brings the localization manager, which stays for the
// menu; the menu brings its sound player and the ad kit's start.
TEST_F(StartupRoad, DefaultRoadHoldsLocalizationMenuSoundsAndAdStart) {
  const std::vector<std::string> commands = {
      "wait-object LocalizationManager", "wait-scene Menu",     "wait-object LocalizationManager",
      "wait-object MenuSoundManager",    "wait-object UIStart", "quit"};
  std::string script;
  for (const auto& command : commands) script += command + "\n";
  const ClientRun run = RunClient("--script " + WriteScript(script));
  ASSERT_EQ(run.exitCode, 0) << "a wait never ended";
  std::vector<std::string> done;
  for (const auto& e : run.OfType("script")) {
    EXPECT_TRUE(e.value("ok", false)) << e.dump();
    std::string line = e.value("command", "");
    for (const auto& arg : e["args"]) line += " " + arg.get<std::string>();
    done.push_back(line);
  }
  EXPECT_EQ(done, commands);
  for (const auto& e : run.OfType("error")) ADD_FAILURE() << e.dump();
}

// The menu's rack holds the models of the car-model bundle, not the match
// cars of the same names (those have no idle sound).
TEST_F(StartupRoad, MenuRackHoldsTheModelBundlesCars) {
  const ClientRun run = RunClient(
      "--script " + WriteScript("wait-scene Menu\nwait-object CanvasMenu/CarModels/Car_Fire/IdleSound\nquit\n"));
  ASSERT_EQ(run.exitCode, 0) << "the menu model never showed";
  for (const auto& e : run.OfType("error")) ADD_FAILURE() << e.dump();
}

// The asset check's refusals: each shows its popup and starts no download.
TEST_F(StartupRoad, AssetRefusalsShowTheirPopups) {
  struct Case {
    const char* name;
    Json fields;
    const char* popup;
    const char* object;
  };
  const Case cases[] = {
      {"maintenance", {{"maintenance", true}}, "maintenance", "CanvasDownload/PanelMaintaince"},
      {"forced update", {{"forceUpdate", 1}}, "update game", "CanvasDownload/PopupUpdateGame"},
      {"not playable", {{"playGame", false}}, "quit game", "CanvasDownload/PopupQuitGame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json reply = {{"status", 1},          {"message", "Success"},    {"timeServer", 0},
                  {"forceUpdate", 0},     {"assetVersion", "1.0.0"}, {"assetList", "[]"},
                  {"maintenance", false}, {"playGame", true}};
    for (auto it = c.fields.begin(); it != c.fields.end(); ++it) reply[it.key()] = it.value();
    server.Reset();
    server.Reply("asset", "asset", reply);
    const ClientRun run = RunClient("--script " + WriteScript(std::string("wait-object ") + c.object + "\nquit\n"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Names("popup", "name"), std::vector<std::string>{c.popup});
    EXPECT_TRUE(run.OfType("bundle").empty());
    EXPECT_EQ(run.Names("scene", "name"), std::vector<std::string>{"DownloadAsset"});
  }
}

// The update popup's button opens the store page and quits the client.
TEST_F(StartupRoad, UpdateButtonQuitsTheClient) {
  server.Reply("asset", "asset", {{"status", 1}, {"forceUpdate", 1}, {"maintenance", false}, {"playGame", true}});
  const ClientRun run = RunClient("--script " + WriteScript("wait-object CanvasDownload/PopupUpdateGame\n"
                                                            "press CanvasDownload/PopupUpdateGame/BtnUpdate\n"));
  EXPECT_EQ(run.exitCode, 0);
  const auto exits = run.OfType("exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits.front().value("reason", ""), "quit");
}

}  // namespace

}  // namespace startup_road_test
