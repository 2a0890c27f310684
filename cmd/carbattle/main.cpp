// The client runner: one headless client of the game. Without --server it
// starts the stand-in game server (and the room server when built) on
// loopback and plays against them. It prints where its event log is. A
// request that the stand-in server finds off the request catalogue is written
// to the event log ("catalogue_violation") and fails the run.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "cmd/carbattle/catalogue_dump.hpp"
#include "cmd/carbattle/event_log.hpp"
#include "cmd/carbattle/options.hpp"
#include "cmd/carbattle/runner.hpp"
#include "cmd/carbattle/stand_ins.hpp"
#include "cmd/carbattle/stop_signal.hpp"

namespace {
std::filesystem::path DefaultDataFolder() {
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/carbattle";
  return std::filesystem::temp_directory_path() / "carbattle";
}

// The data folder exists (made when missing) and takes a file.
bool DataFolderWritable(const std::filesystem::path& data, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) {
    error = "the data folder " + data.string() + " cannot be made: " + ec.message();
    return false;
  }
  const auto probe = data / (".write-check-" + std::to_string(getpid()));
  std::FILE* file = std::fopen(probe.c_str(), "w");
  if (!file) {
    error = "the data folder " + data.string() + " cannot be written: " + std::strerror(errno);
    return false;
  }
  std::fclose(file);
  std::filesystem::remove(probe, ec);
  return true;
}

// Each run's own event log: DATA/logs/event-log-<UTC date and time>-<pid>.jsonl,
// so runs side by side or one after another never write into one file. The
// newest kKeptLogs stay; older ones are removed.
constexpr std::size_t kKeptLogs = 20;
std::filesystem::path NewRunLogPath(const std::filesystem::path& data) {
  const auto folder = data / "logs";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::vector<std::filesystem::path> old;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().filename().string().rfind("event-log-", 0) == 0) old.push_back(entry.path());
  std::sort(old.begin(), old.end());  // the names sort by time
  for (std::size_t i = 0; i + kKeptLogs <= old.size(); ++i) std::filesystem::remove(old[i], ec);
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return folder / ("event-log-" + std::string(stamp) + "-" + std::to_string(getpid()) + ".jsonl");
}
}  // namespace

int main(int argc, char** argv) {
  const auto processStart = EventLog::Clock::now();
  InstallStopHandlers();
  ParsedOptions parsed = ParseOptions(argc, argv);
  if (parsed.help) {
    std::puts(kRunnerUsage);
    return 0;
  }
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "carbattle: %s\n", parsed.error.c_str());
    return 2;
  }
  RunnerOptions options = parsed.options;
  if (!options.dumpCatalogue.empty()) {
    std::string error;
    if (WriteClientCatalogue(options.dumpCatalogue, error)) return 0;
    std::fprintf(stderr, "carbattle: %s\n", error.c_str());
    return 1;
  }
  if (options.data.empty()) options.data = DefaultDataFolder().string();
  std::string error;
  if (!DataFolderWritable(options.data, error)) {
    // Nothing of the client's own (preferences, bundles, downloads) could be kept.
    std::fprintf(stderr, "carbattle: %s\n", error.c_str());
    if (!options.log.empty()) {
      EventLog early(processStart);
      std::string ignored;
      if (early.Open(options.log, ignored)) early.Write("exit", {{"reason", "failed"}, {"error", error}});
    }
    return 1;
  }
  if (options.log.empty()) options.log = NewRunLogPath(options.data).string();

  EventLog log(processStart);
  if (!log.Open(options.log, error)) {
    std::fprintf(stderr, "carbattle: %s\n", error.c_str());
    return 1;
  }
  std::printf("carbattle: event log %s\n", log.path().c_str());
  std::fflush(stdout);

  // The stand-in servers start while the client sets itself up (its world,
  // scenes and settings); the client waits for them before it connects.
  StandIns standIns;
  AwaitServers awaitServers;
  if (options.server.empty()) {
    const auto logFolder = log.path().parent_path();
    if (!standIns.LaunchGameServer(logFolder, options.scenario, error)) {
      log.Write("error", {{"text", error}});
      std::fprintf(stderr, "carbattle: %s\n", error.c_str());
      return 1;
    }
    const bool startRoom = options.room.empty();
    if (startRoom) standIns.LaunchRoomServer(logFolder);
    awaitServers = [&standIns, &log, startRoom](RunnerOptions& resolved,
                                                nlohmann::ordered_json& ended) -> std::optional<RunResult> {
      std::string failure;
      resolved.server = standIns.AwaitGameServer(failure);
      if (StopRequested()) {
        ended = {{"reason", "signal"}, {"signal", StopSignalName(StopSignal())}};
        return RunResult::Stopped;
      }
      if (resolved.server.empty()) {
        log.Write("error", {{"text", failure}});
        std::fprintf(stderr, "carbattle: %s\n", failure.c_str());
        ended = {{"reason", "failed"}, {"error", failure}};
        return RunResult::Failed;
      }
      log.Write("stand_in", {{"server", resolved.server}});
      if (startRoom) {
        resolved.room = standIns.AwaitRoomServer();
        if (!resolved.room.empty()) log.Write("stand_in", {{"room", resolved.room}});
      }
      return std::nullopt;
    };
  }
  nlohmann::ordered_json exitEntry = {{"reason", "failed"}};
  RunResult result = RunClient(options, log, exitEntry, awaitServers);
  standIns.StopAll();
  const auto violations = standIns.CatalogueViolations();
  for (const auto& violation : violations) log.Write("catalogue_violation", violation);
  if (!violations.empty()) {
    std::fprintf(stderr, "carbattle: %zu request(s) off the catalogue, see the event log\n", violations.size());
    if (result == RunResult::Done) result = RunResult::Failed;
  }
  // Last line of every run, after the frame loop and the stand-ins' reports.
  log.Write("exit", std::move(exitEntry));
  std::printf("carbattle: event log %s\n", log.path().c_str());
  return static_cast<int>(result);
}
