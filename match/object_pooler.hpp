#pragma once
// The match scene's pool of reusable objects, keyed by the tag of each
// item's template. Objects are created on demand, handed out inactive, and
// are free again once they are switched off. The combat flow adds the
// per-shooter projectile pools.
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

 private:
  std::unordered_map<std::string, ObjectPoolItem> listAllObjects_;
};
