#pragma once
// The lightning car's beam: a straight bolt from the muzzle as long as the
// skill's range. It does not fly; at its first load it stretches its trigger
// box, its six strands and its end effects to the range. Every car entering
// the box is damaged once per entry and the beam goes on; the map ends it.
#include "combat/bullet.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"

class Bullet_Lightning2 : public Bullet {
 public:
  eng::Ref<eng::ParticleSystem> thunder1, thunder2, thunder3, thunder4, thunder5, thunder6;
  eng::Ref<eng::GameObject> endThunder1, endThunder2, endThunder3;
  eng::Ref<eng::BoxCollider> coll;  // looked up on the object when unset

  void SetParticle() override;
  eng::Routine Despawn() override;
  void OnTriggerEnter(eng::Collider& other) override;

  void SetLongThunder(eng::ParticleSystem& thunder);
  void SetPositionEndThunder(eng::GameObject& endThunder);
  void ReSetLongThunder(eng::ParticleSystem& thunder);
  void ReSetPositionEndThunder(eng::GameObject& endThunder);
};
