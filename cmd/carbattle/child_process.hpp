#pragma once
// A helper process (a stand-in server) that announces "LISTENING <port>" on
// its standard output. Its output goes to a file; the port is read from there.
//
// The helper never outlives the runner: it runs in a process group of its
// own (stopped as a whole), and the kernel sends it SIGTERM when the runner
// dies in any way, SIGKILL included.
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts argv[0] (searched in PATH) with its output in `outputFile`; false
  // with `error` set when it cannot be started.
  bool Start(const std::vector<std::string>& argv, const std::filesystem::path& outputFile, std::string& error);
  // Waits for the started program's "LISTENING <port>" line: the port, or 0
  // with `error` set. `cancelled` is polled while waiting; when it answers
  // true the start is given up. Apart from Start, so that the runner sets the
  // client up while its helpers start.
  int AwaitPort(std::chrono::milliseconds limit, std::string& error, bool (*cancelled)() = nullptr);
  // Terminates the process group (SIGTERM, then SIGKILL after a grace) and
  // reaps the process.
  void Stop();
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::string name_;                  // argv[0], for the messages
  std::filesystem::path outputFile_;  // where the port is announced
};
