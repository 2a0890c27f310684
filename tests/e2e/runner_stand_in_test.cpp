// The runner with the stand-in game server it starts itself: the server
// checks every request against the client's request catalogue, and a request
// off it is written to the event log and fails the run.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/stand_in_server.hpp"
#include "tests/support/tied_child.hpp"

namespace runner_stand_in_test {

namespace {

using Json = nlohmann::ordered_json;

struct RunnerRun {
  int exitCode = -1;
  std::vector<Json> violations;  // the event log's "catalogue_violation" entries
};

// Runs the runner to the filled menu with `serverDir` as its stand-in server's folder.
RunnerRun RunToMenu(const std::string& data, const std::string& serverDir) {
  const std::string log = data + "/events.jsonl";
  RunnerRun run;
  run.exitCode = cbtest::RunTied({CB_CARBATTLE, "--data", data, "--device-id", "runner-stand-in", "--pref",
                                  "FinishTut=1", "--log", log, "--exit-on-scene", "Menu", "--timeout", "60"},
                                 data + "/stdout.txt", {"CB_SERVER_DIR=" + serverDir});
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) {
    Json entry = Json::parse(line, nullptr, false);
    if (!entry.is_discarded() && entry.value("type", "") == "catalogue_violation") run.violations.push_back(entry);
  }
  return run;
}

class RunnerStandIn : public ::testing::Test {
 protected:
  void SetUp() override { data = cbtest::MakeTempDir("cb-e2e-runner"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  std::string data;
};

TEST_F(RunnerStandIn, TheRoadToTheMenuKeepsToTheCatalogue) {
  const RunnerRun run = RunToMenu(data, CB_SERVER_DIR);
  EXPECT_EQ(run.exitCode, 0);
  for (const auto& v : run.violations) ADD_FAILURE() << v.dump();
  EXPECT_TRUE(std::filesystem::exists(data + "/events.client-catalogue.json")) << "named after the run's log";
}

// A server whose catalogue names the asset check's first key otherwise: the
// client's correct request is off that catalogue, and the run fails with it.
TEST_F(RunnerStandIn, ARequestOffTheCatalogueFailsTheRun) {
  const std::string serverDir = data + "/server";
  std::filesystem::create_directories(serverDir);
  const std::string realMain = std::string(CB_SERVER_DIR) + "/main.js";
  std::ofstream(serverDir + "/main.js") << "'use strict';\n"
                                        << "const fs = require('fs');\n"
                                        << "const file = process.argv[process.argv.indexOf('--catalogue') + 1];\n"
                                        << "const catalogue = JSON.parse(fs.readFileSync(file, 'utf8'));\n"
                                        << "catalogue.messages.find((m) => m.event === 'asset').keys[0].name = "
                                           "'gameVersio';\n"
                                        << "fs.writeFileSync(file, JSON.stringify(catalogue));\n"
                                        << "require(" << Json(realMain).dump() << ");\n";
  const RunnerRun run = RunToMenu(data, serverDir);
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.violations.size(), 1u);
  EXPECT_EQ(run.violations[0].value("event", ""), "asset");
  EXPECT_EQ(run.violations[0]["problems"],
            (Json::array({R"(missing key "gameVersio")", R"(unknown key "gameVersion")"})));
}

// Runs started together with one log folder each start their own stand-in
// servers, read their own port lines and sign in with their own devices.
TEST_F(RunnerStandIn, RunsSharingALogFolderEachPlayOnTheirOwnStandIns) {
  constexpr int kRuns = 3;
  std::vector<pid_t> pids;
  for (int i = 0; i < kRuns; ++i) {
    const std::string name = data + "/run" + std::to_string(i);
    cbtest::ChildIo io;
    io.out = cbtest::OutputFile(name + ".out");
    io.errToOut = true;
    pids.push_back(cbtest::SpawnTied(
        {CB_CARBATTLE, "--data", name + "-data", "--device-id", "shared-" + std::to_string(i), "--pref", "FinishTut=1",
         "--log", name + ".jsonl", "--exit-on-scene", "Menu", "--timeout", "60"},
        io));
    close(io.out);
  }
  std::set<std::string> servers, rooms;
  for (int i = 0; i < kRuns; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cbtest::WaitExitCode(pids[static_cast<std::size_t>(i)]), 0);
    std::vector<std::string> uids;  // this run's sign-ins
    std::ifstream in(data + "/run" + std::to_string(i) + ".jsonl");
    for (std::string line; std::getline(in, line);) {
      const Json entry = Json::parse(line, nullptr, false);
      if (entry.is_discarded()) continue;
      if (entry.value("type", "") == "stand_in" && entry.contains("server")) servers.insert(entry.value("server", ""));
      if (entry.value("type", "") == "stand_in" && entry.contains("room")) rooms.insert(entry.value("room", ""));
      if (entry.value("type", "") == "signed_in") uids.push_back(entry.value("uid", ""));
    }
    // One account each, on its own server (whose ids are its own count).
    ASSERT_EQ(uids.size(), 1u);
    EXPECT_FALSE(uids[0].empty());
    for (const char* kind : {"stand-in-server.log", "client-catalogue.json"})
      EXPECT_TRUE(std::filesystem::exists(data + "/run" + std::to_string(i) + "." + kind)) << kind;
  }
  EXPECT_EQ(servers.size(), static_cast<std::size_t>(kRuns)) << "one game server each";
  EXPECT_EQ(rooms.size(), static_cast<std::size_t>(kRuns)) << "one room server each";
}

}  // namespace

}  // namespace runner_stand_in_test
