#pragma once
// One client's arena in small for the shipped projectile templates: the pool
// with the templates a test names, the match manager with the shooters'
// records (all four skills alike), and recording cars.
#include <string>
#include <vector>

#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/pool/object_pooler.hpp"
#include "net/netwowk_data.hpp"
#include "tests/combat/shot_world.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace shottest {

struct ChargeWorld : ShotWorld {
  // The shipped templates `names` in the pool (the template's name is its
  // tag); copies grow unless `grows` is false, when one of each is made.
  explicit ChargeWorld(const std::vector<std::string>& names, bool grows = true) : ShotWorld(20, true, false) {
    cbtest::RegisterShippedScenes();
    for (const std::string& tag : names) pool->itemsToPool.push_back({0, eng::Template{tag}, tag, grows});
    Steps(1);
  }

  // The match record of `user` for car `car`: every skill with `skill`'s numbers (x1000 as sent).
  void Record(const std::string& user, int car, GenericCarSkills skill) {
    GenericCarInfor record;
    record.car_id = car;
    record.skills = std::vector<GenericCarSkills>(4, skill);
    record.profile = std::make_shared<GenericCar>();
    record.profile->hp = 2500;
    GenericUserInfor entry;
    entry.userID = user;
    entry.listCar = {record};
    gm->listGenericUsers.push_back(entry);
  }

  // A projectile of template `name` from `user`'s pool, placed at `at`
  // facing +z, fired by `owner`; activated unless `activate` is false.
  Bullet* Place(const std::string& name, const std::string& user, eng::GameObject* owner, eng::Vector3 at,
                bool activate = true, int car = 4) {
    eng::GameObject* shot = pool->GetBullet(user + "_" + std::to_string(car), name);
    if (!shot) return nullptr;
    shot->transform().SetPositionAndRotation(at, eng::Quaternion::identity());
    auto* b = shot->GetComponent<Bullet>();
    b->owner = owner;
    b->userID = user;
    b->typeTurret = Bullet::Rote;
    if (activate) shot->SetActive(true);
    return b;
  }

  // The shared pool's active copies of `tag`.
  int Active(const std::string& tag) {
    int n = 0;
    for (const auto& ref : pool->pooledObjects)
      if (const eng::GameObject* o = ref.get(); o && o->tag() == tag && o->activeSelf()) ++n;
    return n;
  }
  // The shared pool's copies of `tag`, made so far.
  eng::GameObject* First(const std::string& tag) {
    for (const auto& ref : pool->pooledObjects)
      if (eng::GameObject* o = ref.get(); o && o->tag() == tag) return o;
    return nullptr;
  }
};

}  // namespace shottest
