// Records the seed inputs of the room fuzzers from a scripted room: three
// clients over the in-process server, each link wrapped so that every message
// a client sends (the server's input) and every message it receives (that
// client's input) is kept. The room runs through connecting, joining,
// properties holding the match's record types, networked boxes with state,
// remote calls of every kind, a master hand-over, a destroy and leaving.
// A second room plays in the shipped match scene: its master spawns a car and
// two bots, whose attribute records carry their profiles; what the other client
// receives becomes the room client's match seeds.
// Usage: fuzz_room_capture <tests/fuzz folder>; rewrites the seed files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/scenes/game_scenes.hpp"
#include "car/profile_player.hpp"
#include "common/car_template_names.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/launcher.hpp"
#include "match/sync/room_custom_types.hpp"
#include "platform/room/protocol.hpp"
#include "platform/room/type_registry.hpp"
#include "tests/fuzz/room_records.hpp"
#include "tests/platform/room/room_fixture.hpp"

namespace {

using namespace room_test;
constexpr int kClients = 3;

struct Recording {
  std::mutex lock;
  std::vector<std::pair<int, Bytes>> sent;  // every client's messages, with its index
  std::vector<std::vector<Bytes>> received = std::vector<std::vector<Bytes>>(kClients);
};

// One tick of the clock per record.
constexpr std::uint8_t kTick = 1 << 2;

class RecordingTransport final : public ClientTransport {
 public:
  RecordingTransport(std::unique_ptr<ClientTransport> inner, int index, Recording& recording)
      : inner_(std::move(inner)), index_(index), recording_(recording) {}
  void Send(Bytes message) override {
    {
      std::lock_guard hold(recording_.lock);
      recording_.sent.emplace_back(index_, message);
    }
    inner_->Send(std::move(message));
  }
  void Poll(std::vector<TransportEvent>& out) override {
    const std::size_t first = out.size();
    inner_->Poll(out);
    std::lock_guard hold(recording_.lock);
    for (std::size_t i = first; i < out.size(); ++i) {
      if (out[i].kind == TransportEvent::Kind::Frame) recording_.received[index_].push_back(out[i].frame);
    }
  }
  void Close() override { inner_->Close(); }
  std::int64_t NowMs() const override { return inner_->NowMs(); }

