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
// Every client steps the client's own frame (1/60 s). Reported: time per
// round; us_per_client_frame, the round's wall time over the clients;
// cpu_us_per_client_frame, the process's CPU over the same; state_records_per_round, the records the copies took in per
// round (N * (N - 1) at one record per car per frame).
//
// BM_CarFrameFiring: the same clients with the cars held still in pairs, each
// pair facing each other, every car casting its basic attack at its cooldown;
// the projectiles come from the match scene's pool (its shipped piece), fly,
// hit the other car of the pair through its hit entry on the victim's owner
// and go back to the pool. Each car refills its health when half is gone, so
// nothing dies. Also reported: shots_per_round, hits_per_round (damage taken
// over the damage of one shot) and projectiles_in_flight at the end.
//
// BM_CarFrameCasting: six clients with the six weapon cars (Acher, Crane,
// Fire, Health, Ice, Lightning) held still in facing pairs, every car tapping
// each of its four skills at that skill's cooldown: the shaped projectiles,
// the hook, the beam, the ice ball and the buffs all run on every client.
// Reported as for the firing cars, shots counting every tap.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "app/scenes/game_scenes.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/sync_attribute_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/description.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/sync/room_custom_types.hpp"
#include "match/sync/sync_transform.hpp"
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
// The weapon cars, client i the car of row i, in facing pairs.
constexpr std::array<ShippedCar, 6> kWeaponCars{
    {{"Car_Archer", 11}, {"Car_Crane", 12}, {"Car_Fire", 1}, {"Car_Health", 5}, {"Car_Ice", 9}, {"Car_Lighting", 3}}};
constexpr const char* kBenchPrefix = "CarFrame_";
// The client's own frame; the warm-up allows 10 s of it.
constexpr float kFrameSeconds = eng::kClientFrameSeconds;
constexpr int kWarmUpRounds = static_cast<int>(10 / kFrameSeconds);

// This process's CPU (every client thread), in microseconds.
double CpuMicros() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return 1e6 * static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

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
  std::vector<ShippedCar> all(kCars.begin(), kCars.end());
  all.insert(all.end(), kWeaponCars.begin(), kWeaponCars.end());
  for (const ShippedCar& car : all) {
    if (world.registry().Template(kBenchPrefix + std::string(car.templateName))) continue;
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
  options.frameSeconds = kFrameSeconds;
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
  const double cpuStart = CpuMicros();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) room.Step();
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  const std::int64_t records = RecordsReceived(room) - recordsBefore;
  if (!AllSynchronized(room, clients)) state.SkipWithError("the cars fell out of step while measured");

  const auto rounds = static_cast<double>(state.iterations());
  state.counters["clients"] = clients;
  state.counters["us_per_client_frame"] = elapsed.count() / (rounds * clients);
  state.counters["cpu_us_per_client_frame"] = (CpuMicros() - cpuStart) / (rounds * clients);
  state.counters["state_records_per_round"] = static_cast<double>(records) / rounds;
}
BENCHMARK(BM_CarFrame)->ArgName("clients")->Arg(1)->Arg(6)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---- cars firing at each other ----------------------------------------------------

constexpr const char* kPoolTemplate = "CarFrame_MatchPool";
constexpr int kShotDamage = 100, kBenchHitPoints = 30000;
constexpr float kShotRange = 8, kPairGap = 8, kPairSpacing = 40, kDefaultCooldown = 1;

// The match scene's pool piece as one template of client i's world.
bool RegisterPoolTemplate(int i) {
  return [i] {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cb_car_frame_pool_" + std::to_string(::getpid()) + "_" + std::to_string(i));
    std::filesystem::create_directories(folder);
    const auto piece = std::filesystem::path(CB_CONTENT_DIR) / "scenes" / "match" / "sound_manager.json";
    std::ofstream(folder / "pool.json") << R"({"template": ")" << kPoolTemplate << R"(", "object": {"name": ")"
                                        << kPoolTemplate << R"(", "children": [{"include": ")" << piece.string()
                                        << R"("}]}})";
    const bool ok = eng::scene::RegisterDescriptions(folder).empty();
    std::filesystem::remove_all(folder);
    return ok;
  }();
}

