#pragma once
// The Panther car's charges and the explosions they end in. A charge does
// not hurt by itself: the proximity mine, the delayed charge and the bomb
// dropped onto its marker each end by handing their shooter to an explosion
// from the shared pool, and the explosion, a projectile of its own, deals the
// damage for 0.5 s.
#include "combat/bullet.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/particle_system.hpp"

// The proximity mine: unarmed for 0.5 s, then hidden from enemies until its
// warning; set off by an enemy car, else it goes off `bomb_timeSkill` after
// it was laid. Each client shows it as friendly or hostile to its own player.
class Bullet_Panther_Car2 : public Bullet {
 public:
  eng::Ref<eng::GameObject> particleTeam, particleEnemy, growTeam;
  eng::Ref<eng::ParticleSystem> ringTeam, ringEnemy;
  eng::Ref<eng::SphereCollider> coll;
  bool isCanExplose = false;
  float timeExplose = 0.5f;
  bool isEnemy = false;

  static constexpr float kUnarmed = 0.5f;

  void SetparticleByTeam();
  void CheckBomb(eng::Collider& other);
  eng::Routine CountTime(float time);

  void OnEnable() override;
  eng::Routine Despawn() override;
  void SetParticle() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void ShowEffectEx() override;

 private:
  void ShowWarning(bool show);
};

// The delayed charge: goes off `timeExplose` seconds after it was placed.
class Bullet_Panther_car3 : public Bullet {
 public:
  float timeExplose = 1;
  eng::Ref<eng::ParticleSystem> ring;

  void OnEnable() override;
  eng::Routine Despawn() override;
  void SetParticle() override;
  void ShowEffectEx() override;
};

// The bomb: a marker on the ground and, above it, a bomb that falls at 15
// units a second for `duration_time` seconds; the explosion is at the marker.
class Bullet_Panther_car4 : public Bullet {
 public:
  eng::Ref<eng::Rigidbody> bomb;
  eng::Ref<eng::ParticleSystem> ring;
  eng::Vector3 startPos{0, 15, 0};
  eng::Vector3 endPos;
  eng::Vector3 velocity{0, -15, 0};

  static constexpr float kFallSpeed = 15;
  static constexpr float kDefaultFall = 1.5f;  // seconds, for a fall time of 0

  void OnEnable() override;
  eng::Routine Despawn() override;
  void SetParticle() override;
  void ShowEffectEx() override;
};

// The explosions: a base projectile for 0.5 s with the Panther blast sound.
class Bullet_Panther_Explose : public Bullet {
 public:
  eng::Ref<eng::ParticleSystem> ring;
  eng::Ref<eng::SphereCollider> coll;

  static constexpr float kBlast = 0.5f;

  eng::Routine Despawn() override;
  void SetParticle() override;
};

class Bullet_Panther_Explose4 : public Bullet {
 public:
  eng::Ref<eng::ParticleSystem> ring, sparkles, sparklesVer, glow, glowVer, smoke, ground, grow;
  eng::Ref<eng::SphereCollider> coll;

  eng::Routine Despawn() override;
  void SetParticle() override;
};

// The hand-off every charge ends with: an object of the charge's `tagEffect`
// from the shared pool at the charge, credited to the charge's shooter
// (owner, bot flag, star, team, user id), switched on; the charge is switched
// off. With no explosion to be had nothing goes off, and the charge still ends.
void HandOffExplosion(Bullet& charge);
