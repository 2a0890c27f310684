#include "tests/support/match_kit.hpp"
#include "tests/support/stand_in_accounts.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <stdexcept>
#include <thread>

#include "app/scenes/game_scenes.hpp"
#include "cmd/carbattle/script.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/manager/launcher.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/counting_transport.hpp"

namespace cbtest {

struct MatchKit::ClientScript {
  Script script;
  std::vector<nlohmann::ordered_json> log;
};

namespace {

// The room server's clock after `rounds` rounds, in whole milliseconds: it
// keeps to the clients' game time (a 1/60 s frame moves it 17, 16, 17 ms, ...).
std::int64_t RoomClockMs(long rounds, float frameSeconds) {
  return std::llround(static_cast<double>(rounds) * static_cast<double>(frameSeconds) * 1000.0);
}

// The rounds SignInAll ends on a multiple of: whole hundreds that also span
// whole seconds of game time, so that what follows starts in the same phase
// of the fixed step (0.02 s), the room server's millisecond clock and the
// frame in every run. A 1/60 s frame needs 300 (a hundred would leave three
// phases of the fixed step, and battles that differ with them).
long SignInAlignmentRounds(float frameSeconds) {
  constexpr long kHundred = 100, kMostHundreds = 1000;
  for (long rounds = kHundred; rounds <= kHundred * kMostHundreds; rounds += kHundred) {
    const double seconds = static_cast<double>(rounds) * static_cast<double>(frameSeconds);
    if (std::abs(seconds - std::round(seconds)) < 1e-4) return rounds;
  }
  return kHundred;  // a frame with no whole-second span nearby
}

// How long a waiting round sleeps, as a share of the game time it covers.
constexpr double kPaceShareOfGameTime = 0.04;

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
  for (std::size_t i = 0; i < setups_.size(); ++i) links_.push_back(std::make_shared<ClientLinks>());
  hub_.UseManualClock(0);
  driver_ = std::make_unique<eng::LockstepDriver>(size(), [&](int i, eng::WorldConfig& config) {
    config.contentFolder = CB_CONTENT_DIR;
    config.device.advertisingId = setups_[static_cast<std::size_t>(i)].deviceId;
    // A client's own seed, else the kit's seed and the client's place.
    const auto& own = setups_[static_cast<std::size_t>(i)].seed;
    config.seed = own ? *own : options_.seed + static_cast<std::uint32_t>(i);
  });
  // Dates stay today's; what a battle measures (spans between two moments)
  // follows each world's own frames.
  const auto start = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  for (int i = 0; i < size(); ++i) {
    On(i, [&, start](eng::World& world) {
      world.clock().wallClock = [&world, start] {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(world.clock().realtimeSinceStartup));
      };
      if (options_.settleNetwork)
        OSNet::NetManager::Instance().MakeTransport = ClientLinks::Factory(links_[static_cast<std::size_t>(i)]);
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

int MatchKit::Frames(double seconds) const {
  // A little slack, so that a span of whole frames (0.5 s at 1/60 s) is not
  // rounded up to one more by the float's error.
  const double frames = std::ceil(seconds / static_cast<double>(options_.frameSeconds) - 1e-3);
  return std::max(1, static_cast<int>(frames));
}

void MatchKit::Step(int frames) {
  for (int f = 0; f < frames; ++f) {
    SettleNetwork();  // what was sent between rounds (from On) is answered first
    // One client at a time, each seeing every answer to what the ones
    // before it wrote in this round.
    for (int i = 0; i < size(); ++i) {
      ClientScript* run = scripts_[static_cast<std::size_t>(i)].get();
      On(i, [&](eng::World& world) {
        world.Step(options_.frameSeconds);
        CountSends(i);
        if (run && !run->script.finished())
          run->script.Tick(world, [&](nlohmann::ordered_json entry) { run->log.push_back(std::move(entry)); });
      });
      SettleNetwork();
    }
    ++rounds_;
    hub_.AdvanceClock(RoomClockMs(rounds_, options_.frameSeconds) - RoomClockMs(rounds_ - 1, options_.frameSeconds));
  }
}

// On client i's thread: its game-server connections count what they write
// (a connection manager made afresh, after a sign-out, is hooked again).
void MatchKit::CountSends(int i) {
  if (!options_.settleNetwork || !OSNet::NetManager::HasInstance()) return;
  OSNet::NetManager& net = OSNet::NetManager::Instance();
  if (!net.MakeTransport) net.MakeTransport = ClientLinks::Factory(links_[static_cast<std::size_t>(i)]);
}

void MatchKit::SettleNetwork() {
  if (!options_.settleNetwork || !server_.Running()) return;
  long sent = 0;
  for (const auto& links : links_) sent += links->sent();
  if (sent == settledSent_) return;  // nothing new written since the last settled round
  const auto deadline = std::chrono::steady_clock::now() + options_.settleTimeout;
  for (;;) {
    // What was queued in a frame or in On() is written when its client polls.
    for (int i = 0; i < size(); ++i) On(i, [&](eng::World&) { links_[static_cast<std::size_t>(i)]->Flush(); });
    const auto status = server_.Get("status");
    const long received = status.value("received", 0L);
    // A reset of the server's log forgets what it had received.
    if (received < serverCount_) serverOffset_ += serverCount_ - received;
    serverCount_ = received;
    if (received + serverOffset_ >= sent && status.value("unsent", 0L) == 0) break;
    if (std::chrono::steady_clock::now() > deadline) {
      serverOffset_ = sent - received;  // lost on a dropped link: not waited for again
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  settledSent_ = sent;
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

bool MatchKit::RunUntil(const std::function<bool()>& pred, double timeoutSeconds) {
  const auto pace = std::chrono::duration<double>(options_.frameSeconds * kPaceShareOfGameTime);
  for (int f = 0, frames = Frames(timeoutSeconds); f < frames; ++f) {
    Step();
    if (pred()) return true;
    std::this_thread::sleep_for(pace);
  }
  return false;
}

bool MatchKit::SignInAll(double timeoutSeconds) {
  // One after another: the stand-in numbers its users in the order their
  // logins arrive, so client i is always the server's user i + 1.
  bool ok = true;
  for (int i = 0; i < size() && ok; ++i) {
    On(i, [](eng::World& world) {
      // The tutorial is done: the menu fills at once.
      eng::PlayerPrefs::SetInt("FinishTut", 1);
      world.LoadScene(PrefsKeys::SceneDownloadAssetsName);
    });
    ok = RunUntil([&] { return InFilledMenu(i); }, timeoutSeconds);
  }
  // How long the sign-in took depends on the machine (downloads, the first
  // connections): the kit goes on to the next aligned round, so what follows
  // starts at the same clock and phase in every run.
  const long alignment = SignInAlignmentRounds(options_.frameSeconds);
  while (ok && rounds_ % alignment != 0) Step();
  return ok;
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

std::string MatchKit::Uid(int i) {
  return StandInUid(server_.Received(), setups_[static_cast<std::size_t>(i)].deviceId);
}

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
