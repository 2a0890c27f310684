#pragma once
// The stand-in servers the runner starts on loopback when no address is
// given: the game server of server/ (node) and, when it is built, the room
// server cmd/roomserver. The game server checks every request against the
// client's own request catalogue, which the runner writes beside its log.
//
// Each run's files carry its event log's name (for "logs/run.jsonl":
// logs/run.stand-in-server.log, run.room-server.log, run.client-catalogue.json,
// run.catalogue-violations.jsonl), so runs that share a log folder never read
// another run's port line or violations.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cmd/carbattle/child_process.hpp"

class StandIns {
 public:
  // `eventLog`: the run's event log, whose name the stand-ins' files take.
  explicit StandIns(const std::filesystem::path& eventLog);
  // Starts the game server with `scenario` (empty: its default); false with
  // `error` set when it cannot be started. AwaitGameServer then gives its URL
  // once it listens, or empty with `error` set.
  bool LaunchGameServer(const std::string& scenario, std::string& error);
  std::string AwaitGameServer(std::string& error);
  // Starts the room server when its program exists; AwaitRoomServer gives
  // its URL, or empty when it was not started or did not listen.
  void LaunchRoomServer();
  std::string AwaitRoomServer();
  void StopAll();
  // The requests the game server found off the catalogue, one object each
  // ({event, problems, data}); empty when it found none or was not started.
  std::vector<nlohmann::ordered_json> CatalogueViolations() const;

  // server/: $CB_SERVER_DIR, the source tree's, or beside the executable.
  static std::filesystem::path ServerFolder();
  // The run's file of that kind beside its event log ("stand-in-server.log", ...).
  static std::filesystem::path RunFile(const std::filesystem::path& eventLog, const std::string& kind);

 private:
  std::filesystem::path eventLog_;
  std::filesystem::path violationsFile_;
  ChildProcess game_;
  ChildProcess room_;
};
