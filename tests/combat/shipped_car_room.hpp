#pragma once
// Two clients in one room, each driving a player car spawned from the shipped
// template "Car_Fire" (1500 hit points, speed 550), with a pool of the
// shipped templates a test names. The cars' match records are taken as
// arrived at once; the test reads and changes either car on either client.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "car/profile_player.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/sync/room_custom_types.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace combattest {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

inline constexpr const char* kShippedCar = "Car_Fire";
inline constexpr int kShippedCarHP = 1500;

class ShippedCarRoom {
 public:
  explicit ShippedCarRoom(std::vector<std::string> pooled = {})
      : room(2, {.setup = [pooled](int index, eng::World& w, RoomClient& c) {
               NetwowkData::uid = "user" + std::to_string(index);
               RegisterRoomCustomTypes(c.types());
               cbtest::RegisterShippedScenes();
               auto* pool = w.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
               for (const std::string& tag : pooled) pool->itemsToPool.push_back({0, eng::Template{tag}, tag, true});
             }}) {
    RegisterCarCombatView();
  }

  RoomClients room;

  // Both cars in the room, bound to their records, at full health on both clients.
  ::testing::AssertionResult Ready() {
    if (!room.ConnectAll() || !room.JoinAll("arena")) return ::testing::AssertionFailure() << "no room";
    for (int i : {0, 1})
      room.On(i, [i](eng::World&, RoomClient& c) {
        c.Instantiate(kShippedCar, {static_cast<float>(i) * 40, 0, 0}, eng::Quaternion::identity());
      });
    const bool ready = room.StepUntil(
        [&] {
          for (int client : {0, 1}) {
            MarkRecordsArrived(client);
            for (int owner : {0, 1})
              if (OnCar<int>(client, owner, [](PlayerAttackedManager& m) { return m.currentHealth; }) != kShippedCarHP)
                return false;
          }
          return true;
        },
        200);
    return ready ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "the cars never fill their health";
  }

  // On client `client`, the car owned by client `owner`.
  static PlayerAttackedManager* Car(eng::World& w, int owner) {
    for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>())
      if (m->GetComponent<plat::room::NetworkView>()->ownerActor() == owner + 1) return m;
    return nullptr;
  }
  template <class T>
  T OnCar(int client, int owner, const std::function<T(PlayerAttackedManager&)>& fn) {
    return room.Get<T>(client, [&](eng::World& w, RoomClient&) {
      PlayerAttackedManager* m = Car(w, owner);
      return m ? fn(*m) : T{};
    });
  }
  void Steps(int frames) { room.Step(frames); }
  int Frames(float seconds) const { return static_cast<int>(seconds / room.frameSeconds() + 0.5f); }

 private:
  // The match records of every car this client has are in.
  void MarkRecordsArrived(int client) {
    room.On(client, [](eng::World& w, RoomClient&) {
      for (int owner : {0, 1})
        if (PlayerAttackedManager* m = Car(w, owner)) {
          auto* profile = m->GetComponent<ProfilePlayer>();
          profile->userID = "user" + std::to_string(owner);
          profile->isReady = profile->isCarInfoplayer = true;
        }
    });
  }
};

}  // namespace combattest
