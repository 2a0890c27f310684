#include "cmd/carbattle/runner.hpp"

#include <cmath>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <thread>

#include "app/composition.hpp"
#include "app/download_asset.hpp"
#include "app/known_settings.hpp"
#include "app/scenes/game_scenes.hpp"
#include "cmd/carbattle/preference_value.hpp"
#include "cmd/carbattle/script.hpp"
#include "cmd/carbattle/stop_signal.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/web/web_service.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/room/room_client.hpp"
#include "platform/socketio/socket_client.hpp"

namespace {

using Json = nlohmann::ordered_json;

// How full the menu's data store is, for the event log.
Json StoreSummary() {
  const auto& d = *MenuData::_menuData;
  auto size = [](const auto& list) { return list ? static_cast<int>(list->size()) : -1; };
  return {{"carTypes", d.listGenericCarsDetails.size()}, {"userCars", d.listUserCarsDetails.size()},
          {"garageSlots", size(d.garageSlots)},          {"ranks", size(d.listGameRanks)},
          {"dailyTasks", d.listDailyTasks.size()},       {"shopCars", d.listCarsItems.size()}};
}
constexpr float kFixedFrame = eng::kClientFrameSeconds;

// What a run that timed out was waiting for: the script's command with its
// line, else the scene of --exit-on-scene.
std::string WaitingFor(const Script& script, const RunnerOptions& options) {
  if (const ScriptCommand* command = script.current()) return DescribeCommand(*command);
  if (!options.exitOnScene.empty()) return "scene \"" + options.exitOnScene + "\" to settle";
  return "nothing (no script and no --exit-on-scene)";
}

// A scene counts as reached once it is loaded and settled: the menu once the
// user is signed in and it shows what the player gets, the top bar with the
// user's name and coins, or, before the tutorial is done (a fresh data
// folder), the tutorial's start button in its place.
bool SceneSettled(eng::World& world, const std::string& scene) {
  if (world.activeSceneName() != scene) return false;
  if (scene == PrefsKeys::SceneMenuName) {
    auto shows = [&world](const char* path) {
      const eng::GameObject* object = world.Find(path);
      const auto* text = object ? object->GetComponent<eng::ui::Text>() : nullptr;
      return text && !text->text().empty();
    };
    const bool topBar =
        shows("CanvasMenu/CanvasMainMenu/TopBar/TxtUserName") && shows("CanvasMenu/CanvasMainMenu/TopBar/TxtUserCoins");
    const bool tutorialStart = world.Find("CanvasMenu/Tutorial/PanelTutorial/PanelLeft/BtnStart") != nullptr;
    return *NetwowkData::userGameData && (topBar || tutorialStart);
  }
  return true;
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A "--pref KEY=VALUE" stored as the kind the game reads; a refused value is
// logged (into the event log) and left out.
void SetPreference(const std::string& key, const std::string& text) {
  const PreferenceValue read = ReadPreferenceValue(key, text);
  if (!read.error.empty()) {
    eng::Log::Error(read.error);
    return;
  }
  std::visit(
      [&key](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>)
          eng::PlayerPrefs::SetInt(key, value);
        else if constexpr (std::is_same_v<T, float>)
          eng::PlayerPrefs::SetFloat(key, value);
        else
          eng::PlayerPrefs::SetString(key, value);
      },
      read.value);
}

// The engine log goes to the event log while a run lasts.
struct TraceEngineLog {
  TraceEngineLog(EventLog& log, bool verbose) {
    eng::Log::SetSink([&log, verbose](eng::LogLevel level, std::string_view text) {
      log.Trace(level, text);
      if (verbose || level == eng::LogLevel::Error) std::fprintf(stderr, "%s\n", eng::Log::StripTags(text).c_str());
    });
  }
  ~TraceEngineLog() { eng::Log::SetSink({}); }
  TraceEngineLog(const TraceEngineLog&) = delete;
  TraceEngineLog& operator=(const TraceEngineLog&) = delete;
};

Json AnalyticsEntry(const plat::kits::AnalyticsRecord& record) {
  static constexpr const char* kinds[] = {"event", "user_id", "user_property", "push_token"};
  Json entry = {{"kind", kinds[static_cast<int>(record.kind)]}, {"name", record.name}};
  if (!record.parameters.empty()) {
    Json parameters = Json::object();
    for (const auto& p : record.parameters) std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    entry["parameters"] = parameters;
  }
  if (record.kind == plat::kits::AnalyticsRecord::Kind::UserId ||
      record.kind == plat::kits::AnalyticsRecord::Kind::UserProperty)
    entry["value"] = record.value;
  return entry;
}

// A script given by a file name only, and not found as a file, is looked up
// among the shipped scripts (cmd/carbattle/scripts, or beside the executable).
std::string ScriptPath(const std::string& given) {
  namespace fs = std::filesystem;
  if (fs::exists(given) || given.find('/') != std::string::npos) return given;
  for (const fs::path& folder : {fs::path(CB_SCRIPTS_DIR), fs::path("scripts")})
    if (fs::exists(folder / given)) return (folder / given).string();
  return given;
}

// ws://host:port of the room service into the room client's settings.
void ConfigureRoom(eng::World& world, const std::string& url) {
  if (url.empty()) return;
  std::string rest = url.substr(url.find("://") == std::string::npos ? 0 : url.find("://") + 3);
  const auto colon = rest.rfind(':');
  auto& settings = world.service<plat::room::RoomClient>().settings();
  settings.serverAddress = rest.substr(0, colon);
  if (colon != std::string::npos) {
    try {
      settings.port = std::stoi(rest.substr(colon + 1));
    } catch (...) {
    }
  }
  world.app().settings.Set("room.url", url);
}

// A run on its way to its exit scene, without a script, steps its fixed
// frames on at once while the client awaits nothing from outside: the
// game-server link is open with no answer due, no web request and no room
// connection is under way. The menu's timed waits (the tutorial's 2 s for a
// language list nobody asks for) then cost their frames only. Otherwise a
// frame waits briefly for traffic (IdleWait): in every scripted run (whose
// game-time waits may be for what the servers send in their own time), in a
// run without a goal (an idle client does not spin) and in the grace after
// the goal.
bool AwaitsNothing(eng::World& world, const EventLog& log) {
  if (log.AwaitsAnswer() || !OSNet::NetManager::HasInstance()) return false;
  const plat::sio::Manager* link = OSNet::NetManager::Instance().manager();
  if (!link || !link->IsOpen()) return false;
  if (const auto* web = world.findService<eng::WebService>(); web && web->inFlight() > 0) return false;
  const auto* room = world.findService<plat::room::RoomClient>();
  return !room || !room->IsConnected();
}

// Waits briefly for network traffic so that an idle client does not spin;
// true when something came in.
bool IdleWait() {
  if (OSNet::NetManager::HasInstance())
    if (plat::sio::Manager* m = OSNet::NetManager::Instance().manager()) return m->Wait(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::microseconds(500));
  return false;
}

// The grace after the end condition, to let the last sends go out and their
// answers in: it ends once the link was quiet this long since the end or
// the last traffic, at most after kEndGrace.
constexpr auto kQuietLink = std::chrono::milliseconds(25);
constexpr auto kEndGrace = std::chrono::milliseconds(150);

}  // namespace

