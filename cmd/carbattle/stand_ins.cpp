/*
 * Runs the two helper servers as child processes and turns the port each one listens on into a
 * loopback URL. Launching and awaiting are separate calls, so a caller can launch both servers
 * before it waits for either. LaunchGameServer also writes the catalogue file that server loads
 * and sets the violations path that CatalogueViolations reads back, so that list is empty until a
 * launch has got that far. Both waits have a time limit and are handed StopRequested.
 */
#include "cmd/carbattle/stand_ins.hpp"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "cmd/carbattle/catalogue_dump.hpp"
#include "cmd/carbattle/stop_signal.hpp"

namespace {
std::filesystem::path ExecutableFolder() {
  // The link names the running binary whatever the working directory is; the working directory is
  // used only when the link cannot be read.
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}
}  // namespace

std::filesystem::path StandIns::ServerFolder() {
  // An empty variable counts as unset; a non-empty one is returned without looking for main.js in
  // it.
  if (const char* env = std::getenv("CB_SERVER_DIR"); env && *env) return env;
  for (std::filesystem::path candidate : {std::filesystem::path(CB_SERVER_DIR), ExecutableFolder() / "server",
                                          ExecutableFolder() / "../share/carbattle/server"})
    if (std::filesystem::exists(candidate / "main.js")) return candidate;
  return CB_SERVER_DIR;
}

StandIns::StandIns(const std::filesystem::path& eventLog) : eventLog_(eventLog) {}

std::filesystem::path StandIns::RunFile(const std::filesystem::path& eventLog, const std::string& kind) {
  // Only the last extension is dropped: "logs/a.b.jsonl" with kind "room-server.log" gives
  // "logs/a.b.room-server.log".
  return eventLog.parent_path() / (eventLog.stem().string() + "." + kind);
}

bool StandIns::LaunchGameServer(const std::string& scenario, std::string& error) {
  const auto folder = ServerFolder();
  const auto catalogue = RunFile(eventLog_, "client-catalogue.json");
  if (!WriteClientCatalogue(catalogue, error)) return false;
  violationsFile_ = RunFile(eventLog_, "catalogue-violations.jsonl");
  std::error_code ec;
  // A file left by an earlier run with the same log name would otherwise be read as this run's
  // violations. A failure to remove it is ignored.
  std::filesystem::remove(violationsFile_, ec);
  std::vector<std::string> command{"node",
                                   (folder / "main.js").string(),
                                   "--port",
                                   "0",
                                   "--catalogue",
                                   catalogue.string(),
                                   "--violations-file",
                                   violationsFile_.string()};
  if (!scenario.empty()) command.insert(command.end(), {"--scenario", scenario});
  return game_.Start(command, RunFile(eventLog_, "stand-in-server.log"), error);
}

std::string StandIns::AwaitGameServer(std::string& error) {
  const int port = game_.AwaitPort(std::chrono::seconds(20), error, &StopRequested);
  return port ? "http://127.0.0.1:" + std::to_string(port) : std::string();
}

void StandIns::LaunchRoomServer() {
  const auto program = ExecutableFolder() / "../roomserver/roomserver";
  // The room server is optional: without an executable program nothing is started, and
  // AwaitRoomServer returns an empty URL.
  if (access(program.c_str(), X_OK) != 0) return;
  std::string error;
  room_.Start({program.string(), "--address", "127.0.0.1", "--port", "0"}, RunFile(eventLog_, "room-server.log"),
              error);
}

std::string StandIns::AwaitRoomServer() {
  if (!room_.running()) return {};
  std::string error;
  const int port = room_.AwaitPort(std::chrono::seconds(10), error, &StopRequested);
  return port ? "ws://127.0.0.1:" + std::to_string(port) : std::string();
}

void StandIns::StopAll() {
  game_.Stop();
  room_.Stop();
}

std::vector<nlohmann::ordered_json> StandIns::CatalogueViolations() const {
  std::vector<nlohmann::ordered_json> violations;
  if (violationsFile_.empty()) return violations;
  std::ifstream in(violationsFile_);
  for (std::string line; std::getline(in, line);) {
    // Parsing without exceptions gives a discarded value for a malformed line, which is then kept
    // as {"line": text} so that no entry is lost.
    auto entry = nlohmann::ordered_json::parse(line, nullptr, false);
    if (entry.is_discarded()) entry = {{"line", line}};
    violations.push_back(std::move(entry));
  }
  return violations;
}
