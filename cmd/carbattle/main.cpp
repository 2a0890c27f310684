// The client runner: one headless client of the game. Without --server it
// starts the stand-in game server on loopback, and without --room the room
// server (when built), and plays against them. It prints where its event log is. A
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
// newest kKeptLogs runs stay; older ones are removed with the files beside
// them that carry their name (the stand-ins' output and catalogue files).
constexpr std::size_t kKeptLogs = 20;
std::filesystem::path NewRunLogPath(const std::filesystem::path& data) {
  const auto folder = data / "logs";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::vector<std::filesystem::path> logs, all;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind("event-log-", 0) != 0) continue;
    all.push_back(entry.path());
    if (entry.path().extension() == ".jsonl" && entry.path().stem().extension().empty()) logs.push_back(entry.path());
  }
  std::sort(logs.begin(), logs.end());  // the names sort by time
  for (std::size_t i = 0; i + kKeptLogs <= logs.size(); ++i) {
    const std::string run = logs[i].stem().string() + ".";
    for (const auto& file : all)
      if (file == logs[i] || file.filename().string().rfind(run, 0) == 0) std::filesystem::remove(file, ec);
  }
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
  // scenes and settings); the client waits for them before it connects. A
  // room service for the matches starts with or without a game server of ours.
  StandIns standIns(log.path());
  const bool startGame = options.server.empty();
  const bool startRoom = options.room.empty();
  if (startGame && !standIns.LaunchGameServer(options.scenario, error)) {
    log.Write("error", {{"text", error}});
    std::fprintf(stderr, "carbattle: %s\n", error.c_str());
    return 1;
  }
  if (startRoom) standIns.LaunchRoomServer();
  AwaitServers awaitServers;
  if (startGame || startRoom)
    awaitServers = [&standIns, &log, startGame, startRoom](RunnerOptions& resolved,
                                                           nlohmann::ordered_json& ended) -> std::optional<RunResult> {
      const auto stopped = [&ended] {
        ended = {{"reason", "signal"}, {"signal", StopSignalName(StopSignal())}};
        return RunResult::Stopped;
      };
      if (startGame) {
        std::string failure;
        resolved.server = standIns.AwaitGameServer(failure);
        if (StopRequested()) return stopped();
        if (resolved.server.empty()) {
          log.Write("error", {{"text", failure}});
          std::fprintf(stderr, "carbattle: %s\n", failure.c_str());
          ended = {{"reason", "failed"}, {"error", failure}};
          return RunResult::Failed;
        }
        log.Write("stand_in", {{"server", resolved.server}});
      }
      if (startRoom) {
        resolved.room = standIns.AwaitRoomServer();
        if (StopRequested()) return stopped();
        if (!resolved.room.empty()) log.Write("stand_in", {{"room", resolved.room}});
      }
      return std::nullopt;
    };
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
