// The per-frame cost of driving cars kept in step across clients. N client
// worlds (6, and 1 as the baseline) share one in-process room server with a
// manual clock; each client instantiates its own car from a shipped
// weapon-car template, makes its profile ready and holds the throttle down,
// so every client holds N cars: its own, driven, and the copies of the
// others' cars, which follow the state records sent at the room's
// serialization rate.
//
// Set-up warms the room until every client sees all N cars synchronized (each
// copy has taken a transform record and learnt its owner's profile); a room
// that does not get there fails the run rather than measure an empty room.
//
// One iteration is one lock-step round: every client runs one frame (client
// 0 first, each on its own thread), then the server clock moves one frame.
// Reported: time per round; us_per_client_frame, the round's wall time over
// the clients; state_records_per_round, the records the copies took in per
// round (N * (N - 1) at one record per car per frame).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "app/scenes/game_scenes.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/sync_attribute_player.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/room_custom_types.hpp"
#include "match/sync_transform.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

// Client i drives the car of row i.
struct ShippedCar {
  const char* templateName;
  int carID;
};
constexpr std::array<ShippedCar, 6> kCars{{{"Car_Fire", 1},
                                           {"Car_Rinho", 2},
                                           {"Car_Lighting", 3},
                                           {"Car_Panther", 4},
                                           {"Car_Health", 5},
                                           {"Car_Poisson", 6}}};
constexpr const char* kBenchPrefix = "CarFrame_";
constexpr int kWarmUpRounds = 200;

// Counts the state records a car's copy takes in; on the owner it writes nothing.
struct StateRecordCounter : eng::Component, plat::room::SerializeObserver {
  std::int64_t received = 0;
  void Awake() override { gameObject().GetOrAddComponent<plat::room::NetworkView>()->Observe(this); }
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) override {
    if (!stream.IsWriting()) ++received;
  }
};

// The shipped template as a match spawns it (with its body and engine sound),
// plus the record counter, in one client's world.
bool RegisterBenchCars(eng::World& world) {
  bool ok = RegisterGameScenes(CB_CONTENT_DIR).empty();
  for (const ShippedCar& car : kCars) {
    auto shipped = world.registry().Template(car.templateName);
    if (!shipped) {
      ok = false;
      continue;
    }
    world.registry().AddTemplate(kBenchPrefix + std::string(car.templateName), [shipped](eng::World& w) {
      eng::GameObject* root = (*shipped)(w);
      root->AddComponent<StateRecordCounter>();
      return root;
    });
  }
  return ok;
}

// Client i's own car: profile ready with entry 0's speed, throttle held down.
void SpawnAndDrive(int i, eng::World& w, RoomClient& c) {
  *NetwowkData::uid = "driver-" + std::to_string(i);
  const ShippedCar& car = kCars[static_cast<std::size_t>(i)];
  eng::GameObject* object = c.Instantiate(kBenchPrefix + std::string(car.templateName),
                                          {static_cast<float>(i) * 8, 0, 0}, eng::Quaternion::identity());
  if (!object) return;
  auto* profile = object->GetComponent<ProfilePlayer>();
  profile->carID = car.carID;
  profile->star = 1;
  profile->isReady = !profile->listLevels.empty() && profile->listLevels.front().speed > 0;
  eng::Input::Of(w).SetAxisOverride("Vertical", 1);
}

// Every car is there, the own car moves and every copy has its owner's pose
// and profile.
bool AllSynchronized(RoomClients& room, int cars) {
  for (int i = 0; i < room.size(); ++i) {
    const bool synced = room.Get<bool>(i, [cars](eng::World& w, RoomClient&) {
      const auto drivers = w.FindObjectsOfType<PlayerController>();
      if (static_cast<int>(drivers.size()) != cars) return false;
      for (PlayerController* driver : drivers) {
        if (driver->IsOwner()) {
          const auto* body = driver->GetComponent<eng::Rigidbody>();
          if (driver->speed <= 0 || !body || body->velocity().magnitude() <= 0) return false;
          continue;
        }
        const auto* sync = driver->GetComponent<SyncTransform>();
        const auto* attributes = driver->GetComponent<SyncAttributePlayer>();
        if (!sync || sync->m_firstTake || !attributes || !attributes->onceReceiveProfile) return false;
      }
      return true;
    });
    if (!synced) return false;
  }
  return true;
}

std::int64_t RecordsReceived(RoomClients& room) {
  std::int64_t total = 0;
  for (int i = 0; i < room.size(); ++i)
    total += room.Get<std::int64_t>(i, [](eng::World& w, RoomClient&) {
      std::int64_t n = 0;
      for (const auto* counter : w.FindObjectsOfType<StateRecordCounter>()) n += counter->received;
      return n;
    });
  return total;
}

void BM_CarFrame(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  bool registered = true;
  RoomClientsOptions options;
  options.setup = [&registered](int, eng::World& w, RoomClient& c) {
    registered = RegisterBenchCars(w) && registered;
    eng::Log::SetEnabled(false);  // the copies' refused profile sends would flood the output
    SetUpRoomService(c);
  };
  RoomClients room(clients, options);
  if (!registered) {
    state.SkipWithError("the shipped car templates did not register");
    return;
  }
  if (!room.ConnectAll() || !room.JoinAll("car-frame")) {
    state.SkipWithError("the clients did not get into one room");
    return;
  }
  for (int i = 0; i < clients; ++i) room.On(i, [i](eng::World& w, RoomClient& c) { SpawnAndDrive(i, w, c); });
  if (!room.StepUntil([&] { return AllSynchronized(room, clients); }, kWarmUpRounds)) {
    state.SkipWithError("not every client saw every car synchronized");
    return;
  }

  const std::int64_t recordsBefore = RecordsReceived(room);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) room.Step();
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  const std::int64_t records = RecordsReceived(room) - recordsBefore;
  if (!AllSynchronized(room, clients)) state.SkipWithError("the cars fell out of step while measured");

  const auto rounds = static_cast<double>(state.iterations());
  state.counters["clients"] = clients;
  state.counters["us_per_client_frame"] = elapsed.count() / (rounds * clients);
  state.counters["state_records_per_round"] = static_cast<double>(records) / rounds;
}
BENCHMARK(BM_CarFrame)->ArgName("clients")->Arg(1)->Arg(6)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
