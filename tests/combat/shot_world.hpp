#pragma once
// One client's arena in small for projectiles: the pool with one projectile
// template and one pooled effect, and cars whose hit entry records what
// reached them.
#include <string>
#include <vector>

#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/hit_entry.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/destroy_pool.hpp"
#include "match/pool/object_pooler.hpp"

namespace shottest {

inline constexpr const char* kShotTag = "TestShot";
inline constexpr const char* kImpactTag = "TestImpact";

// A car's hit entry that writes down each hit.
class RecordingCar : public eng::Component, public HitEntry {
 public:
  struct Hit {
    int damage;
    std::string tagEffect;
    bool isCrane, isPoison, isCrane3, isFirst;
  };
  int team = 0;
  std::vector<Hit> hits;

  void TakeDamage(Bullet& bullet, const std::string& tagEffect, bool isCrane, bool isPoison, bool isCrane3,
                  bool isFirst) override {
    hits.push_back({bullet.damageSkill, tagEffect, isCrane, isPoison, isCrane3, isFirst});
  }
  int GetTeamID() const override { return team; }
};

struct ShotWorld {
  static constexpr float kStep = 0.02f;
  eng::World w;
  ObjectPooler* pool = nullptr;
  GameManager* gm = nullptr;

  // The projectile template: `speed` world units per second, a trigger
  // sphere on a body without gravity, the pooled impact effect of 1 s.
  // start false: the caller adds its own pool items, then steps once.
  explicit ShotWorld(float speed = 20, bool shotsGrow = true, bool start = true) {
    w.registry().AddTemplate(kShotTag, [speed](eng::World& world) {
      eng::GameObject* shot = world.CreateObject(kShotTag);
      auto* bullet = shot->AddComponent<Bullet>();
      bullet->carID = 4;
      bullet->speed = speed;
      bullet->tagEffect = kImpactTag;
      shot->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
      shot->AddComponent<eng::SphereCollider>(0.5f)->SetTrigger(true);
      return shot;
    });
    w.registry().AddTemplate(kImpactTag, [](eng::World& world) {
      eng::GameObject* effect = world.CreateObject(kImpactTag);
      effect->AddComponent<DestroyPool>()->timerOff = 1;
      return effect;
    });
    pool = w.CreateObject("ObjectPooler")->AddComponent<ObjectPooler>();
    pool->itemsToPool.push_back({0, eng::Template{kShotTag}, kShotTag, shotsGrow});
    pool->itemsToPool.push_back({0, eng::Template{kImpactTag}, kImpactTag, true});
    gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
    gm->modeGame = ModeType::IO;
    gm->SetEnabled(false);  // only its mode and records are read: no room, no road back to the menu
    if (start) Steps(1);
  }

  // The match record of `user`: car 4 whose basic attack has that damage and range (x1000).
  void Record(const std::string& user, int dame, float range, int critical = 0) {
    GenericCarSkills skill;
    skill.dame = dame;
    skill.range = range;
    GenericCarInfor car;
    car.car_id = 4;
    car.skills = {skill};
    car.profile = std::make_shared<GenericCar>();
    car.profile->critical = critical;
    car.profile->hp = 2500;
    GenericUserInfor record;
    record.userID = user;
    record.listCar = {car};
    gm->listGenericUsers.push_back(record);
  }

  // A car: a solid box on a kinematic body with the recording hit entry.
  RecordingCar* Car(const std::string& name, eng::Vector3 at, int team = 0) {
    eng::GameObject* car = w.CreateObject(name);
    car->SetTag("Player");
    car->transform().SetPosition(at);
    car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    car->AddComponent<eng::BoxCollider>(eng::Vector3{2, 1, 3});
    auto* entry = car->AddComponent<RecordingCar>();
    entry->team = team;
    return entry;
  }

  // Fires one projectile of `shooter` (key "<user>_4") from `from` along +z.
  eng::GameObject* Fire(const std::string& user, eng::GameObject* owner, eng::Vector3 from, float offset = 0) {
    eng::GameObject* shot = pool->GetBullet(user + "_4", kShotTag);
    if (!shot) return nullptr;
    shot->transform().SetPositionAndRotation(from, eng::Quaternion::identity());
    auto* bullet = shot->GetComponent<Bullet>();
    bullet->owner = owner;
    bullet->userID = user;
    bullet->typeTurret = Bullet::Rote;
    bullet->offset = offset;
    shot->SetActive(true);
    return shot;
  }

  // The projectiles of a shooter that exist, and those of them that fly.
  int Made(const std::string& user) {
    eng::GameObject* holder = pool->BulletHolder(user + "_4");
    return holder ? holder->transform().childCount() : 0;
  }
  int Flying(const std::string& user) {
    eng::GameObject* holder = pool->BulletHolder(user + "_4");
    int n = 0;
    if (holder)
      for (int i = 0; i < holder->transform().childCount(); ++i)
        n += holder->transform().GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Step(kStep);
  }
  void RunFor(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
};

}  // namespace shottest
