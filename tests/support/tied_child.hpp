#pragma once
// A child process a test starts (a stand-in server, the room server, the
// client runner) that never outlives the test: the kernel sends it SIGKILL
// when the test process ends in any way, a crash or CTest's timeout kill
// included (PR_SET_PDEATHSIG; it fires when the starting thread ends, so a
// child is started from the thread that also stops it). A child left behind
// would hold the test's output open and CTest would wait on it.
//
// Header-only: suites that do not link the test support library use it too.
#include "engine/core/files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace cbtest {

struct ChildIo {
  int in = -1;                   // -1: /dev/null
  int out = -1;                  // -1: the test's own standard output
  int err = -1;                  // -1: the test's own standard error
  bool errToOut = false;         // standard error into `out` as well
  std::vector<std::string> env;  // "NAME=VALUE" added to the test's environment
};

// Starts argv (argv[0] searched in PATH) tied to the test; its pid, or -1.
inline pid_t SpawnTied(const std::vector<std::string>& argv, const ChildIo& io = {}) {
  const std::string program = eng::FindProgram(argv.at(0));
  if (program.empty()) return -1;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), io.env.begin(), io.env.end());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int in = io.in >= 0 ? io.in : devNull;
  const int out = io.out >= 0 ? io.out : STDOUT_FILENO;
  const int err = io.errToOut ? out : io.err >= 0 ? io.err : STDERR_FILENO;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls in the child. When the test died before
    // the signal was armed, it will never come: leave at once.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(127);
    execve(program.c_str(), args.data(), envp.data());
    _exit(127);
  }
  if (devNull >= 0) close(devNull);
  return pid;
}

// A file opened for a child's output (truncated), or -1; the caller closes it.
inline int OutputFile(const std::string& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// The exit code of a child, -1 when a signal ended it.
inline int WaitExitCode(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs argv to its end with its standard output and error in `outputFile`
// (empty: the test's own); its exit code, -1 when it could not start or a
// signal ended it.
inline int RunTied(const std::vector<std::string>& argv, const std::string& outputFile = {},
                   std::vector<std::string> env = {}) {
  ChildIo io;
  io.env = std::move(env);
  if (!outputFile.empty()) {
    io.out = OutputFile(outputFile);
    io.errToOut = true;
  }
  const pid_t pid = SpawnTied(argv, io);
  if (io.out >= 0) close(io.out);
  return pid > 0 ? WaitExitCode(pid) : -1;
}

// "a b  c" as {"a", "b", "c"}: option lists written as one string.
inline std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at < text.size();) {
    const auto start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const auto end = std::min(text.find(' ', start), text.size());
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

}  // namespace cbtest