// Casts the own car's basic attack at its cooldown; counts the shots and the
// damage its car takes, and refills the car before it could die.
// With `allSkills`, taps each of the four skills at its own cooldown instead.
struct Gunner : eng::Component {
  float cooldown = kDefaultCooldown, wait = 0;
  bool allSkills = false;
  std::array<float, 4> skillWait{};
  std::int64_t shots = 0, damageTaken = 0;
  int lastHealth = 0;
  void Update() override {
    auto* combat = GetComponent<PlayerAttackedManager>();
    if (!combat || combat->maxHealth <= 0) return;
    if (lastHealth > combat->currentHealth) damageTaken += lastHealth - combat->currentHealth;
    if (combat->currentHealth < combat->maxHealth / 2) combat->UpFullHealth();
    lastHealth = combat->currentHealth;
    auto* weapons = GetComponent<PlayerShooterManager>();
    if (!weapons) return;
    const float dt = world().clock().deltaTime;
    if (allSkills) {
      CastEverySkill(*weapons, dt);
      return;
    }
    wait -= dt;
    if (wait > 0) return;
    wait = cooldown;
    weapons->AttackSkill(0, false);
    ++shots;
  }
  void CastEverySkill(PlayerShooterManager& weapons, float dt) {
    for (std::size_t skill = 0; skill < skillWait.size(); ++skill) {
      skillWait[skill] -= dt;
      if (skillWait[skill] > 0) continue;
      const float own = skill < weapons.lstcooldown.size() ? weapons.lstcooldown[skill] : 0;
      skillWait[skill] = own > 0 ? own : kDefaultCooldown;
      weapons.AttackSk(static_cast<int>(skill), true);
      ++shots;
    }
  }
};

// The catalogue's numbers for the bench cars: `skills` plain skills each.
template <std::size_t N>
void FillCatalogue(const std::array<ShippedCar, N>& shippedCars, std::size_t skills) {
  auto& cars = MenuData::_menuData->listGenericCarsDetails;
  cars.clear();
  for (const ShippedCar& shipped : shippedCars) {
    RovarkGenericInfor::GenericCarSkillsDetail skill;
    skill.dame = kShotDamage;
    skill.range = kShotRange;
    RovarkGenericInfor::GenericCarInforDetail car;
    car.car_id = shipped.carID;
    car.skills = std::vector<RovarkGenericInfor::GenericCarSkillsDetail>(skills, skill);
    car.profile = std::make_shared<RovarkGenericInfor::GenericCarProfile>();
    car.profile->hp = kBenchHitPoints;
    cars.push_back(std::move(car));
  }
}

// Client i's car, still, in pair i / 2 facing its partner (the second of a
// pair a little higher, so shots at roof height meet its body).
template <std::size_t N>
void SpawnAndFire(int i, eng::World& w, RoomClient& c, const std::array<ShippedCar, N>& cars, bool allSkills) {
  *NetwowkData::uid = "gunner-" + std::to_string(i);
  FillCatalogue(cars, allSkills ? 4 : 1);
  w.Instantiate(eng::Template{kPoolTemplate});
  const ShippedCar& car = cars[static_cast<std::size_t>(i)];
  const bool second = i % 2 == 1;
  const eng::Vector3 at{static_cast<float>(i / 2) * kPairSpacing, second ? 0.2f : 0.f, second ? kPairGap : 0.f};
  eng::GameObject* object = c.Instantiate(kBenchPrefix + std::string(car.templateName), at,
                                          eng::Quaternion::Euler(0, second ? 180.f : 0.f, 0));
  if (!object) return;
  auto* profile = object->GetComponent<ProfilePlayer>();
  profile->carID = car.carID;
  profile->star = 1;
  for (auto& level : profile->listLevels) level.HP = kBenchHitPoints;
  profile->isReady = true;
  profile->isCarInfoplayer = true;
  if (auto* driver = object->GetComponent<PlayerController>()) driver->isStop = true;
  auto* gunner = object->AddComponent<Gunner>();
  gunner->allSkills = allSkills;
  if (const auto* weapons = object->GetComponent<PlayerShooterManager>();
      weapons && !weapons->lstcooldown.empty() && weapons->lstcooldown[0] > 0)
    gunner->cooldown = weapons->lstcooldown[0];
  gunner->wait = 0.05f * static_cast<float>(i);  // the clients do not all fire in one frame
}