RunResult RunClient(RunnerOptions options, EventLog& log, Json& exitEntry, const AwaitServers& awaitServers) {
  RegisterGameReactions();
  eng::WorldConfig config;
  config.dataFolder = options.data;
  config.contentFolder = CB_CONTENT_DIR;
  config.seed = std::random_device{}();
  if (options.deviceId) config.device.advertisingId = *options.deviceId;
  eng::World world(config);
  world.MakeCurrent();
  log.SetFrameSource([&world] { return world.clock().frameCount; });
  struct FrameSourceReset {
    EventLog& log;
    ~FrameSourceReset() { log.SetFrameSource(nullptr); }
  } frameSourceReset{log};
  if (const auto errors = RegisterGameScenes(config.contentFolder); !errors.empty()) {
    for (const auto& error : errors) {
      log.Write("error", {{"text", error}});
      std::fprintf(stderr, "carbattle: %s\n", error.c_str());
    }
    return RunResult::Failed;
  }

  // From here on, errors (the settings file, the stored preferences) reach
  // the event log as well as stderr.
  TraceEngineLog trace(log, options.verbose);
  auto& settings = world.app().settings;
  if (!options.settings.empty() && !settings.LoadFile(options.settings)) return RunResult::Failed;
  if (const std::string fault = eng::CheckSettings(settings, KnownSettings()); !fault.empty()) {
    eng::Log::Error("the settings file " + options.settings + ": " + fault);
    return RunResult::Failed;
  }
  if (awaitServers)
    if (const auto ended = awaitServers(options, exitEntry)) return *ended;
  settings.Set(NetSettings::kServerUrl, options.server);
  // The runner traces the engine log; the game's switch only silences the console.
  settings.Set(DownLoadAsset::kKeepEngineLogSetting, true);
  ConfigureRoom(world, options.room);
  world.service<eng::PreferenceStore>();  // loads the stored preferences now, reporting a damaged file
  for (const auto& [key, value] : options.prefs) SetPreference(key, value);
  eng::PlayerPrefs::Flush();

  world.OnSceneLoaded([&log](const std::string& scene) { log.Write("scene", {{"name", scene}}); });
  world.service<plat::kits::AnalyticsKit>().onRecord = [&log](const plat::kits::AnalyticsRecord& r) {
    log.Write("analytics", AnalyticsEntry(r));
  };

  Script script;
  if (!options.script.empty()) {
    std::string error;
    if (!script.Load(ScriptPath(options.script), error)) {
      log.Write("error", {{"text", error}});
      std::fprintf(stderr, "carbattle: %s\n", error.c_str());
      return RunResult::Failed;
    }
  }

  world.LoadScene(PrefsKeys::SceneDownloadAssetsName);
  const auto started = std::chrono::steady_clock::now();
  auto last = started;
  RunResult result = RunResult::Timeout;
  bool signedInLogged = false;
  bool storeLogged = false;
  const bool heading = options.script.empty() && !options.exitOnScene.empty();  // for its exit scene alone
  std::optional<std::chrono::steady_clock::time_point> endAt;  // a short grace to let the last sends go out
  auto lastTraffic = started;
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    // (Real-time frames sleep instead of waiting on the link: they keep the whole grace.)
    if (endAt && (now >= *endAt || (!options.realtime && now - lastTraffic >= kQuietLink))) break;
    if (StopRequested()) {
      result = RunResult::Stopped;
      break;
    }
    if (options.timeout > 0 && now - started > std::chrono::duration<double>(options.timeout)) {
      // How late the run noticed its time was up: at most one frame, which the network's per-frame budget bounds.
      const double overrunMs =
          std::chrono::duration<double, std::milli>(now - started - std::chrono::duration<double>(options.timeout))
              .count();
      const std::string waitingFor = WaitingFor(script, options);
      exitEntry = {{"reason", "timeout"},
                   {"scene", world.activeSceneName()},
                   {"waitingFor", waitingFor},
                   {"overrunMs", std::round(overrunMs)},
                   {"peakRssKb", PeakRssKb()}};
      std::fprintf(stderr, "carbattle: timed out after %g s in \"%s\", waiting for %s\n", options.timeout,
                   world.activeSceneName().c_str(), waitingFor.c_str());
      result = RunResult::Timeout;
      break;
    }
    const float dt = options.realtime ? std::chrono::duration<float>(now - last).count() : kFixedFrame;
    last = now;
    world.Step(dt);
    script.Tick(world, [&log](Json entry) { log.Write("script", std::move(entry)); });
    if (!script.failure().empty()) {
      // A failed step ends the run: what follows it would run on a state the script did not expect.
      const std::string failed = DescribeCommand(*script.current());
      exitEntry = {{"reason", "script_failed"},
                   {"scene", world.activeSceneName()},
                   {"failed", failed},
                   {"why", script.failure()},
                   {"peakRssKb", PeakRssKb()}};
      std::fprintf(stderr, "carbattle: %s failed: %s\n", failed.c_str(), script.failure().c_str());
      result = RunResult::Failed;
      break;
    }

    if (!signedInLogged && SceneSettled(world, PrefsKeys::SceneMenuName)) {
      signedInLogged = true;
      log.Write("signed_in", {{"uid", *NetwowkData::uid}});
    }
    if (!storeLogged && signedInLogged && MenuData::_menuData && MenuData::_menuData->garageSlots &&
        MenuData::_menuData->listGameRanks) {
      storeLogged = true;
      log.Write("store", StoreSummary());
    }
    if (!endAt) {
      std::string reason;
      if (!options.exitOnScene.empty() && SceneSettled(world, options.exitOnScene)) reason = "scene";
      if (world.app().quitRequested) reason = "quit";
      if (script.quitRequested()) reason = "script";
      if (!reason.empty()) {
        exitEntry = {{"reason", reason},
                     {"scene", world.activeSceneName()},
                     {"startupMs", log.ElapsedMs()},
                     {"peakRssKb", PeakRssKb()}};
        std::printf("carbattle: %s \"%s\" after %.0f ms since process start, peak memory %.1f MB\n",
                    reason == "scene" ? "reached" : "ended in", world.activeSceneName().c_str(), log.ElapsedMs(),
                    static_cast<double>(PeakRssKb()) / 1024.0);
        result = RunResult::Done;
        lastTraffic = std::chrono::steady_clock::now();
        endAt = lastTraffic + kEndGrace;
      }
    }
    if (options.realtime)
      std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    else if (!(heading && !endAt && AwaitsNothing(world, log)) && IdleWait())
      lastTraffic = std::chrono::steady_clock::now();
  }
  world.Step(kFixedFrame);
  log.WriteConnectionCounts();
  // A run that ends short of its goal (timed out, or stopped while it kept
  // retrying) says why the server was not there, when it was not.
  if (result != RunResult::Done)
    if (const std::string failure = log.LastConnectionFailure(); !failure.empty())
      std::fprintf(stderr, "carbattle: last failed connection to the game server: %s\n", failure.c_str());
  const bool saved = eng::PlayerPrefs::Flush();
  if (result == RunResult::Stopped)
    exitEntry = {{"reason", "signal"},
                 {"signal", StopSignalName(StopSignal())},
                 {"scene", world.activeSceneName()},
                 {"prefsSaved", saved},
                 {"peakRssKb", PeakRssKb()}};
  return result;
}
