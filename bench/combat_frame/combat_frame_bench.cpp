// The frame cost of one client's projectiles in a busy fight: six cars
// moving in a ring, 50 homing missiles chasing them and 10 poison fields
// ticking on the cars inside. A missile that ends is launched again at once,
// so the count stays at 50; fields are laid again as they expire.
//
// One iteration is one physics step and frame of 0.02 s. Reported: time per
// frame; hits_per_frame, the hits the cars' entries took per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/bullets/bullet_panther_car1.hpp"
#include "combat/bullets/shaped_bullet.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "tests/combat/shot_world.hpp"

namespace {

constexpr const char* kMissile = "BulletPanther_car1";
constexpr const char* kField = "Bullet_Poison_car2";
constexpr int kCars = 6, kMissiles = 50, kFields = 10;

struct Fight : shottest::ShotWorld {
  std::vector<shottest::RecordingCar*> cars;
  std::vector<Bullet_PantherCar1*> missiles;
  std::vector<Bullet_PoisonCar2*> fields;
  float time = 0;

  Fight() : ShotWorld(20, true, false) {
    w.registry().AddTemplate(kMissile, [](eng::World& world) {
      eng::GameObject* o = world.CreateObject(kMissile);
      o->AddComponent<Bullet_PantherCar1>()->carID = 4;
      o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
      o->AddComponent<eng::SphereCollider>(0.5f)->SetTrigger(true);
      return o;
    });
    w.registry().AddTemplate(kField, [](eng::World& world) {
      eng::GameObject* o = world.CreateObject(kField);
      auto* f = o->AddComponent<Bullet_PoisonCar2>();
      f->carID = 4;
      f->isSetParticle = true;
      f->catchTriggerStay = true;
      f->dontDisable = true;
      o->AddComponent<eng::Rigidbody>()->SetKinematic(true);
      o->AddComponent<eng::SphereCollider>(1.0f)->SetTrigger(true);
      return o;
    });
    pool->itemsToPool.push_back({0, eng::Template{kMissile}, kMissile, true});
    pool->itemsToPool.push_back({0, eng::Template{kField}, kField, true});
    Steps(1);
    Record("Shooter", 1000, 4000);
    auto& skill = (*(*gm->listGenericUsers.back().listCar)[0].skills)[0];
    skill.active_time = 3000;
    skill.active_dame = 300;
    skill.active_area = 3000;
    for (int i = 0; i < kCars; ++i) cars.push_back(Car("Car" + std::to_string(i), RingAt(i, 0)));
  }
  static eng::Vector3 RingAt(int i, float t) {
    const float a = 6.2832f * static_cast<float>(i) / kCars + t * 0.5f;
    return {std::cos(a) * 30, 0.5f, std::sin(a) * 30};
  }
  void Refill() {
    for (std::size_t i = missiles.size(); i-- > 0;)
      if (!missiles[i]->gameObject().activeSelf()) missiles.erase(missiles.begin() + static_cast<long>(i));
    while (missiles.size() < kMissiles) {
      eng::GameObject* o = pool->GetBullet("Shooter_4", kMissile);
      if (!o) return;
      o->transform().SetPositionAndRotation({0, 1, 0}, eng::Quaternion::identity());
      auto* m = o->GetComponent<Bullet_PantherCar1>();
      m->userID = "Shooter";
      m->SetTarget(&cars[missiles.size() % kCars]->gameObject(), {}, true);
      o->SetActive(true);
      missiles.push_back(m);
    }
    for (std::size_t i = fields.size(); i-- > 0;)
      if (!fields[i]->gameObject().activeSelf()) fields.erase(fields.begin() + static_cast<long>(i));
    while (fields.size() < kFields) {
      eng::GameObject* o = pool->GetBullet("Shooter_4", kField);
      if (!o) return;
      o->transform().SetPositionAndRotation(RingAt(static_cast<int>(fields.size()), time), eng::Quaternion::identity());
      auto* f = o->GetComponent<Bullet_PoisonCar2>();
      f->userID = "Shooter";
      o->SetActive(true);
      fields.push_back(f);
    }
  }
  void Frame() {
    time += kStep;
    for (int i = 0; i < kCars; ++i) cars[static_cast<std::size_t>(i)]->transform().SetPosition(RingAt(i, time));
    Refill();
    w.Step(kStep);
  }
  std::size_t Hits() const {
    std::size_t n = 0;
    for (const auto* c : cars) n += c->hits.size();
    return n;
  }
};

void BM_ChasingMissilesAndTickingFields(benchmark::State& state) {
  eng::Log::SetEnabled(false);  // no warnings in the timed loop
  Fight fight;
  for (int i = 0; i < 100; ++i) fight.Frame();  // every missile and field in play
  const std::size_t before = fight.Hits();
  for (auto _ : state) fight.Frame();
  state.counters["hits_per_frame"] =
      benchmark::Counter(static_cast<double>(fight.Hits() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ChasingMissilesAndTickingFields)->Unit(benchmark::kMicrosecond);

}  // namespace
