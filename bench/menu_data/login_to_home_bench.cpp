// From the login reply to a drawn home screen. A client sits in the shipped
// "Menu" scene with its connection up and its login sent (the start-up
// scene's persisting objects beside it: the start-up controller with the
// downloaded menu car models and chest animations, the connection manager,
// the localization). One iteration is the whole road that follows:
//   1. the "login2" reply arrives as its Socket.IO frame, is decoded through
//      the connection manager's dispatch and stores the user; the menu canvas
//      shows and the car catalogue is asked for; a frame runs;
//   2. the "car_profile" reply announces the catalogue the client keeps (its
//      digest checked against the file, about 20 KB, then decoded); the menu
//      fills its header and sends the ten start requests in their fixed
//      order, and the home screen is shown; a frame runs;
//   3. the ten replies arrive (chest slots, battle history, favourites,
//      garage level, video reward, garage slots, own rank, rank ladder,
//      trophy badge, auto bonus; bench/menu_data/replies, written by
//      make_replies.py) and are decoded into the store and the screens;
//   4. frames run until the home screen is active with its four chest slots
//      bound (closed, unlocking, ready, inert) and one frame has been drawn.
// The engine keeps rendering state without pixels: drawing a frame is the
// frame's layout pass over the UI trees after LateUpdate, so the road ends
// with the first whole frame (World::Step) after which the home is complete.
// The requests go out through a connection that never opens: each is encoded
// as its frame and queued, the socket write is left out.
//
// The worlds are built in batches ahead of their iterations, with the timing
// paused only around each batch. Heap use is counted by the program's own
// global operator new/delete (heap_counter.cpp) over the road only: the
// counters allocs, alloc_KB and peak_KB are per road (peak: the most bytes
// allocated and not yet freed since the road began); with
// --benchmark_format=json the library's memory run adds allocs_per_iter and
// max_bytes_used. fsyncs is the flushes to disk per road, counted by the
// program's own fsync (sync_counter.cpp): the preferences are written once at
// the end of each frame that changed one, with one flush each.
//
// Run: build/release/bench/menu_data/login_to_home_bench --benchmark_filter=BM_LoginToHome
//      (add --benchmark_format=json for the library's memory columns).
// Goal: the whole road under 5 ms, well inside the three frames it spans.
// The client is a returning player: its tutorial is done before the menu
// loads (a fresh player's start requests wait for the tutorial).
// Measured with each reply text parsed once into the fast parser's own tree,
// on a loaded machine: 2.2-3.2 ms CPU per road (before, with the replies'
// texts copied into map-based trees: 4.2-6.2 ms), 2,005 allocations, 634 KB
// allocated, peak 286 KB (the parsed trees are larger than map-based ones
// while they live). Earlier figures:
// Measured (RelWithDebInfo, AMD EPYC build machine with a load average of
// about 25 and a disk shared with other builds, 12 KB of frames, 3 frames to
// the drawn home): 2.7 ms CPU per road, 17-19 ms wall, of which the rest is
// the 2 flushes (the player's name stored in the first frame, the active car
// in the third; a flush took 0.4-270 ms, median 4 ms, on that disk); before
// the preferences were written per frame: 3.9 ms CPU, 48-50 ms wall, 8
// flushes. 4,017 allocations, 523 KB allocated, peak 123 KB above the road's
// start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/download_asset.hpp"
#include "app/scenes/game_scenes.hpp"
#include "bench/menu_data/burst_frames.hpp"
#include "bench/menu_data/dispatch_frame.hpp"
#include "bench/menu_data/heap_counter.hpp"
#include "bench/menu_data/sync_counter.hpp"
#include "common/localization_manager.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/tutorial/tutorial_names.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "net/sc_message.hpp"

namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMaxFramesToHome = 30;
constexpr std::size_t kWorldsPerBatch = 8;
// Where the connection points: nothing listens there, and the connection is
// never run, so every request stays queued in it.
constexpr const char* kQuietServer = "http://127.0.0.1:9/";

// The ten start requests, in the order the menu sends them, and their replies.
constexpr std::array<const char*, 10> kStartRequests = {
    "CSBoxList",       "CSBattleHistory", "CSFavorite", "CSGarageLevelGet", "CSVideoRewardGet",
    "CSGarageSlotGet", "CSRankUser",      "CSRankGame", "CSTrophiesNoti",   "CSAutoBattleGet"};
constexpr std::array<const char*, 10> kStartReplies = {
    "boxlist",         "battle_history", "favorite",  "garage_level_get", "video_reward_get",
    "garage_slot_get", "rank_user",      "rank_game", "trophies_noti",    "autobattle_get"};

void Expect(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("login to home: " + what);
}

// The frames of one road, read once.
struct RoadFrames {
  std::string login;
  std::string carProfile;
  std::vector<std::string> replies;
  std::size_t bytes = 0;

