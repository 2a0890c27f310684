#pragma once
// The stand-in servers the runner starts on loopback when no address is
// given: the game server of server/ (node) and, when it is built, the room
// server cmd/roomserver.
#include <filesystem>
#include <string>

#include "cmd/carbattle/child_process.hpp"

class StandIns {
 public:
  // Starts the game server; its URL, or empty with `error` set.
  std::string StartGameServer(const std::filesystem::path& logFolder, std::string& error);
  // Starts the room server when its program exists; its URL or empty.
  std::string StartRoomServer(const std::filesystem::path& logFolder);
  void StopAll();

  // server/: $CB_SERVER_DIR, the source tree's, or beside the executable.
  static std::filesystem::path ServerFolder();

 private:
  ChildProcess game_;
  ChildProcess room_;
};
