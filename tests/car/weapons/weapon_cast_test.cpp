// The cast entry across three clients: the owner sends "Rpc_AttackSkill"
// with the status test's result, the call runs on the owner before
// AttackSkill returns and on both other clients with the same payload, and
// a call that does not come from the car's owner is ignored everywhere.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "car/profile_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace weapon_cast_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using Cast = std::tuple<int, bool, bool>;  // skill index, tap, may spawn

// A car type that keeps every cast it is asked to play out.
class CastLog : public PlayerShooterManager {
 public:
  std::vector<Cast> casts;
  void PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) override {
    casts.emplace_back(index, isClick, canSpanwBullet);
  }
};

constexpr const char* kCar = "WeaponCastCar";

void RegisterCar(eng::World& world) {
  world.registry().AddTemplate(kCar, [](eng::World& w) {
    eng::GameObject* car = w.CreateObject(kCar);
    car->AddComponent<plat::room::NetworkView>();
    car->AddComponent<ProfilePlayer>()->timeout = 0;
    car->AddComponent<PlayerAttackedManager>();
    car->AddComponent<CastLog>();
    return car;
  });
}

// The car on a client; its owner names it after the player, so it is found by its parts.
eng::GameObject* CarIn(eng::World& w) {
  auto* weapons = w.FindObjectOfType<CastLog>();
  return weapons ? &weapons->gameObject() : nullptr;
}

std::vector<Cast> CastsOn(RoomClients& room, int client) {
  return room.Get<std::vector<Cast>>(client, [](eng::World& w, RoomClient&) {
    eng::GameObject* car = CarIn(w);
    return car ? car->GetComponent<CastLog>()->casts : std::vector<Cast>{};
  });
}

TEST(CastEntry, TheOwnersCastsRunAtOnceThereAndReachEveryClientWithTheirStatus) {
  RegisterCarCombatView();
  RoomClients room(3, {.setup = [](int, eng::World& w, RoomClient&) { RegisterCar(w); }});
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("arena"));
  room.On(0, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
  ASSERT_TRUE(room.StepUntil(
      [&] {
        for (int i = 0; i < 3; ++i)
          if (!room.Get<bool>(i, [](eng::World& w, RoomClient&) {
                eng::GameObject* car = CarIn(w);
                return car && car->GetComponent<ProfilePlayer>()->isCarInfoplayer;
              }))
            return false;
        return true;
      },
      40));

  struct Step {
    const char* what;
    bool stun, silent;
    int skill;
    bool isClick;
    Cast sent;
  };
  const std::vector<Step> steps = {
      {"a tap is sent as spawnable even while stunned", true, false, 1, true, {1, true, true}},
      {"an aimed release of skill 2 while silenced", false, true, 2, false, {2, false, false}},
      {"skill 0 is never blocked by the status", true, true, 0, false, {0, false, true}},
      {"an aimed release while stunned", true, false, 3, false, {3, false, false}},
      {"an aimed release with a free car", false, false, 2, false, {2, false, true}},
  };
  std::vector<Cast> expected;
  for (const Step& s : steps) {
    expected.push_back(s.sent);
    const std::vector<Cast> atOnce = room.Get<std::vector<Cast>>(0, [&s](eng::World& w, RoomClient&) {
      eng::GameObject* car = CarIn(w);
      auto* status = car->GetComponent<PlayerAttackedManager>();
      status->isStun = s.stun;
      status->isSlient = s.silent;
      auto* weapons = car->GetComponent<CastLog>();
      weapons->AttackSkill(static_cast<std::int16_t>(s.skill), s.isClick);
      return weapons->casts;
    });
    EXPECT_EQ(atOnce, expected) << s.what << ": played on the owner before AttackSkill returns";
  }
  room.Step(5);
  for (int client : {1, 2}) EXPECT_EQ(CastsOn(room, client), expected) << "client " << client;

  // A copy cannot cast for the car: its own call and a forged one are both ignored.
  room.On(1, [](eng::World& w, RoomClient&) {
    auto* weapons = CarIn(w)->GetComponent<CastLog>();
    weapons->AttackSkill(0, true);
    CarIn(w)->GetComponent<plat::room::NetworkView>()->RPC("Rpc_AttackSkill", plat::room::RpcTarget::All,
                                                           std::int16_t{0}, true, true);
  });
  room.Step(5);
  for (int client : {0, 1, 2}) EXPECT_EQ(CastsOn(room, client), expected) << "client " << client;
}

}  // namespace

}  // namespace weapon_cast_test
