// The menu's start burst as it arrives: every reply as its Socket.IO frame
// (42["event",{...}]) read by the packet parser and handed to the connection
// manager's dispatch, which decodes it into its message and runs the
// reactions that fill the menu store and the screens' lists. The replies
// (bench/menu_data/replies, written by make_replies.py) are a realistic
// burst: 11 cars, 50 friends, 30 mails, 20 tasks, a board of 200 ranked
// players, the full shop and the package offers, plus the car catalogue
// (about 20 KB, checked by its digest and decoded from the data folder).
// Goal: a whole burst under 1 ms, and at most 12 times a bare parse of the
// same texts by the fast JSON parser in the same run (over_bare_parse).
// Measured on a loaded machine, side by side in one run: 0.69-0.71 ms CPU a
// burst, 7.9-8.3 times the bare parse, 48 reader parses (before, with every
// text copied into map-based trees and many payloads parsed a second time by
// the packet layer: 1.62-1.76 ms, 18-20 times; callgrind 12.9 M instructions
// and 108 fast parses a burst, now 6.1 M and 73: 25 frames and 48 texts).
// reader_parses: the JSON texts data/'s reader parsed a burst (the texts
// inside the replies' fields and the catalogue; the packet layer parses each
// frame once besides): each text once, however many reactions read it.
// fsyncs_first and fsyncs: the flushes to disk (counted by the program's own
// fsync, sync_counter.cpp) of the first burst with the end of its frame, where
// the preferences it changed are written, and of a burst that repeats it
// (nothing changes, nothing is written). Goal: at most 1. Measured on a loaded
// machine: 1 and 0 (before the preferences were written per frame: 4 and 4,
// with 28 ms wall against 2.9 ms CPU per burst; now 1.9 ms wall and CPU).
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <chrono>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "app/composition.hpp"
#include "app/download_asset.hpp"
#include "bench/menu_data/burst_frames.hpp"
#include "bench/menu_data/dispatch_frame.hpp"
#include "bench/menu_data/sync_counter.hpp"
#include "common/in_app_purchase.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "menu/main_menu.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "social/mail/mail.hpp"
#include "social/ranks/rank.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

using menu_burst::ReadText;

