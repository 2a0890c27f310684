// scripts/run.sh, the README's main command: each argument replaces only the
// default it names (the device id; the stop at the menu, which a script or
// another exit scene replaces; the 60 s limit), and a run that reaches its
// goal in time exits 0 whatever else it was given.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/stand_in_server.hpp"
#include "tests/support/tied_child.hpp"

namespace run_sh_test {

namespace {

using Strings = std::vector<std::string>;

class RunSh : public ::testing::Test {
 protected:
  void SetUp() override { folder = cbtest::MakeTempDir("cb-e2e-run-sh"); }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
};

// run.sh with a stand-in client that writes the arguments it got, one a line.
TEST_F(RunSh, EachArgumentReplacesOnlyTheDefaultItNames) {
  const std::string fake = folder + "/build/cmd/carbattle/carbattle";
  std::filesystem::create_directories(std::filesystem::path(fake).parent_path());
  std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$CB_ARGS_FILE\"\n";
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  const Strings device = {"--device-id", "run-sh-device"}, menu = {"--exit-on-scene", "Menu"},
                limit = {"--timeout", "60"};
  struct Case {
    Strings args;
    std::vector<Strings> defaults;  // put before the arguments
  } cases[] = {
      {{}, {device, menu, limit}},
      {{"--timeout", "5"}, {device, menu}},
      {{"--exit-on-scene", "GamePlayIO"}, {device, limit}},
      {{"--script", "demo_match.txt"}, {device, limit}},
      {{"--script", "demo_match.txt", "--timeout", "600"}, {device}},
      {{"--device-id", "mine"}, {menu, limit}},
      {{"--pref", "FinishTut=1", "--data", "/tmp/x"}, {device, menu, limit}},
      {{"--device-id", "d", "--exit-on-scene", "Menu", "--timeout", "9"}, {}},
      {{"--pref", "KV_userlogintype=--timeout"}, {device, menu, limit}},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& a : c.args) trace += a + " ";
    SCOPED_TRACE(trace);
    const std::string argsFile = folder + "/args.txt";
    std::filesystem::remove(argsFile);
    Strings command = {"bash", CB_RUN_SH};
    command.insert(command.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(cbtest::RunTied(command, folder + "/out.txt",
                              {"CB_RUN_NO_BUILD=1", "CB_BUILD_DIR=" + folder + "/build", "CB_ARGS_FILE=" + argsFile}),
              0);
    Strings expected;
    for (const Strings& d : c.defaults) expected.insert(expected.end(), d.begin(), d.end());
    expected.insert(expected.end(), c.args.begin(), c.args.end());
    Strings got;
    std::ifstream in(argsFile);
    for (std::string line; std::getline(in, line);) got.push_back(line);
    EXPECT_EQ(got, expected);
  }
}

// The case that once timed out: a limit of its own keeps the stop at the
// menu, so the run ends there with exit code 0.
TEST_F(RunSh, ARunWithItsOwnTimeoutStillStopsAtTheMenu) {
  const std::string log = folder + "/events.jsonl";
  const int exitCode = cbtest::RunTied(
      {"bash", CB_RUN_SH, "--data", folder + "/data", "--log", log, "--pref", "FinishTut=1", "--timeout", "60"},
      folder + "/out.txt", {"CB_RUN_NO_BUILD=1", "CB_BUILD_DIR=" CB_BINARY_DIR});
  EXPECT_EQ(exitCode, 0);
  std::ifstream in(log);
  std::string last;
  for (std::string line; std::getline(in, line);) last = line;
  const auto exit = nlohmann::ordered_json::parse(last, nullptr, false);
  ASSERT_FALSE(exit.is_discarded()) << last;
  EXPECT_EQ(exit.value("type", ""), "exit");
  EXPECT_EQ(exit.value("reason", ""), "scene") << last;
  EXPECT_EQ(exit.value("scene", ""), "Menu") << last;
}

}  // namespace

}  // namespace run_sh_test
