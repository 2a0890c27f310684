#pragma once
// The Rhino car's shock zone: a strip from the zone's origin forward to the
// skill's range, which hits the cars inside it during its first 0.2 s, once
// per entry, and stays visible until `duration_time`.
#include "combat/bullet.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"

class Bullet_RhinoCar4 : public Bullet {
 public:
  eng::Ref<eng::ParticleSystem> zoneLength1, zoneLength2;
  eng::Ref<eng::GameObject> tfBullet;
  eng::Ref<eng::BoxCollider> coll;
  float scale = 1;
  bool isTrigger = false;

  static constexpr float kHitWindow = 0.2f;
  static constexpr float kBodyLead = 0.25f;  // the visual body sits this far past the strip's middle

  eng::Routine IERunTimeTrigger();

  void SetParticle() override;
  eng::Routine Despawn() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
