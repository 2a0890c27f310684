#pragma once
// A child process started by a test (the room server binary, or a copy of the
// test itself), stopped and reaped at the end, and killed with the test.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/tied_child.hpp"

namespace room_test {

struct Child {
  pid_t pid = -1;
  int out = -1;  // its standard output, when piped

  // With errorsToo, its standard error goes to the same pipe.
  static Child Spawn(std::vector<std::string> args, bool pipeOut, std::vector<std::string> extraEnv = {},
                     bool errorsToo = false) {
    Child c;
    int fds[2] = {-1, -1};
    cbtest::ChildIo io;
    io.env = std::move(extraEnv);
    if (pipeOut && pipe2(fds, O_CLOEXEC) == 0) {
      io.out = fds[1];
      io.errToOut = errorsToo;
    }
    c.pid = cbtest::SpawnTied(args, io);
    if (fds[1] >= 0) close(fds[1]);
    c.out = fds[0];
    return c;
  }
  Child() = default;
  Child(Child&& other) noexcept : pid(std::exchange(other.pid, -1)), out(std::exchange(other.out, -1)) {}
  Child& operator=(Child&&) = delete;

  // The next line of its output within the time limit ("" when none).
  std::string ReadLine(int timeoutMs) const {
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      char ch;
      if (read(out, &ch, 1) != 1) break;
      if (ch == '\n') return line;
      line += ch;
    }
    return line;
  }
  // Waits for the exit code (-1 when it had to be killed).
  int Wait(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pid > 0) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }
  // A line of /proc/<pid>/status in kB ("VmRSS", "VmHWM"); -1 when unread.
  long StatusKb(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string name;
    long kb = -1;
    while (status >> name) {
      if (name == field + ":") return status >> kb ? kb : -1;
      status.ignore(4096, '\n');
    }
    return -1;
  }
  ~Child() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      Wait(3000);
    }
    if (out >= 0) close(out);
  }
};

}  // namespace room_test
