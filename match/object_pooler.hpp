#pragma once
// The match scene's pool of reusable objects, keyed by the tag of each
// item's template. Objects are created on demand, handed out inactive, and
// are free again once they are switched off. Projectiles have a pool per
// shooter: a holder object named after the shooter's key, made from the
// holder template, with its own list of projectiles.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

struct ObjectPoolItem {
  int amountToPool = 0;  // read by nobody: nothing is made in advance
  eng::Template objectToPool;
  std::string tag;  // the tag of the template's root: the pool key
  bool shouldExpand = true;
};

class ObjectPooler : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ObjectPooler>> sharedInstance;

  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<eng::Ref<eng::GameObject>> pooledObjects;
  eng::Template holderTemplate;  // one shooter's projectile holder; a bare object when unset
  bool isReady = false;

  void Awake() override { sharedInstance = this; }
  void Start() override {
    listAllObjects_.clear();
    for (const auto& item : itemsToPool) listAllObjects_[item.tag] = item;  // a later tag wins
    isReady = true;
  }

  // A free object of that tag moved under `parent` (the pool when none), or a
  // new inactive copy when the item may grow; nullptr otherwise, before
  // start-up and when the template is missing.
  eng::GameObject* GetPooledObject(std::string_view tag, eng::Transform* parent) {
    if (!isReady) return nullptr;
    eng::Transform* home = parent ? parent : &transform();
    for (const auto& ref : pooledObjects) {
      eng::GameObject* object = ref.get();
      if (object && !object->destroyPending() && object->CompareTag(tag) && !object->activeInHierarchy()) {
        object->transform().SetParent(home, false);
        return object;
      }
    }
    auto it = listAllObjects_.find(std::string(tag));
    if (it == listAllObjects_.end() || !it->second.shouldExpand) return nullptr;
    eng::GameObject* made = world().Build([&]() -> eng::GameObject* {
      eng::GameObject* copy = world().Instantiate(it->second.objectToPool, home);
      if (copy) {
        copy->SetTag(it->second.tag);
        copy->SetActive(false);
      }
      return copy;
    });
    if (!made) return nullptr;
    pooledObjects.emplace_back(made);
    return made;
  }

  // A free projectile of that tag from the shooter's own pool (`name`: for a
  // player car its user id, "_" and its car id), made when none is free. The
  // shooter's holder is made on first use. nullptr when the tag has no
  // template or before start-up. The object comes back inactive.
  eng::GameObject* GetBullet(const std::string& name, std::string_view tag) {
    if (!isReady) return nullptr;
    auto item = listAllObjects_.find(std::string(tag));
    Holder* holder = HolderOf(name);
    if (holder) {
      for (const auto& ref : holder->bullets) {
        eng::GameObject* object = ref.get();
        if (object && !object->destroyPending() && object->CompareTag(tag) && !object->activeInHierarchy())
          return object;
      }
    }
    if (item == listAllObjects_.end() || !item->second.objectToPool) return nullptr;
    if (!holder) holder = MakeHolder(name);
    if (!holder) return nullptr;
    eng::Transform* home = &holder->object->transform();
    eng::GameObject* made = world().Build([&]() -> eng::GameObject* {
      eng::GameObject* copy = world().Instantiate(item->second.objectToPool, home);
      if (copy) {
        copy->SetTag(item->second.tag);
        copy->SetActive(false);
      }
      return copy;
    });
    if (!made) return nullptr;
    holder->bullets.emplace_back(made);
    return made;
  }

  // The holder object of a shooter's projectiles; nullptr when there is none yet.
  eng::GameObject* BulletHolder(const std::string& name) {
    Holder* holder = HolderOf(name);
    return holder ? holder->object.get() : nullptr;
  }

 private:
  struct Holder {
    std::string name;
    eng::Ref<eng::GameObject> object;
    std::vector<eng::Ref<eng::GameObject>> bullets;
  };

  Holder* HolderOf(const std::string& name) {
    for (Holder& h : holders_)
      if (h.name == name && h.object) return &h;
    return nullptr;
  }

  Holder* MakeHolder(const std::string& name) {
    eng::GameObject* made = world().Build([&]() -> eng::GameObject* {
      eng::GameObject* object =
          holderTemplate ? world().Instantiate(holderTemplate, &transform()) : world().CreateObject(name, &transform());
      if (object) object->SetName(name);
      return object;
    });
    if (!made) return nullptr;
    std::erase_if(holders_, [&](const Holder& h) { return h.name == name; });
    holders_.push_back(Holder{name, made, {}});
    return &holders_.back();
  }

  std::unordered_map<std::string, ObjectPoolItem> listAllObjects_;
  std::vector<Holder> holders_;
};
