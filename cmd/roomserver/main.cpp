// The room server: serves the room service over WebSocket binary frames.
//   roomserver [--address 127.0.0.1] [--port 5055] [--max-messages-per-second N] [--threads N]
// Port 0 picks a free port; --threads (default 4) is the number of I/O threads
// the connections are spread over. Once listening it prints "LISTENING <port>" and
// serves until SIGINT or SIGTERM. On SIGUSR1 it prints one line,
// "COUNTERS name=value ...", of what it did so far stage by stage (read by
// the room bench).
#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/room/websocket.hpp"

namespace {

bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end != '\0' || v < 0 || v > 1000000000) return false;
  out = static_cast<int>(v);
  return true;
}

int Usage() {
  std::cerr << "usage: roomserver [--address ADDRESS] [--port PORT] [--max-messages-per-second N] [--threads N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string address = "127.0.0.1";
  int port = 5055;
  int threads = 4;
  plat::room::ServerConfig config;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--address" && hasValue) {
      address = argv[++i];
    } else if (arg == "--port" && hasValue) {
      if (!ParseInt(argv[++i], port) || port > 65535) return Usage();
    } else if (arg == "--threads" && hasValue) {
      if (!ParseInt(argv[++i], threads) || threads < 1 || threads > 64) return Usage();
    } else if (arg == "--max-messages-per-second" && hasValue) {
      if (!ParseInt(argv[++i], config.maxMessagesPerSecond)) return Usage();
    } else {
      return Usage();
    }
  }
  // Signals are taken by sigwait below, never by a handler on another thread.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  // Each connection is a descriptor: allow as many as the hard limit does.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  std::string error;
  auto server = plat::room::WebSocketServer::Start(address, port, config, &error, threads);
  if (!server) {
    std::cerr << "roomserver: " << error << "\n";
    return 1;
  }
  std::cout << "LISTENING " << server->port() << std::endl;
  int received = 0;
  while (sigwait(&signals, &received) == 0 && received == SIGUSR1)
    std::cout << "COUNTERS " << plat::room::FormatCounters(server->counters()) << std::endl;
  server->Stop();
  return 0;
}