// A menu scene with the store, the connection object, the start-up
// controller (it keeps the offer-suggestion lists) and the screens whose
// lists the replies fill; the car catalogue in its data folder.
class MenuWorld {
 public:
  MenuWorld() {
    folder_ = fs::temp_directory_path() / ("cb_menu_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    world_.app().persistentDataPath = folder_;
    RegisterGameReactions();
    OSNet::NetManager::Instance().LoadEvents();
    *NetwowkData::uid = "u-bench";
    *NetwowkData::userName = "Player1";

    eng::GameObject* storeObject = world_.CreateObject("MenuData");
    storeObject->AddComponent<MenuData>();
    storeObject->AddComponent<InAppPurchase>()->SetEnabled(false);
    world_.CreateObject("DownLoadAsset")->AddComponent<DownLoadAsset>()->SetEnabled(false);
    auto* net = world_.CreateObject("Net")->AddComponent<NetwowkData>();
    net->SetEnabled(false);
    net->listCarIDUsing = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    NetwowkData::instance_ = net;
    world_.CreateObject("UIcontrol")->AddComponent<UIcontrol>();
    world_.CreateObject("Mail")->AddComponent<Mail>();
    world_.CreateObject("Rank")->AddComponent<Rank>();
    world_.CreateObject("Profile")->AddComponent<TabMenuProfile>();
    world_.CreateObject("Home")->AddComponent<MainMenu>();
    world_.Step(0.02f);

    frames_ = menu_burst::ReplyFrames();
    // The car catalogue the client fetched earlier, announced by its digest.
    const fs::path profile = fs::path(NetwowkData::CarProfilePath());
    fs::copy_file(menu_burst::CarProfileFile(), profile);
    profileSize_ = fs::file_size(profile);
    frames_.push_back(menu_burst::Frame("car_profile", {{"hash", NetwowkData::SHA256Encode(profile.string())},
                                                        {"url", "http://127.0.0.1:1/static/car_profile.json"}}));
    for (const auto& frame : frames_) bytes_ += frame.size();
  }
  ~MenuWorld() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  // Every frame through the packet parser and the dispatch.
  void Burst() const {
    for (const auto& frame : frames_) menu_burst::Dispatch(frame);
  }

  // The end of the frame the burst arrived in (where its preferences are written).
  void EndFrame() { world_.Step(0.02f); }

  // The burst filled what it should: a decoder that left early fails here.
  void CheckFilled() const {
    const MenuDataStore& store = *MenuData::_menuData;
    const auto entries = [](const std::string& text, const char* key = nullptr) {
      const Json doc = Json::parse(text);
      return (key ? doc.at(key) : doc).size();
    };
    Expect(store.listUserCarsDetails.size() == 11, "11 garage cars");
    Expect(store.playerInfo && store.playerInfo->infoCars && store.playerInfo->infoCars->size() == 11,
           "11 tracked cars");
    Expect(store.listFriendsOnline && store.listFriendsOffline &&
               store.listFriendsOnline->size() + store.listFriendsOffline->size() == 50,
           "50 friends");
    Expect(store.listDailyTasks.size() + store.listWeeklyTasks.size() + store.listMainTasks.size() +
                   store.listSeasonTasks.size() ==
               20,
           "20 tasks");
    Expect(store.listGameRanks && store.listGameRanks->size() == 20, "20 rank tiers");
    std::size_t ranked = 0;
    for (const auto& board : Rank::_rank->boards) ranked += board.rows ? board.rows->size() : 0;
    Expect(ranked == 200, "200 ranked players");
    Expect(Mail::_mail->listSystemMail && Mail::_mail->listSystemMail->size() == 30, "30 mails");
    Expect(store.listCarsItems.size() == 6 && store.listCoinsItems.size() == 6 && store.listGemsItems.size() == 6 &&
               store.listChestsItems.size() == 5,
           "the full shop");
    Expect(store.dicPackageSolution && store.dicPackageSolution->size() == 18, "18 package offers");
    const DownLoadAsset* start = world_.FindObjectOfType<DownLoadAsset>(true);
    Expect(start && start->suggestScreen && start->suggestScreen->Suggesteventhome.size() == 3, "offer suggestions");
    Expect(store.listGenericCarsDetails.size() == entries(ReadText(NetwowkData::CarProfilePath()), "profile"),
           "the car catalogue, once");
    Expect(TabMenuProfile::Instance->listitemhistoryinfo.size() == 10 &&
               TabMenuProfile::Instance->listitemfavorityinfo.size() == 11,
           "battle history and favourite cars");
    Expect(MainMenu::_mainMenu->listBonusBoxes.size() == 4, "chest slots");
  }

  // The time of a bare parse of every frame's payload and of the catalogue
  // (what the burst reads), tree and all, without reading anything out of it.
  double BareParseSeconds() const {
    simdjson::dom::parser parser;
    std::vector<simdjson::padded_string> texts;
    for (const auto& frame : frames_) texts.emplace_back(std::string_view(frame).substr(2));
    texts.emplace_back(ReadText(NetwowkData::CarProfilePath()));
    constexpr int kRounds = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
      for (const auto& text : texts) {
        simdjson::dom::element root;
        if (parser.parse(text).get(root)) throw std::runtime_error("a burst text does not parse");
        benchmark::DoNotOptimize(root);
      }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
  }
  std::size_t frames() const { return frames_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t profileSize() const { return profileSize_; }

 private:
  static void Expect(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("the burst did not fill ") + what);
  }

  eng::World world_;
  fs::path folder_;
  std::vector<std::string> frames_;
  std::size_t bytes_ = 0;
  std::size_t profileSize_ = 0;
};

// logged: as a running client, which logs every received reply (here to a
// sink that drops the lines).
void MenuBurst(benchmark::State& state, bool logged) {
  eng::Log::SetEnabled(false);
  MenuWorld menu;
  // Flushes to disk of a burst and the end of its frame: the first one, and
  // one that repeats it.
  const auto burstSyncs = [&menu] {
    const std::int64_t before = disk_sync::Count();
    menu.Burst();
    menu.EndFrame();
    return static_cast<double>(disk_sync::Count() - before);
  };
  state.counters["fsyncs_first"] = burstSyncs();
  menu.CheckFilled();
  state.counters["fsyncs"] = burstSyncs();
  eng::Log::SetEnabled(logged);
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  const std::int64_t parsedBefore = jr::TextsParsed();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    menu.Burst();
    benchmark::DoNotOptimize(MenuData::_menuData->listDailyTasks.data());
  }
  const double bursts = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  const double burstSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / bursts;
  state.counters["reader_parses"] = static_cast<double>(jr::TextsParsed() - parsedBefore) / bursts;
  eng::Log::SetSink({});
  eng::Log::SetEnabled(false);
  menu.CheckFilled();  // a second reply replaces the lists, never appends
  state.counters["over_bare_parse"] = burstSeconds / menu.BareParseSeconds();
  state.counters["frames"] = static_cast<double>(menu.frames());
  state.counters["frame_KB"] = static_cast<double>(menu.bytes()) / 1024.0;
  state.counters["profile_KB"] = static_cast<double>(menu.profileSize()) / 1024.0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (menu.bytes() + menu.profileSize())));
}

void BM_MenuBurstDispatch(benchmark::State& state) { MenuBurst(state, false); }
void BM_MenuBurstDispatchLogged(benchmark::State& state) { MenuBurst(state, true); }
BENCHMARK(BM_MenuBurstDispatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuBurstDispatchLogged)->Unit(benchmark::kMicrosecond);

}  // namespace
