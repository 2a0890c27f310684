#pragma once
// The Rhino, Sword and Poison cars' smaller projectile variants. Most are hit
// boxes: children of the car that its weapon switches on for an attack or a
// dash and off afterwards, with no end of their own. The others fly as the
// plain projectile and differ at a hit or at the end.
#include "combat/bullet.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"

// A variant that never ends by itself: one frame, then its weapon or the
// plain hit rules end it.
class StayingBullet : public Bullet {
 public:
  eng::Routine Despawn() override;

 protected:
  // The pooled effect `tag` at this object's position and rotation; the
  // object stays as it is.
  void ShowEffectHere(const std::string& tag);
};

// The Rhino's basic-attack box: stretched forward by the range from its
// template's size at every enable, when its numbers are loaded again.
class Bullet_RhinoCar1 : public StayingBullet {
 public:
  eng::Ref<eng::BoxCollider> coll;

  void OnEnable() override;
  void SetParticle() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void ShowEffectEx() override;

 private:
  bool keptTemplate_ = false;
  eng::Vector3 templateSize_, templateCenter_;
};

// A projectile that passes through cars, marking each car it hurts.
class Bullet_RhinoCar2 : public Bullet {
 public:
  eng::Routine Despawn() override;
  void OnTriggerEnter(eng::Collider& other) override;
  using Bullet::ShowEffectEx;
  // The end impact (and off) when isDestroy, else the car impact.
  void ShowEffectEx(bool isDestroy);
};

// The Rhino's charge box: stuns and pushes a car, once per attacker in the
// victim's guard time.
class Bullet_RhinoCar3 : public StayingBullet {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
  void ShowEffectEx() override;
};

// The Sword's slash box with its slash effects.
class Bullet_SwordCar1 : public StayingBullet {
 public:
  eng::Ref<eng::BoxCollider> coll;
  eng::Ref<eng::ParticleSystem> slashLeft1, slashLeft2, slashRight1, slashRight2;

  void SetSlash(eng::ParticleSystem* particles);
  void SetParticle() override;
};

// The Sword's dash box: the plain projectile without an end.
class Bullet_SwordCar2 : public StayingBullet {};

// The Sword's strike ring around its car, once per attacker.
class Bullet_SwordCar3 : public StayingBullet {
 public:
  eng::Ref<eng::ParticleSystem> sword1, sword1_1, sword1_2, sword1_3, sword2, ring1, ring2, ring3;
  eng::Ref<eng::SphereCollider> coll;

  void SetMainSize(eng::ParticleSystem* particles);
  void SetParticle() override;
  void OnTriggerEnter(eng::Collider& other) override;
};

// The Poison car's shot whose impact lasts 0.5 s.
class Bullet_PoisonCar3 : public Bullet {
 public:
  static constexpr float kImpactTime = 0.5f;
  void ShowEffectEx() override;
};
