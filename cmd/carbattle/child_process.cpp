#include "cmd/carbattle/child_process.hpp"

#include "engine/core/files.hpp"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

ChildProcess::~ChildProcess() { Stop(); }

namespace {
// The port of the first "LISTENING <port>" line of the file, or 0.
int ListeningPort(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("LISTENING ")) continue;
    try {
      const int port = std::stoi(line.substr(10));
      return port > 0 && port < 65536 ? port : 0;
    } catch (...) {
      return 0;
    }
  }
  return 0;
}

// In the forked child: tie its life to the runner's and run the program.
// Only async-signal-safe calls from here on.
[[noreturn]] void RunChild(const char* program, char* const* args, int input, int output, pid_t runner) {
  setpgid(0, 0);
  // The runner's death, however it happens, ends the helper too. When the
  // runner died before this line, the signal will never come: leave now.
  if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != runner) _exit(127);
  // The runner's handlers and mask must not carry over.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  if (dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) _exit(127);
  execve(program, args, environ);
  _exit(127);
}
}  // namespace

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::filesystem::path& outputFile,
                         std::string& error) {
  const std::string program = eng::FindProgram(argv.at(0));
  if (program.empty()) {
    error = "cannot start " + argv[0] + ": not found";
    return false;
  }
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (input < 0 || output < 0) {
    if (input >= 0) close(input);
    if (output >= 0) close(output);
    error = "cannot start " + argv[0] + ": cannot write " + outputFile.string();
    return false;
  }
  const pid_t runner = getpid();
  pid_ = fork();
  if (pid_ == 0) RunChild(program.c_str(), args.data(), input, output, runner);
  close(input);
  close(output);
  if (pid_ < 0) {
    pid_ = -1;
    error = "cannot start " + argv[0];
    return false;
  }
  setpgid(pid_, pid_);  // also here, so that Stop reaches the group at once
  name_ = argv[0];
  outputFile_ = outputFile;
  return true;
}

int ChildProcess::AwaitPort(std::chrono::milliseconds limit, std::string& error, bool (*cancelled)()) {
  if (pid_ <= 0) {
    error = "cannot start " + name_;
    return 0;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (int port = ListeningPort(outputFile_)) return port;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error = name_ + " ended before listening (output in " + outputFile_.string() + ")";
      return 0;
    }
    if (cancelled && cancelled()) {
      error = "stopped while " + name_ + " was starting";
      Stop();
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  error = name_ + " did not listen in time (output in " + outputFile_.string() + ")";
  Stop();
  return 0;
}

void ChildProcess::Stop() {
  if (pid_ <= 0) return;
  // The whole group, so that anything the helper started goes with it.
  const auto signalGroup = [this](int signal) {
    if (kill(-pid_, signal) != 0) kill(pid_, signal);
  };
  // Ended, but not yet reaped: the group id cannot be taken by another process.
  const auto ended = [this] {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid_;
  };
  signalGroup(SIGTERM);
  for (int i = 0; i < 200 && !ended(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  signalGroup(SIGKILL);  // a helper that did not end in time, or what it left behind
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}
