/*
 * Sizes a strip from the loaded range, then lets it hurt only while isTrigger is up. Despawn
 * raises that flag and starts a separate countdown to lower it, so the strip can stay visible
 * after its hits end.
 */
#include "combat/bullets/bullet_rhino_car4.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/hit_entry.hpp"

void Bullet_RhinoCar4::SetParticle() {
  // The range less the spawn point's distance from the car, in range units.
  scale = rankSkill - offset / distance_unit;
  if (!coll) coll = GetComponent<eng::BoxCollider>();
  float length = 0;
  if (eng::BoxCollider* box = coll.get()) {
    const eng::Vector3 size = box->size();
    length = size.z * scale;
    box->SetSize({size.x, size.y, length});
    // Half the length as centre keeps the near face at the origin: a depth of 1 at scale 6 spans 0
    // to 6.
    box->SetCenter({box->center().x, box->center().y, length / 2});
  }
  if (eng::GameObject* body = tfBullet.get()) {
    body->transform().SetLocalPosition({0, 0, length / 2 + kBodyLead});
    body->transform().SetLocalScale(body->transform().localScale() * scale);
  }
  if (eng::ParticleSystem* first = zoneLength1.get()) {
    const float y = first->main.startSizeY.lower() * scale;
    // Both layers get the first one's scaled value, so their lengths match.
    first->main.startSizeY = eng::MinMaxCurve{y};
    if (eng::ParticleSystem* second = zoneLength2.get()) second->main.startSizeY = eng::MinMaxCurve{y};
  }
}

eng::Routine Bullet_RhinoCar4::IERunTimeTrigger() {
  co_await eng::WaitSeconds(kHitWindow);
  isTrigger = false;
}

eng::Routine Bullet_RhinoCar4::Despawn() {
  // Raised before any wait, so contacts count from the start.
  isTrigger = true;
  StartCoroutine(IERunTimeTrigger());
  co_await eng::WaitSeconds(duration_time);
  DisableBullet();
}

void Bullet_RhinoCar4::OnTriggerEnter(eng::Collider& other) {
  if (!isTrigger) return;
  if (HitEntry* entry = HittableEntry(other)) entry->TakeDamage(*this, tagEffect, isCrane, false, false, true);
}
