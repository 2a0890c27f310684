#pragma once
// A helper process (a stand-in server) that announces "LISTENING <port>" on
// its standard output. Its output goes to a file; the port is read from there.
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

  // Starts argv[0] (searched in PATH) with its output in `outputFile` and
  // waits for the "LISTENING <port>" line. The port, or 0 with `error` set.
  int StartListening(const std::vector<std::string>& argv, const std::filesystem::path& outputFile,
                     std::chrono::milliseconds limit, std::string& error);
  // Terminates the process and reaps it.
  void Stop();
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};
