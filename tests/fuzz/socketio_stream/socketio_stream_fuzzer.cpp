// libFuzzer target of whole server streams: each line of the input is one
// text frame the game server sends (the Engine.IO open packet "0{...}", the
// namespace reply "40{...}", events "42[...]", pings, anything), played at once
// through a scripted transport to the connection manager's Socket.IO client,
// which hands the events to the server messages and on into the menu's store.
//
// A run "`N`TEXT`" in a line stands for TEXT repeated N times, so that a
// small input makes a large or deeply nested payload. An input plays at most
// kMaxFrames frames of kMaxBytes in all.
//
// Besides crashes, a frozen frame is a finding: a world frame that lasts over
// kFrameLimit, or an input that lasts over kInputLimit, stops the run.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "common/in_app_purchase.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "menu/ui_control.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/socketio/socket_client.hpp"
#include "shop/store/shop.hpp"
#include "social/friends/friends.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/scratch_folder.hpp"
#include "tests/fuzz/socketio_stream/scripted_transport.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxFrames = 256;
constexpr std::size_t kMaxBytes = 4u << 20;
constexpr int kMaxWorldFrames = 2000;
// A sanitizer build runs a few times slower, and the corpus replay shares the
// machine with the rest of the suite: the limits there are wider, still far
// below the freezes they are meant to catch (tens of seconds in one frame).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSlowdown = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int kSlowdown = 4;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif
constexpr auto kFrameLimit = std::chrono::seconds(2) * kSlowdown;
constexpr auto kInputLimit = std::chrono::seconds(8) * kSlowdown;

// One line with its runs "`N`TEXT`" repeated; `budget` is what the input may
// still grow by. A run that is not closed stays as written.
std::string Expand(std::string_view line, std::size_t& budget) {
  std::string frame;
  while (!line.empty() && budget > 0) {
    const auto open = line.find('`');
    const auto count_end = open == std::string_view::npos ? open : line.find('`', open + 1);
    const auto text_end = count_end == std::string_view::npos ? count_end : line.find('`', count_end + 1);
    if (text_end == std::string_view::npos) {
      const auto piece = line.substr(0, budget);
      frame.append(piece);
      budget -= piece.size();
      break;
    }
    const auto head = line.substr(0, std::min(open, budget));
    frame.append(head);
    budget -= head.size();
    std::size_t count = 0;
    for (char c : line.substr(open + 1, count_end - open - 1)) {
      if (c < '0' || c > '9') break;
      count = std::min<std::size_t>(count * 10 + static_cast<std::size_t>(c - '0'), kMaxBytes);
    }
    const auto text = line.substr(count_end + 1, text_end - count_end - 1);
    for (std::size_t i = 0; i < count && budget > 0 && !text.empty(); ++i) {
      const auto piece = text.substr(0, budget);
      frame.append(piece);
      budget -= piece.size();
    }
    line.remove_prefix(text_end + 1);
  }
  return frame;
}

std::shared_ptr<fuzz::ServerScript> ScriptOf(std::string_view input) {
  auto script = std::make_shared<fuzz::ServerScript>();
  std::size_t budget = kMaxBytes;
  while (!input.empty() && script->frames.size() < kMaxFrames && budget > 0) {
    const auto end = input.find('\n');
    script->frames.push_back(Expand(input.substr(0, end), budget));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return script;
}

[[noreturn]] void Frozen(const char* what, Clock::duration took) {
  std::fprintf(stderr, "socketio_stream: %s took %lld ms\n", what,
               static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto start = Clock::now();
  auto script = ScriptOf(std::string_view(reinterpret_cast<const char*>(data), size));
  {
    // The menu's store and screens, and the connection manager, which opens
    // its connection in its first frame.
    eng::World world(eng::WorldConfig{.dataFolder = fuzz::Scratch().Fresh()});
    world.app().settings.Set(NetSettings::kServerUrl, std::string("http://127.0.0.1:9/"));
    OSNet::NetManager::Instance().MakeTransport = [script](plat::sio::LoopMode) {
      return std::make_unique<fuzz::ScriptedTransport>(script);
    };
    eng::GameObject* storeObject = world.CreateObject("MenuData");
    storeObject->AddComponent<MenuData>();
    storeObject->AddComponent<InAppPurchase>()->SetEnabled(false);
    world.CreateObject("UIcontrol")->AddComponent<UIcontrol>();
    world.CreateObject("Shop")->AddComponent<Shop>();
    world.CreateObject("Friends")->AddComponent<Friends>();
    world.CreateObject("Net")->AddComponent<NetwowkData>();

    for (int frame = 0; frame < kMaxWorldFrames; ++frame) {
      const auto frame_start = Clock::now();
      world.Step(0.02f);
      const auto now = Clock::now();
      if (now - frame_start > kFrameLimit) Frozen("one frame", now - frame_start);
      if (now - start > kInputLimit) Frozen("the input", now - start);
      // Done once every frame is played and the client has nothing queued.
      plat::sio::Manager* manager = OSNet::NetManager::Instance().manager();
      if (script->Played() && (!manager || !manager->Wait(std::chrono::milliseconds(0)))) break;
    }
  }
  if (Clock::now() - start > kInputLimit) Frozen("the input", Clock::now() - start);
  return 0;
}
