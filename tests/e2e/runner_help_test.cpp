// The runner's help: it answers at once, and every document it points at is
// a file of the source tree.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace runner_help_test {

namespace {

struct Output {
  int exitCode = -1;
  std::string text;
};

Output RunCommand(const std::string& command) {
  Output out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.text.append(buffer, n);
  const int status = pclose(pipe);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(RunnerHelp, PointsOnlyAtDocumentsThatExist) {
  std::string command = CB_CARBATTLE;
  command.append(" --help");
  const Output help = RunCommand(command);
  ASSERT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.text.rfind("usage: carbattle", 0), 0u) << help.text;

  const std::filesystem::path root = std::filesystem::path(CB_CONTENT_DIR).parent_path();
  const std::regex document(R"([A-Za-z0-9_./-]+\.(md|hpp|cpp|txt)\b)");
  std::vector<std::string> named;
  for (std::sregex_iterator it(help.text.begin(), help.text.end(), document), end; it != end; ++it)
    named.push_back(it->str());
  EXPECT_EQ(named, (std::vector<std::string>{"README.md", "cmd/carbattle/script.hpp"})) << help.text;
  for (const auto& path : named) EXPECT_TRUE(std::filesystem::is_regular_file(root / path)) << path;
}

// A mistyped option is named as unknown (never as one missing its value),
// with the nearest known option when one is close, and a value the runner
// cannot use is named; exit code 2 (usage).
TEST(RunnerHelp, AnUnknownOptionIsNamedWithTheNearestKnownOne) {
  struct Row {
    const char* args;
    const char* firstLine;
  };
  const Row rows[] = {
      {"--realtim", "carbattle: unknown option --realtim (did you mean --realtime?)"},
      {"--sever http://127.0.0.1:1", "carbattle: unknown option --sever (did you mean --server?)"},
      {"--frobnicate-everything", "carbattle: unknown option --frobnicate-everything"},
      {"--timeout", "carbattle: missing value for --timeout"},
      // A server address that cannot be used ends the run at once, not at the timeout.
      {"--server not-a-url --timeout 600",
       "carbattle: --server needs an http, https, ws or wss address with a host, not \"not-a-url\""},
      {"--server ftp://127.0.0.1:1",
       "carbattle: --server needs an http, https, ws or wss address with a host, not \"ftp://127.0.0.1:1\""},
      {"--server http://", "carbattle: --server needs an http, https, ws or wss address with a host, not \"http://\""},
  };
  for (const Row& row : rows) {
    std::string command = CB_CARBATTLE;
    command.append(" ").append(row.args).append(" 2>&1");
    const Output out = RunCommand(command);
    EXPECT_EQ(out.exitCode, 2) << row.args;
    EXPECT_EQ(out.text.substr(0, out.text.find('\n')), row.firstLine) << row.args;
  }
}

}  // namespace

}  // namespace runner_help_test
