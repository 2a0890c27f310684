#pragma once
// Bots of the shipped templates in a room of two clients: the master (client
// 0) spawns them through the match manager, both clients build the match
// scene with the projectile pool, and the master has one target car in its
// player registry. The other client's copy gets the same profile the
// master's has. The bots' own choosing is held (a long freeze), so a test
// drives their attacks itself and steps the shared clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bots/cars/bot_car_frame.hpp"
#include "combat/attacked_manager.hpp"
#include "combat/bullet_name.hpp"
#include "match/manager/restore_player.hpp"
#include "match/pool/object_pooler.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace bctest {

using gmtest::Room;
using plat::room::RoomClient;

constexpr int kMaster = 0, kOther = 1;
constexpr float kFrame = 0.02f;

inline std::vector<std::string_view> PoolTags() {
  using B = BulletName;
  return {B::Bullet_Fire1,      B::Bullet_Fire4,      B::Bullet_Rhinor4,  B::Bullet_Sword4,  B::Bullet_Panther1,
          B::Bullet_Panther2,   B::Bullet_Panther3,   B::Bullet_Panther4, B::Bullet_Crane1,  B::Bullet_Crane4,
          B::Bullet_Rocket1,    B::Bullet_Rocket2,    B::Bullet_Rocket3,  B::Bullet_Rocket4, B::Bullet_Lightning1,
          B::Bullet_Lightning2, B::Bullet_Lightning4, B::Bullet_Ice1,     B::Bullet_Ice2,    B::Bullet_Ice3,
          B::Bullet_Ice4,       B::Bullet_Health1,    B::Bullet_Health4,  B::Bullet_Archer1, B::Bullet_Archer2,
          B::Bullet_Archer4,    B::Bullet_Poison1,    B::Bullet_Poison2,  B::Bullet_Poison3, B::Bullet_Poison4};
}

// The bot of car `carId` with id `id` in world w, or nullptr.
inline BotCarFrame* BotOf(eng::World& w, int id) {
  for (auto* bot : w.FindObjectsOfType<BotCarFrame>())
    if (bot->profile && bot->profile->Bot.botID == id) return bot;
  return nullptr;
}

template <class T>
T* As(eng::World& w, int id) {
  return dynamic_cast<T*>(BotOf(w, id));
}

struct BotCarRoom {
  Room room{2, kFrame};
  std::vector<int> ids;

  // Spawns one bot per car id (bot ids 1, 2, ...) and waits until every one
  // is on both clients with its reaches set.
  bool Start(const std::vector<int>& carIds) {
    if (!room.room.ConnectAll() || !room.room.JoinAll("9")) return false;
    for (int i = 0; i < 2; ++i)
      room.On(i, [i](eng::World& w, RoomClient&) {
        gmtest::SignIn(w, i);
        gmtest::BuildMatch(w, {ModeType::IO, {0}});
        auto* pool = w.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
        for (std::string_view tag : PoolTags())
          pool->itemsToPool.push_back({0, eng::Template{std::string(tag)}, std::string(tag), true});
        auto* registry = w.CreateObject("RestorePlayer")->AddComponent<RestorePlayer>();
        if (i == kMaster) {
          eng::GameObject* target = w.CreateObject("Target");
          target->transform().SetPosition({0, 0, 30});
          // A living car: the bots choose only targets with health left.
          auto* health = target->AddComponent<AttackedManager>();
          health->currentHealth = health->maxHealth = 1000;
          registry->AddPlayer(target);
        }
      });
    for (std::size_t k = 0; k < carIds.size(); ++k) ids.push_back(static_cast<int>(k) + 1);
    room.On(kMaster, [&](eng::World&, RoomClient&) {
      for (std::size_t k = 0; k < carIds.size(); ++k)
        gmtest::Manager()->GenerateBots(0, gmtest::Bot(ids[k], -1, {carIds[k]}), false);
    });
    for (int frame = 0; frame < 300; ++frame) {
      room.room.Step(1);
      if (AllThere()) break;
    }
    if (!AllThere()) return false;
    // The other client's copy takes the master's profile, and every bot's own
    // choosing is held.
    for (int id : ids) {
      BotInfor::PlayerBot record;
      const std::string name = NameOn(kMaster, id);
      room.On(kMaster, [&](eng::World& w, RoomClient&) {
        BotCarFrame* bot = BotOf(w, id);
        record = bot->profile->Bot;
        bot->timerFreeze = 1e6f;
      });
      room.On(kOther, [&](eng::World& w, RoomClient&) {
        for (auto* bot : w.FindObjectsOfType<BotCarFrame>())
          if (bot->gameObject().name() == name && !bot->profile->isReady)
            bot->profile->SetProfileBot(record.botID, rec::TextString(record.Name), record.IQ, record.teamID, 0,
                                        record.listCar ? *record.listCar : std::vector<BotInfor::BotCar>{}, {}, false);
      });
    }
    Step(0.1f);
    return true;
  }

  std::string NameOn(int client, int id) {
    return room.room.Get<std::string>(client, [&](eng::World& w, RoomClient&) {
      BotCarFrame* bot = BotOf(w, id);
      return bot ? bot->gameObject().name() : std::string();
    });
  }

  bool AllThere() {
    bool ok = true;
    room.On(kMaster, [&](eng::World& w, RoomClient&) {
      for (int id : ids) ok = ok && BotOf(w, id) && BotOf(w, id)->isRangeReady;
    });
    room.On(kOther,
            [&](eng::World& w, RoomClient&) { ok = ok && w.FindObjectsOfType<BotCarFrame>().size() >= ids.size(); });
    return ok;
  }

  void Step(float seconds) { room.room.Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  void On(int i, const std::function<void(eng::World&)>& fn) {
    room.On(i, [&](eng::World& w, RoomClient&) { fn(w); });
  }
  template <class T>
  T Get(int i, const std::function<T(eng::World&)>& fn) {
    return room.room.Get<T>(i, [&](eng::World& w, RoomClient&) { return fn(w); });
  }
  static eng::GameObject* Target(eng::World& w) { return w.Find("Target"); }
};

}  // namespace bctest
