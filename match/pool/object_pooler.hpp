#pragma once
// The match scene's pool of reusable objects, keyed by the tag of each
// item's template. Objects are created on demand, handed out inactive, and
// are free again once they are switched off. Projectiles have a pool per
// shooter: a holder object named after the shooter's key, made from the
// holder template, with its own list of projectiles.
//
// An object is handed out only when it is switched off itself: an effect
// still switched on under a car that is switched off is in use (it plays on
// when the car is back), so it is not taken from under the car.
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
  void Start() override;

  // A free object of that tag moved under `parent` (the pool when none), or a
  // new inactive copy when the item may grow; nullptr otherwise, before
  // start-up and when the template is missing.
  eng::GameObject* GetPooledObject(std::string_view tag, eng::Transform* parent);

  // A free projectile of that tag from the shooter's own pool (`name`: for a
  // player car its user id, "_" and its car id; for a bot its name, "_" and
  // its car id), made when none is free. The shooter's holder is made on
  // first use, also for a tag with no template. nullptr when the tag has no
  // template or before start-up. The object comes back inactive.
  eng::GameObject* GetBullet(const std::string& name, std::string_view tag);

  // The flying crane hook fired by the car whose object is named `nameParent`.
  eng::GameObject* GeCraneBullet(std::string_view nameParent) const;

  // The holder object of a shooter's projectiles; nullptr when there is none yet.
  eng::GameObject* BulletHolder(const std::string& name);

 private:
  struct Holder {
    std::string name;
    eng::Ref<eng::GameObject> object;
    std::vector<eng::Ref<eng::GameObject>> bullets;
  };

  Holder* HolderOf(const std::string& name);
  Holder* MakeHolder(const std::string& name);
  // A new inactive copy of the item under `home`.
  eng::GameObject* MakeCopy(const ObjectPoolItem& item, eng::Transform* home);
  static bool IsFree(const eng::GameObject* object, std::string_view tag);

  std::unordered_map<std::string, ObjectPoolItem> listAllObjects_;
  std::vector<Holder> holders_;
};
