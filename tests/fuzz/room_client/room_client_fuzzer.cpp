// libFuzzer target of a room client's decoders: what the server sends, fed to
// a connected client of a fresh world (the game's record types registered,
// networked boxes with state observers and a remote call as templates). A
// record with the lane's top bit set is a frame of several messages, split
// as the WebSocket link splits it; otherwise it is one message. Lane value 1
// closes the link, or reconnects a client whose link is closed; the lane's
// middle bits advance the clock. One frame of the world runs after each record.
// A client that reaches the master server asks to enter a room at once.
// A first record of lane 2 puts the client in the shipped match scene instead
// (the game's descriptions registered), where the networked instantiations of
// car and bot templates and their records become the match's cars and bots.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/game_scenes.hpp"
#include "engine/core/world.hpp"
#include "match/manager/launcher.hpp"
#include "match/sync/room_custom_types.hpp"
#include "platform/room/callback_target.hpp"
#include "platform/room/protocol.hpp"
#include "platform/room/room_client.hpp"
#include "tests/fuzz/quiet_log.hpp"
#include "tests/fuzz/room_records.hpp"
#include "tests/platform/room/room_fixture.hpp"

namespace {

using namespace plat::room;

// The harness's side of the link: events it queued reach the client at its
// next poll; what the client sends is dropped.
struct Link {
  std::deque<TransportEvent> inbox;
  std::int64_t nowMs = 1000;
};

class ScriptedTransport final : public ClientTransport {
 public:
  explicit ScriptedTransport(std::shared_ptr<Link> link) : link_(std::move(link)) {}
  void Send(Bytes) override {}
  void Poll(std::vector<TransportEvent>& out) override {
    while (!link_->inbox.empty()) {
      out.push_back(std::move(link_->inbox.front()));
      link_->inbox.pop_front();
    }
  }
  void Close() override { link_->inbox.clear(); }
  std::int64_t NowMs() const override { return link_->nowMs; }

 private:
  std::shared_ptr<Link> link_;
};

// Asks to enter a room as soon as the client is on the master server, as the
// recorded client did: a join answer is taken only while the client is
// joining, and may follow in the same frame.
struct Joiner final : CallbackTarget {
  void OnConnectedToMaster() override { world().service<RoomClient>().JoinOrCreateRoom("fuzz"); }
};

void Queue(Link& link, const fuzz::room::Record& record) {
  if ((record.lane & fuzz::room::kPackedLane) == 0) {
    link.inbox.push_back({TransportEvent::Kind::Frame, Bytes(record.bytes.begin(), record.bytes.end()), {}, false});
    return;
  }
  std::string error;
  auto messages = SplitFrame(record.bytes, &error);
  if (!messages) return;  // the link drops such a frame whole
  for (auto m : *messages) link.inbox.push_back({TransportEvent::Kind::Frame, Bytes(m.begin(), m.end()), {}, false});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

constexpr std::uint8_t kMatchSceneLane = 2;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto records = fuzz::room::SplitRecords({data, size});
  const bool inMatch = !records.empty() && records.front().lane == kMatchSceneLane;
  eng::World world(inMatch ? eng::WorldConfig{.contentFolder = CB_CONTENT_DIR} : eng::WorldConfig{});
  world.MakeCurrent();
  room_test::RegisterBox(world);
  if (inMatch) {
    records.erase(records.begin());
    RegisterGameScenes(CB_CONTENT_DIR);
    Launcher::modeGame = ModeType::IO;
    world.LoadScene("GamePlayIO");
    world.Step(0.02f);
  }
  auto link = std::make_shared<Link>();
  RoomClient& client = world.service<RoomClient>();
  SetUpRoomService(client);
  client.settings().transport = [link] { return std::make_unique<ScriptedTransport>(link); };
  client.settings().appIdRealtime = "fuzz";
  world.CreateObject("joiner")->AddComponent<Joiner>();
  client.ConnectUsingSettings();
  world.CreateObject("recorder")->AddComponent<room_test::Recorder>();
  for (const auto& record : records) {
    if (record.lane != 1) {
      Queue(*link, record);
    } else if (client.IsConnected()) {
      link->inbox.push_back({TransportEvent::Kind::Closed, {}, "closed by the fuzzer", true});
    } else {
      client.Reconnect();
    }
    link->nowMs += ((record.lane >> 2) & 0x1f) * 10;
    world.Step(0.05f);
  }
  return 0;
}