  RoadFrames() {
    login = menu_burst::ReplyFrame("login2");
    // The catalogue the client keeps, announced with its own digest.
    carProfile = menu_burst::Frame("car_profile", {{"hash", NetwowkData::SHA256Encode(CatalogueFile().string())},
                                                   {"url", "http://127.0.0.1:9/static/car_profile.json"}});
    for (const char* name : kStartReplies) replies.push_back(menu_burst::ReplyFrame(name));
    bytes = login.size() + carProfile.size();
    for (const auto& frame : replies) bytes += frame.size();
  }
  static fs::path CatalogueFile() { return menu_burst::CarProfileFile(); }
};

// Whether the shipped descriptions register (each client's world registers
// them again for itself).
bool RegisterContent() {
  eng::World probe;
  probe.MakeCurrent();
  return RegisterGameScenes(CB_CONTENT_DIR).empty();
}

// The templates a download of the shipped bundles yields: an empty entry for
// a name that has none.
template <std::size_t N>
std::vector<eng::Template> Downloaded(const std::array<std::string_view, N>& names) {
  std::vector<eng::Template> templates;
  for (std::string_view name : names)
    templates.push_back(eng::FindTemplate(name) ? eng::Template{std::string(name)} : eng::Template{});
  return templates;
}

// One client in the menu, its tutorial done and its login sent, waiting for
// the reply.
class MenuClient {
 public:
  explicit MenuClient(bool logged) {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    config.device.advertisingId = "device-bench-home";
    world_ = std::make_unique<eng::World>(config);
    world_->MakeCurrent();
    Expect(RegisterGameScenes(CB_CONTENT_DIR).empty(), "the shipped scenes did not register");
    eng::Log::SetEnabled(false);
    fs::copy_file(RoadFrames::CatalogueFile(), NetwowkData::CarProfilePath());

    // What the start-up scene leaves behind.
    eng::GameObject* startObject = world_->CreateObject("DownLoadAsset");
    auto* start = startObject->AddComponent<DownLoadAsset>();
    start->SetEnabled(false);
    start->listCarUI = Downloaded(DownLoadAsset::listnameCar);
    start->listBoxUI = Downloaded(DownLoadAsset::listBoxOpen);
    world_->DontDestroyOnLoad(startObject);
    world_->CreateObject("LocalizationManager")->AddComponent<LocalizationManager>();
    eng::GameObject* netObject = world_->CreateObject("NetwowkData");
    net_ = netObject->AddComponent<NetwowkData>();
    net_->SetEnabled(false);  // its own connection and scene hooks stay off
    NetwowkData::instance_ = net_;
    world_->DontDestroyOnLoad(netObject);
    OSNet::NetManager::Instance().Start(kQuietServer);
    // A returning player: the tutorial is done, so the menu sends its start
    // requests at once (a fresh player's are held back by the tutorial).
    eng::PlayerPrefs::SetInt(TutorialKey::FinishTuTorial, 1);
    eng::PlayerPrefs::Save();

    world_->LoadScene(PrefsKeys::SceneMenuName);
    for (int i = 0; i < 3; ++i) world_->Step(kFrameSeconds);
    UIcontrol* menu = UIcontrol::_uiControl.get();
    Expect(world_->activeSceneName() == PrefsKeys::SceneMenuName && menu, "the menu scene did not come up");
    // The connection came up in the menu: the menu is reset and the login goes out.
    menu->ServerDisconnected(false);
    net_->LoginStart(false);
    for (int i = 0; i < 60 && NetwowkData::DeviceUniqueIdentifier().empty(); ++i) world_->Step(kFrameSeconds);
    Expect(!NetwowkData::DeviceUniqueIdentifier().empty(), "the login was not sent");
    eng::Log::SetEnabled(logged);
  }
  ~MenuClient() {
    world_->MakeCurrent();
    world_.reset();
  }
  MenuClient(const MenuClient&) = delete;
  MenuClient& operator=(const MenuClient&) = delete;

  // The road; the frames it ran, 0 when the home was not complete within
  // the frame limit.
  int Road(const RoadFrames& frames) {
    world_->MakeCurrent();
    menu_burst::Dispatch(frames.login);
    world_->Step(kFrameSeconds);
    menu_burst::Dispatch(frames.carProfile);
    world_->Step(kFrameSeconds);
    for (const auto& frame : frames.replies) menu_burst::Dispatch(frame);
    for (int i = 1; i <= kMaxFramesToHome; ++i) {
      world_->Step(kFrameSeconds);
      if (HomeComplete()) return 2 + i;
    }
    return 0;
  }

  // The home screen is shown with every slot of the list bound to its item.
  bool HomeComplete() const {
    const MainMenu* home = world_->FindObjectOfType<MainMenu>(true);
    const UIcontrol* menu = UIcontrol::_uiControl.get();
    if (!home || !menu || !home->gameObject().activeInHierarchy()) return false;
    if (menu->canvasMainMenu && !menu->canvasMainMenu->activeInHierarchy()) return false;
    if (home->listBonusBoxes.size() != 4) return false;
    for (const auto& box : home->listBonusBoxes) {
      bool bound = false;
      for (const auto& item : home->listbox) {
        const BoxBonusItem* slot = item.get();
        if (slot && slot->slotID == box.slotId)
          bound = slot->stateActiveBox && slot->typeBox == box.type && slot->state == box.state;
      }
      if (!bound) return false;
    }
    return true;
  }

