#include "tests/support/match_kit.hpp"
#include "tests/support/stand_in_accounts.hpp"

#include <chrono>
#include <cmath>
#include <set>
#include <stdexcept>
#include <thread>

#include "app/scenes/game_scenes.hpp"
#include "cmd/carbattle/script.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/crypto/sha256.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/launcher.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"

namespace cbtest {

struct MatchKit::ClientScript {
  Script script;
  std::vector<nlohmann::ordered_json> log;
};

namespace {

// Each client's world registers the shipped scenes itself.
void RegisterScenes() {
  const auto errors = RegisterGameScenes(CB_CONTENT_DIR);
  if (!errors.empty()) throw std::runtime_error("the game scenes do not load: " + errors.front());
}

bool Sent(const std::vector<ReceivedEvent>& received, const std::string& sid, const std::string& event) {
  for (const auto& e : received)
    if (e.sid == sid && e.event == event) return true;
  return false;
}

}  // namespace

MatchKit::MatchKit(std::vector<MatchClientSetup> clients, MatchKitOptions options)
    : setups_(std::move(clients)), options_(std::move(options)), server_(options_.server) {
  scripts_.resize(setups_.size());
  hub_.UseManualClock(0);
  driver_ = std::make_unique<eng::LockstepDriver>(size(), [&](int i, eng::WorldConfig& config) {
    config.contentFolder = CB_CONTENT_DIR;
    config.device.advertisingId = setups_[static_cast<std::size_t>(i)].deviceId;
  });
  for (int i = 0; i < size(); ++i) {
    On(i, [&](eng::World& world) {
      RegisterScenes();
      world.app().settings.Set(NetSettings::kServerUrl, server_.Url());
      world.app().settings.Set(NetSettings::kCarProfileFirstWait, 0.05);
      auto& room = Room(world).settings();
      room.transport = hub_.Factory();
      room.appIdRealtime = "test-app";
      *Launcher::carID = setups_[static_cast<std::size_t>(i)].carId;
    });
  }
}

MatchKit::~MatchKit() { driver_.reset(); }

void MatchKit::On(int i, const std::function<void(eng::World&)>& fn) { driver_->On(i, fn); }

void MatchKit::Step(int frames) {
  const auto ms = static_cast<std::int64_t>(std::lround(options_.frameSeconds * 1000.0f));
  for (int f = 0; f < frames; ++f) {
    driver_->Step(options_.frameSeconds);
    for (int i = 0; i < size(); ++i) {
      ClientScript* run = scripts_[static_cast<std::size_t>(i)].get();
      if (!run || run->script.finished()) continue;
      On(i, [&](eng::World& world) {
        run->script.Tick(world, [&](nlohmann::ordered_json entry) { run->log.push_back(std::move(entry)); });
      });
    }
    hub_.AdvanceClock(ms);
  }
}

bool MatchKit::SetScript(int i, const std::string& text, std::string& error) {
  auto run = std::make_unique<ClientScript>();
  if (!run->script.Parse(text, error)) return false;
  scripts_.at(static_cast<std::size_t>(i)) = std::move(run);
  return true;
}

bool MatchKit::ScriptFinished(int i) const {
  const auto& run = scripts_.at(static_cast<std::size_t>(i));
  return !run || run->script.finished();
}

const std::vector<nlohmann::ordered_json>& MatchKit::ScriptLog(int i) const {
  static const std::vector<nlohmann::ordered_json> none;
  const auto& run = scripts_.at(static_cast<std::size_t>(i));
  return run ? run->log : none;
}

bool MatchKit::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int f = 0; f < maxFrames; ++f) {
    Step();
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool MatchKit::SignInAll(int maxFrames) {
  for (int i = 0; i < size(); ++i)
    On(i, [](eng::World& world) {
      // The tutorial is done: the menu fills at once.
      eng::PlayerPrefs::SetInt("FinishTut", 1);
      world.LoadScene(PrefsKeys::SceneDownloadAssetsName);
    });
  return StepUntil(
      [&] {
        for (int i = 0; i < size(); ++i)
          if (!InFilledMenu(i)) return false;
        return true;
      },
      maxFrames);
}

// Signed in, in the menu, its data store bound, the login done and the
// menu's start burst sent to the end (its last requests reached the server).
bool MatchKit::InFilledMenu(int i) {
  const bool settled = Get<bool>(i, [](eng::World& world) {
    return world.activeSceneName() == PrefsKeys::SceneMenuName && UIcontrol::_uiControl && MenuData::_menuData &&
           *NetwowkData::userGameData && NetwowkData::instance_ && !NetwowkData::instance_->isLoginProcessing;
  });
  if (!settled) return false;
  const auto received = server_.Received();
  for (const auto& e : received) {
    if (e.event != "login2" || !e.data.is_object() || e.data.value("deviceId", "") != setups_[i].deviceId) continue;
    if (Sent(received, e.sid, "autobattle_get") && Sent(received, e.sid, "tracking_condition_get")) return true;
  }
  return false;
}

std::string MatchKit::Uid(int i) const { return StandInUid(setups_[static_cast<std::size_t>(i)].deviceId); }

std::vector<ReceivedEvent> MatchKit::SentBy(int i) {
  const auto received = server_.Received();
  const std::string uid = Uid(i);
  std::set<std::string> sids;
  for (const auto& e : received)
    if (e.event == "login2" && e.data.is_object() && e.data.value("deviceId", "") == setups_[i].deviceId)
      sids.insert(e.sid);
  std::vector<ReceivedEvent> own;
  for (const auto& e : received) {
    const bool namesUid = e.data.is_object() && e.data.contains("uid") && e.data["uid"].is_string() &&
                          e.data["uid"].get<std::string>() == uid;
    if (sids.contains(e.sid) || namesUid) own.push_back(e);
  }
  return own;
}

std::vector<nlohmann::ordered_json> MatchKit::SentBy(int i, const std::string& event) {
  std::vector<nlohmann::ordered_json> payloads;
  for (auto& e : SentBy(i))
    if (e.event == event) payloads.push_back(std::move(e.data));
  return payloads;
}

}  // namespace cbtest