struct Fire {
  std::int64_t shots = 0, damageTaken = 0, flying = 0;
};
Fire FireCounts(RoomClients& room) {
  Fire total;
  for (int i = 0; i < room.size(); ++i) {
    const Fire f = room.Get<Fire>(i, [](eng::World& w, RoomClient&) {
      Fire own;
      for (const auto* gunner : w.FindObjectsOfType<Gunner>()) {
        own.shots += gunner->shots;
        own.damageTaken += gunner->damageTaken;
      }
      for (const auto* bullet : w.FindObjectsOfType<Bullet>()) own.flying += bullet->gameObject().activeSelf() ? 1 : 0;
      return own;
    });
    total.shots += f.shots;
    total.damageTaken += f.damageTaken;
    total.flying += f.flying;
  }
  return total;
}

template <std::size_t N>
void RunFiring(benchmark::State& state, int clients, const std::array<ShippedCar, N>& cars, bool allSkills,
               const char* roomName) {
  RegisterCarCombatView();
  bool registered = true;
  RoomClientsOptions options;
  options.frameSeconds = kFrameSeconds;
  options.setup = [&registered](int i, eng::World& w, RoomClient& c) {
    registered = RegisterBenchCars(w) && RegisterPoolTemplate(i) && registered;
    eng::Log::SetEnabled(std::getenv("CB_BENCH_LOG") != nullptr);
    SetUpRoomService(c);
  };
  RoomClients room(clients, options);
  if (!registered) {
    state.SkipWithError("the shipped car or pool templates did not register");
    return;
  }
  if (!room.ConnectAll() || !room.JoinAll(roomName)) {
    state.SkipWithError("the clients did not get into one room");
    return;
  }
  for (int i = 0; i < clients; ++i)
    room.On(i, [&, i](eng::World& w, RoomClient& c) { SpawnAndFire(i, w, c, cars, allSkills); });
  // Warm until shots have hit on every pair.
  if (!room.StepUntil([&] { return FireCounts(room).damageTaken >= kShotDamage * clients; }, kWarmUpRounds * 4)) {
    const Fire seen = FireCounts(room);
    state.SkipWithError(("the cars' shots never hit each other (" + std::to_string(seen.shots) + " shots, " +
                         std::to_string(seen.flying) + " flying, " + std::to_string(seen.damageTaken) + " damage)")
                            .c_str());
    return;
  }

  const Fire before = FireCounts(room);
  const double cpuStart = CpuMicros();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) room.Step();
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  const Fire after = FireCounts(room);

  const auto rounds = static_cast<double>(state.iterations());
  state.counters["clients"] = clients;
  state.counters["us_per_client_frame"] = elapsed.count() / (rounds * clients);
  state.counters["cpu_us_per_client_frame"] = (CpuMicros() - cpuStart) / (rounds * clients);
  state.counters["shots_per_round"] = static_cast<double>(after.shots - before.shots) / rounds;
  state.counters["hits_per_round"] = static_cast<double>(after.damageTaken - before.damageTaken) / kShotDamage / rounds;
  state.counters["projectiles_in_flight"] = static_cast<double>(after.flying);
}
void BM_CarFrameFiring(benchmark::State& state) {
  RunFiring(state, static_cast<int>(state.range(0)), kCars, false, "car-frame-fire");
}
BENCHMARK(BM_CarFrameFiring)->ArgName("clients")->Arg(2)->Arg(6)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_CarFrameCasting(benchmark::State& state) {
  RunFiring(state, static_cast<int>(kWeaponCars.size()), kWeaponCars, true, "car-frame-cast");
}
BENCHMARK(BM_CarFrameCasting)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