  eng::World& world() { return *world_; }

 private:
  std::unique_ptr<eng::World> world_;
  NetwowkData* net_ = nullptr;
};

// One road with the log on: every request in order, every reply decoded
// with success, the header, the store and the slots filled, nothing logged
// as an error. A road that falls short stops the benchmark. Returns the
// frames the road ran.
int CheckRoad(const RoadFrames& frames) {
  MenuClient client(true);
  std::vector<std::string> sent;
  eng::Log::SetSink([&sent](eng::LogLevel, std::string_view line) {
    const std::string plain = eng::Log::StripTags(line);
    if (plain.starts_with("CS")) sent.push_back(plain.substr(0, plain.find(' ')));
  });
  const int errorsBefore = eng::Log::ErrorCount();
  const int roadFrames = client.Road(frames);
  const int errors = eng::Log::ErrorCount() - errorsBefore;
  eng::Log::SetSink({});
  eng::Log::SetEnabled(false);

  Expect(roadFrames > 0, "the home screen was not complete after " + std::to_string(kMaxFramesToHome) + " frames");
  Expect(errors == 0, std::to_string(errors) + " errors logged on the road");
  std::size_t at = 0;
  while (at < sent.size() && sent[at] != kStartRequests.front()) ++at;
  Expect(at + kStartRequests.size() <= sent.size(), "the ten start requests were not all sent");
  for (std::size_t i = 0; i < kStartRequests.size(); ++i)
    Expect(sent[at + i] == kStartRequests[i], "request " + std::to_string(i + 1) + " was " + sent[at + i]);
  auto& net = OSNet::NetManager::Instance();
  for (const char* event : {"login2", "car_profile"})
    Expect(net.Registered(event) && net.Registered(event)->status == 1, std::string(event) + " not decoded");
  for (const char* event : kStartReplies)
    Expect(net.Registered(event) && net.Registered(event)->status == 1, std::string(event) + " not decoded");

  const UIcontrol* menu = UIcontrol::_uiControl.get();
  Expect(menu && menu->UserCoins() == 48250 && menu->UserGems() == 315 && menu->UserLevel() == 14, "the header");
  const MenuDataStore& store = *MenuData::_menuData;
  Expect(!store.listGenericCarsDetails.empty(), "the car catalogue");
  Expect(store.listGameRanks && store.listGameRanks->size() == 20, "the rank ladder");
  Expect(store.userRank != nullptr, "the own rank");
  Expect(store.garageInfo != nullptr && store.garageSlots && store.garageSlots->size() == 3, "the garage");
  return roadFrames;
}

// Heap use of a few roads, per road.
heap::Use CountedRoads(const RoadFrames& frames, int roads) {
  heap::Use total;
  for (int i = 0; i < roads; ++i) {
    MenuClient client(false);
    heap::Window window;
    const int roadFrames = client.Road(frames);
    total += window.End();
    Expect(roadFrames > 0, "a counted road did not reach the home screen");
  }
  total.allocs /= roads;
  total.bytes /= roads;
  total.live /= roads;
  return total;
}

void BM_LoginToHome(benchmark::State& state) {
  eng::Log::SetEnabled(false);
  if (!RegisterContent()) {
    state.SkipWithError("the shipped scenes did not register");
    return;
  }
  static const RoadFrames frames;
  try {
    static const int roadFrames = CheckRoad(frames);
    static const heap::Use perRoad = CountedRoads(frames, 3);
    state.counters["frames"] = roadFrames;
    state.counters["allocs"] = static_cast<double>(perRoad.allocs);
    state.counters["alloc_KB"] = static_cast<double>(perRoad.bytes) / 1024.0;
    state.counters["peak_KB"] = static_cast<double>(perRoad.peak) / 1024.0;
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  state.counters["frame_KB"] = static_cast<double>(frames.bytes) / 1024.0;

  std::vector<std::unique_ptr<MenuClient>> ready, done;
  bool missed = false;
  std::int64_t syncs = 0;
  for (auto _ : state) {
    if (ready.empty()) {
      state.PauseTiming();
      done.clear();
      for (std::size_t i = 0; i < kWorldsPerBatch; ++i) ready.push_back(std::make_unique<MenuClient>(false));
      state.ResumeTiming();
    }
    std::unique_ptr<MenuClient> client = std::move(ready.back());
    ready.pop_back();
    const std::int64_t syncsBefore = disk_sync::Count();
    if (heap::Recorder::Recording()) {
      heap::Window window;
      missed = client->Road(frames) == 0 || missed;
      window.End();
    } else {
      missed = client->Road(frames) == 0 || missed;
    }
    syncs += disk_sync::Count() - syncsBefore;
    done.push_back(std::move(client));
  }
  state.counters["fsyncs"] =
      static_cast<double>(syncs) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  if (missed) state.SkipWithError("a road did not reach the home screen");
}
BENCHMARK(BM_LoginToHome)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kRecorderRegistered = [] {
  static heap::Recorder recorder;
  benchmark::RegisterMemoryManager(&recorder);
  return true;
}();

}  // namespace
