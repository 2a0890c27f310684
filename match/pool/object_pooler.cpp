/*
 * Hands out inactive copies of templates and reuses them once they are switched off. Start indexes
 * the items by tag, and until then requests return nullptr. General objects sit in one shared
 * list, while projectiles sit in a list per shooter under that shooter's holder. Both paths look
 * for a free object first and call MakeCopy only when there is none. The caller must switch the
 * object on, since until then the same request can return it again.
 */
#include "match/pool/object_pooler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/pool/destroy_pool.hpp"
#include "match/pool/pooled_shot.hpp"

namespace {
constexpr std::string_view kCraneHookTag = "Bullet_Crane_car4";
}

void ObjectPooler::Start() {
  listAllObjects_.clear();
  for (const auto& item : itemsToPool) listAllObjects_[item.tag] = item;  // a later tag wins
  isReady = true;
}

// Tests the object's own switch, not its parents', so an effect under a switched-off car still
// counts as in use.
bool ObjectPooler::IsFree(const eng::GameObject* object, std::string_view tag) {
  return object && !object->destroyPending() && object->CompareTag(tag) && !object->activeSelf();
}

eng::GameObject* ObjectPooler::MakeCopy(const ObjectPoolItem& item, eng::Transform* home) {
  return world().Build([&]() -> eng::GameObject* {
    eng::GameObject* copy = world().Instantiate(item.objectToPool, home);
    if (copy) {
      copy->SetTag(item.tag);
      // Gives the timer the pool's object, which CtrlImpactCraneSkill2 needs to return from the
      // car at the end of its time.
      if (auto* timer = copy->GetComponent<DestroyPool>()) timer->parentTrans = &gameObject();
      copy->SetActive(false);
    }
    return copy;
  });
}

eng::GameObject* ObjectPooler::GetPooledObject(std::string_view tag, eng::Transform* parent) {
  if (!isReady) return nullptr;
  eng::Transform* home = parent ? parent : &transform();
  for (const auto& ref : pooledObjects) {
    // References to destroyed objects stay in the list; IsFree rejects the null they give.
    eng::GameObject* object = ref.get();
    if (IsFree(object, tag)) {
      object->transform().SetParent(home, false);
      return object;
    }
  }
  auto it = listAllObjects_.find(std::string(tag));
  if (it == listAllObjects_.end() || !it->second.shouldExpand) return nullptr;
  eng::GameObject* made = MakeCopy(it->second, home);
  if (!made) return nullptr;
  pooledObjects.emplace_back(made);
  return made;
}

// Unlike GetPooledObject, it ignores shouldExpand and leaves a reused object's parent alone, since
// the shooter's projectiles are created under the holder.
eng::GameObject* ObjectPooler::GetBullet(const std::string& name, std::string_view tag) {
  if (!isReady) return nullptr;
  Holder* holder = HolderOf(name);
  if (holder) {
    for (const auto& ref : holder->bullets) {
      eng::GameObject* object = ref.get();
      if (IsFree(object, tag)) return object;
    }
  } else {
    holder = MakeHolder(name);
    if (!holder) return nullptr;
  }
  auto item = listAllObjects_.find(std::string(tag));
  if (item == listAllObjects_.end() || !item->second.objectToPool) return nullptr;
  eng::GameObject* made = MakeCopy(item->second, &holder->object->transform());
  if (!made) return nullptr;
  holder->bullets.emplace_back(made);
  return made;
}

// Searches only pooledObjects, so a hook taken through GetBullet is not found here. The first
// active hook whose owner has the given name wins.
eng::GameObject* ObjectPooler::GeCraneBullet(std::string_view nameParent) const {
  for (const auto& ref : pooledObjects) {
    eng::GameObject* object = ref.get();
    if (!object || !object->activeInHierarchy() || !object->CompareTag(kCraneHookTag)) continue;
    const auto* shot = object->GetComponent<PooledShot>();
    const eng::GameObject* owner = shot ? shot->ShotOwner() : nullptr;
    if (owner && owner->name() == nameParent) return object;
  }
  return nullptr;
}

eng::GameObject* ObjectPooler::BulletHolder(const std::string& name) {
  Holder* holder = HolderOf(name);
  return holder ? holder->object.get() : nullptr;
}

ObjectPooler::Holder* ObjectPooler::HolderOf(const std::string& name) {
  // A holder whose object is gone does not count, so the next GetBullet makes a new one.
  for (Holder& h : holders_)
    if (h.name == name && h.object) return &h;
  return nullptr;
}

ObjectPooler::Holder* ObjectPooler::MakeHolder(const std::string& name) {
  eng::GameObject* made = world().Build([&]() -> eng::GameObject* {
    eng::GameObject* object =
        holderTemplate ? world().Instantiate(holderTemplate, &transform()) : world().CreateObject(name, &transform());
    if (object) object->SetName(name);
    return object;
  });
  if (!made) return nullptr;
  // Drops the entry left by a holder whose object is gone, with its projectile list, so each name
  // has one entry.
  std::erase_if(holders_, [&](const Holder& h) { return h.name == name; });
  holders_.push_back(Holder{name, made, {}});
  // The pointer holds only until holders_ changes again, so use it at once and do not store it.
  return &holders_.back();
}
