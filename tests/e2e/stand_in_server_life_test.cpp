// The children a test starts end with it: a test process killed outright
// (as CTest kills one past its time limit) takes its stand-in game server
// along, so nothing is left holding the test's output open.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/stand_in_server.hpp"
#include "tests/support/tied_child.hpp"

namespace stand_in_server_life_test {

namespace {

using Clock = std::chrono::steady_clock;

// Gone, or a zombie waiting to be reaped.
bool Ended(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');
  return stat.empty() || (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z');
}

pid_t ReadPid(const std::string& file, std::chrono::seconds limit) {
  for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;) {
    std::ifstream in(file);
    pid_t pid = 0;
    if (in >> pid && pid > 0) return pid;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return 0;
}

TEST(StandInServerLife, AKilledTestTakesItsServerAlong) {
  const std::string folder = cbtest::MakeTempDir("cb-e2e-life");
  const std::string pidFile = folder + "/server.pid";
  const pid_t test = cbtest::SpawnTied(
      {"/proc/self/exe", "--gtest_also_run_disabled_tests", "--gtest_filter=StandInServerLife.DISABLED_HoldsAServer"},
      {.out = -1, .env = {"CB_LIFE_PID_FILE=" + pidFile}});
  ASSERT_GT(test, 0);
  const pid_t server = ReadPid(pidFile, std::chrono::seconds(30));
  ASSERT_GT(server, 0) << "the inner test never started its server";
  EXPECT_FALSE(Ended(server));
  kill(test, SIGKILL);
  cbtest::WaitExitCode(test);
  bool ended = false;
  for (const auto deadline = Clock::now() + std::chrono::seconds(10); !ended && Clock::now() < deadline;) {
    ended = Ended(server);
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(ended) << "the stand-in server " << server << " outlived its test";
  if (!ended) kill(server, SIGKILL);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

// The inner test: starts a server, says which process it is, and waits to be killed.
TEST(StandInServerLife, DISABLED_HoldsAServer) {
  const char* pidFile = std::getenv("CB_LIFE_PID_FILE");
  ASSERT_NE(pidFile, nullptr);
  cbtest::StandInServer server;
  { std::ofstream(std::string(pidFile) + ".part") << server.Pid() << "\n"; }
  std::filesystem::rename(std::string(pidFile) + ".part", pidFile);
  std::this_thread::sleep_for(std::chrono::seconds(60));
}

}  // namespace

}  // namespace stand_in_server_life_test
