/*
 * Stretches a beam to its skill's rankSkill and damages the cars it touches without stopping at
 * them. SetParticle lengthens the trigger box, the strands and the end pieces by the same factor,
 * so what is seen matches what hits. The scaling works on current values, so a repeated call
 * multiplies again unless the ReSet methods divide the strands and ends back.
 */
#include "combat/bullets/bullet_lightning2.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/hit_entry.hpp"

namespace {

void ScaleAxis(eng::MinMaxCurve& c, float by) { c = eng::MinMaxCurve{c.lower() * by, c.upper() * by}; }

}  // namespace

void Bullet_Lightning2::SetParticle() {
  if (!coll) coll = GetComponent<eng::BoxCollider>();
  if (eng::BoxCollider* box = coll.get()) {
    const eng::Vector3 size = box->size();
    const float depth = size.z * rankSkill;
    box->SetSize({size.x, size.y, depth});
    // Moves the centre so that the near face stays put: depth 4 centred at 2, with rankSkill 3,
    // becomes depth 12 centred at 2 - 2 + 6 = 6, still starting at 0.
    box->SetCenter({0, 0, box->center().z - size.z / 2 + depth / 2});
  }
  for (auto* strand : {&thunder1, &thunder2, &thunder3, &thunder4, &thunder5, &thunder6})
    if (eng::ParticleSystem* p = strand->get()) SetLongThunder(*p);
  for (auto* end : {&endThunder1, &endThunder2, &endThunder3})
    if (eng::GameObject* o = end->get()) SetPositionEndThunder(*o);
}

void Bullet_Lightning2::SetLongThunder(eng::ParticleSystem& thunder) {
  ScaleAxis(thunder.main.startSizeX, rankSkill);
  ScaleAxis(thunder.main.startSizeY, rankSkill);
  ScaleAxis(thunder.main.startSizeZ, rankSkill);
}

void Bullet_Lightning2::SetPositionEndThunder(eng::GameObject& endThunder) {
  const eng::Vector3 p = endThunder.transform().localPosition();
  endThunder.transform().SetLocalPosition({p.x, p.y, p.z * rankSkill});
}

void Bullet_Lightning2::ReSetLongThunder(eng::ParticleSystem& thunder) {
  // A factor of 0 cannot be divided out again.
  if (rankSkill == 0) return;
  ScaleAxis(thunder.main.startSizeX, 1 / rankSkill);
  ScaleAxis(thunder.main.startSizeY, 1 / rankSkill);
  ScaleAxis(thunder.main.startSizeZ, 1 / rankSkill);
}

void Bullet_Lightning2::ReSetPositionEndThunder(eng::GameObject& endThunder) {
  if (rankSkill == 0) return;
  const eng::Vector3 p = endThunder.transform().localPosition();
  endThunder.transform().SetLocalPosition({p.x, p.y, p.z / rankSkill});
}

// Replaces the base despawn step; it finishes after a frame without switching the beam off.
eng::Routine Bullet_Lightning2::Despawn() { co_await eng::NextFrame(); }

void Bullet_Lightning2::OnTriggerEnter(eng::Collider& other) {
  // The beam goes on through every car it touches; only the map ends it.
  if (HitEntry* entry = HittableEntry(other)) entry->TakeDamage(*this, tagEffect, isCrane, false, false, true);
  if (other.gameObject().CompareTag("Map")) ShowEffectEx();
}
