#pragma once
// The ice car's ball: a solid body that hits through collision contacts, not
// a trigger. It flies for its range and bursts into "BulletImpactIceCar";
// its freeze comes from the hit entry's table, keyed by its tag.
#include "combat/bullet.hpp"

class Bullet_Ice_car2 : public Bullet {
 public:
  void OnTriggerEnter(eng::Collider&) override {}
  void OnCollisionEnter(eng::Collision& collision) override;
  eng::Routine Despawn() override;
};