 private:
  std::unique_ptr<ClientTransport> inner_;
  int index_;
  Recording& recording_;
};

plat::room::Value Record(char code, std::any value) { return Custom{code, std::move(value)}; }

// The match's records, as the match sets them on players and bots.
Properties MatchProperties(int i) {
  HealthTypes health;
  health.SetAttributes(1000, static_cast<std::int16_t>(10 * i), 2, 1, 3);
  BotProfileTypes bot;
  bot.SetAttributes(7, 3, static_cast<std::int16_t>(i), 1);
  BotListCarTypes cars;
  cars.SetAttributes(std::make_shared<std::vector<std::int16_t>>(std::vector<std::int16_t>{1, 2, 3, 4, 5}),
                     std::make_shared<std::vector<std::int16_t>>(std::vector<std::int16_t>{1, 1, 2, 2, 3}), nullptr);
  PlayerProfileTypes car;
  car.SetAttributes(3, 2);
  BotStateTypes state;
  state.SetAttributes(2, 15);
  return {{"health", Record('H', health)},
          {"bot", Record('B', bot)},
          {"botCars", Record('L', cars)},
          {"car", Record('F', car)},
          {"stage", Record('S', state)},
          {"uid", std::string("u") + std::to_string(i)},
          {"teamID", i % 2},
          {"OnGame", true},
          {"spawn", Vector3{1, 2, 3}}};
}

// Runs of messages of one lane packed into frames, as the WebSocket link packs them.
void AppendPacked(Bytes& out, std::uint8_t lane, const std::vector<Bytes>& messages) {
  FramePacker packer;
  for (const auto& m : messages) packer.Add(m);
  for (const auto& frame : packer.Take()) fuzz::room::AppendRecord(out, lane | fuzz::room::kPackedLane, frame);
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each value of the properties alone, and all of them in one payload.
void WriteValueSeeds(const std::filesystem::path& folder, const TypeRegistry& types) {
  std::vector<Value> all;
  for (const auto& [key, value] : MatchProperties(1)) {
    Bytes one;
    ByteWriter out(one);
    EncodeValues(out, {value}, types);
    WriteFile(folder / ("value-" + key), one);
    all.push_back(value);
  }
  all.push_back(std::vector<std::int16_t>{1, -2, 3});
  all.push_back(Bytes{0, 1, 2});
  all.push_back(std::monostate{});
  all.push_back(PlayerRef{2});
  all.push_back(Quaternion::identity());
  Bytes payload;
  ByteWriter out(payload);
  EncodeValues(out, all, types);
  WriteFile(folder / "values-all", payload);
}

// The first record of a room client seed that plays in the match scene.
constexpr std::uint8_t kMatchSceneLane = 2;

// Client 0 (the master) plays the shipped match scene and spawns a car of its
// own and two bots as room objects, all with their profiles set, so that their
// attribute records go out filled; client 1 receives it all.
std::vector<Bytes> RecordMatchRoom(const std::vector<Properties>& players) {
  Recording recording;
  testkit::RoomClientsOptions options;
  options.configure = [](int, eng::WorldConfig& config) { config.contentFolder = CB_CONTENT_DIR; };
  options.setup = [&recording](int i, World&, RoomClient& c) {
    SetUpRoomService(c);
    RegisterGameScenes(CB_CONTENT_DIR);
    c.settings().transport = [inner = c.settings().transport, i, &recording] {
      return std::make_unique<RecordingTransport>(inner(), i, recording);
    };
  };
  ScriptedRoom room(2, options);
  if (!room->ConnectAll() || !room->JoinAll("match", {.maxPlayers = 4})) return {};
  for (int i = 0; i < 2; ++i) room->On(i, [&, i](World&, RoomClient& c) { c.SetCustomProperties(players[i]); });
  room->On(0, [](World& w, RoomClient&) {
    Launcher::modeGame = ModeType::IO;
    w.LoadScene("GamePlayIO");
  });
  room->Step(3);
  room->On(0, [](World&, RoomClient& c) {
    if (GameObject* car = c.Instantiate(car_templates::NameCarPlay(1), {2, 0, 2}, Quaternion::identity())) {
      if (auto* profile = car->GetComponent<ProfilePlayer>()) {
        profile->carID = 1;
        profile->star = 2;
        profile->userID = "u0";
        profile->isReady = true;
      }
    }
    // A plain bot and the fire bot, which writes records of its own.
    for (int carId : {3, 1}) {
      GameObject* bot = c.InstantiateRoomObject(car_templates::NameBot(carId), {6, 0, 6}, Quaternion::identity());
      if (auto* profile = bot ? bot->GetComponent<ProfileBotController>() : nullptr)
        profile->SetBot(BotInfor::PlayerBot(20 + carId, rec::Text("bot" + std::to_string(20 + carId)), 2, 1,
                                            std::vector<BotInfor::BotCar>{{carId, 1}, {5, 2}}, std::vector<int>{0, 0},
                                            0));
    }
  });
  room->Step(40);
  std::lock_guard hold(recording.lock);
  return recording.received[1];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <tests/fuzz folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  Recording recording;
  testkit::RoomClientsOptions options;
  options.setup = [&recording](int i, World&, RoomClient& c) {
    SetUpRoomService(c);
    c.settings().transport = [inner = c.settings().transport, i, &recording] {
      return std::make_unique<RecordingTransport>(inner(), i, recording);
    };
  };
  ScriptedRoom room(kClients, options);
  if (!room->ConnectAll() || !room->JoinAll("arena", {.maxPlayers = 4})) {
    std::fprintf(stderr, "the scripted room did not come together\n");
    return 1;
  }
  for (int i = 0; i < kClients; ++i)
    room->On(i, [i](World&, RoomClient& c) { c.SetCustomProperties(MatchProperties(i)); });
  room->On(0, [](World&, RoomClient& c) { c.SetRoomCustomProperties({{"map", 2}, {"mode", std::string("team")}}); });
  room->Step(3);
  int box = 0, roomBox = 0;
  room->On(0, [&](World&, RoomClient& c) {
    roomBox = c.InstantiateRoomObject("Box", {1, 0, 2}, Quaternion::identity())->GetComponent<NetworkView>()->viewId();
    GameObject* g = c.Instantiate("Box", {3, 0, 4}, Quaternion::identity(), {std::int32_t{5}, std::string("car")});
    g->GetComponent<Counter>()->value = 9;
    box = g->GetComponent<NetworkView>()->viewId();
  });
  room->Step(4);
  for (RpcTarget target : {RpcTarget::All, RpcTarget::Others, RpcTarget::MasterClient, RpcTarget::AllBuffered,
                           RpcTarget::AllViaServer, RpcTarget::AllBufferedViaServer}) {
    room->On(1, [&](World&, RoomClient& c) {
      if (NetworkView* v = c.FindView(box)) v->RPC("Note", target, std::string("hit"));
    });
  }
  room->Step(4);
  room->On(0, [&](World&, RoomClient& c) {
    if (const Player* p = c.FindPlayer(2)) c.SetMasterClient(*p);
  });
  room->Step(4);
  room->On(0, [&](World&, RoomClient& c) {
    if (NetworkView* v = c.FindView(box)) c.Destroy(&v->gameObject());
  });
  room->Step(2);
  room->On(2, [](World&, RoomClient& c) { c.LeaveRoom(true); });
  room->Step(3);
  room->On(1, [](World&, RoomClient& c) { c.LeaveRoom(); });
  room->Step(3);
  (void)roomBox;

  std::lock_guard hold(recording.lock);
  Bytes toServer, toServerPacked;
  for (std::size_t at = 0; at < recording.sent.size();) {
    // Consecutive messages of one client: one frame on a packing link.
    const int client = recording.sent[at].first;
    std::vector<Bytes> run;
    for (; at < recording.sent.size() && recording.sent[at].first == client; ++at) {
      fuzz::room::AppendRecord(toServer, static_cast<std::uint8_t>(client) | kTick, recording.sent[at].second);
      run.push_back(recording.sent[at].second);
    }
    AppendPacked(toServerPacked, static_cast<std::uint8_t>(client) | kTick, run);
  }
  WriteFile(root / "room_server/corpus/scripted-room", toServer);
  WriteFile(root / "room_server/corpus/scripted-room-packed", toServerPacked);
  for (int i = 0; i < kClients; ++i) {
    const std::string name = "client" + std::to_string(i);
    Bytes one, packed;
    for (const auto& m : recording.received[i]) fuzz::room::AppendRecord(one, kTick, m);
    AppendPacked(packed, kTick, recording.received[i]);
    WriteFile(root / "room_client/corpus" / name, one);
    WriteFile(root / "room_client/corpus" / (name + "-packed"), packed);
  }
  const std::vector<Bytes> match = RecordMatchRoom({MatchProperties(0), MatchProperties(1)});
  if (match.empty()) {
    std::fprintf(stderr, "the scripted match room did not come together\n");
    return 1;
  }
  Bytes one, packed;
  fuzz::room::AppendRecord(one, kMatchSceneLane, {});
  fuzz::room::AppendRecord(packed, kMatchSceneLane, {});
  for (const auto& m : match) fuzz::room::AppendRecord(one, kTick, m);
  AppendPacked(packed, kTick, match);
  WriteFile(root / "room_client/corpus/match-cars", one);
  WriteFile(root / "room_client/corpus/match-cars-packed", packed);
  TypeRegistry types;
  RegisterRoomCustomTypes(types);
  WriteValueSeeds(root / "room_types/corpus", types);
  std::printf("room seeds written under %s\n", root.c_str());
  return 0;
}
