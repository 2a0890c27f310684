#include "combat/bullets/bullet_ice_car2.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "match/hit_entry.hpp"

void Bullet_Ice_car2::OnCollisionEnter(eng::Collision& collision) {
  eng::Collider* other = collision.collider;
  if (!other) return;
  if (HitEntry* entry = HittableEntry(*other)) {
    entry->TakeDamage(*this, {}, false, false, false, true);
    DisableBullet();
  }
  if (other->gameObject().CompareTag("Map")) ShowEffectEx();
}

eng::Routine Bullet_Ice_car2::Despawn() {
  // The flight time, whatever the speed; one of 0 or less ends it next frame.
  co_await eng::WaitSeconds(speed > 0 ? GetDistanceFly() / speed : 0);
  ShowPooledEffect("BulletImpactIceCar");
  DisableBullet();
}
