/*
 * Implements attack boxes that stay with their car and a few shots that fly and end. The staying
 * ones inherit a Despawn that ends nothing and an effect helper that leaves the box on, while the
 * flying ones finish through DisableBullet. Contact handlers written here ask HittableEntry for a
 * car before dealing damage, and two of them also ask the victim's guard. SetParticle stretches
 * volumes and particles by rankSkill, and impact effects come from the shared pool.
 */
#include "combat/bullets/hit_boxes.hpp"

#include "combat/attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/hit_entry.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/destroy_pool.hpp"
#include "match/pool/object_pooler.hpp"

namespace {

// A constant stays a constant, and any other mode becomes a range between its two scaled ends: 2
// to 3 at 1.5 gives 3 to 4.5.
void HitBoxScaleSingle(eng::ParticleSystem* p, float k) {
  if (!p) return;
  eng::MinMaxCurve& c = p->main.startSize;
  if (c.mode == eng::MinMaxCurve::Mode::Constant)
    c.constant *= k;
  else
    c = eng::MinMaxCurve{c.constantMin * k, c.constantMax * k};
}

bool InTutorial() {
  const GameManager* gm = GameManager::Instance.get();
  return gm && gm->modeGame == ModeType::TUTORIAL;
}

// Whether the car touched through `other` takes this attacker's hit now:
// its guard refuses an attacker that hit it in the last 1.5 s. A car without
// combat state has no guard.
bool GuardAllows(eng::Collider& other, eng::GameObject* attacker) {
  auto* victim = other.gameObject().GetComponentInParent<AttackedManager>();
  return !victim || victim->CheckDameObject(attacker);
}

eng::GameObject* SharedEffect(const std::string& tag) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  // Null without a pool or with an empty tag, so callers must be ready to go on without an effect.
  return pool && !tag.empty() ? pool->GetPooledObject(tag, nullptr) : nullptr;
}

}  // namespace

// Returning without DisableBullet is what leaves the box switched on.
eng::Routine StayingBullet::Despawn() { co_await eng::NextFrame(); }

void StayingBullet::ShowEffectHere(const std::string& tag) {
  eng::GameObject* effect = SharedEffect(tag);
  if (!effect) return;  // no effect to be had: the box goes on
  effect->transform().SetPositionAndRotation(transform().position(), transform().rotation());
  // Switched on last, so the effect is already in place when it starts.
  effect->SetActive(true);
}

// ---- the Rhino's basic-attack box -----------------------------------------

void Bullet_RhinoCar1::OnEnable() {
  // Loaded at every enable, so the damage follows the car's current level.
  AddData(carID);
  // The buff is a fraction of originalDamage, cut to a whole number: 150 with 0.5 gives 225.
  if (percentBuffDame > 0)
    damageSkill = originalDamage + static_cast<int>(percentBuffDame * static_cast<float>(originalDamage));
  CriticalDame();
}

void Bullet_RhinoCar1::SetParticle() {
  if (!coll) coll = GetComponent<eng::BoxCollider>();
  eng::BoxCollider* box = coll.get();
  if (!box) return;
  // Each load stretches the template's box, so reloads never compound.
  if (!keptTemplate_) {
    templateSize_ = box->size();
    templateCenter_ = box->center();
    keptTemplate_ = true;
  }
  const float length = templateSize_.z * rankSkill;
  box->SetSize({templateSize_.x, templateSize_.y, length});
  // Moves the centre so that the back face stays put: a template depth of 2 centred at 1, with a
  // range of 3, becomes a depth of 6 centred at 1 - 1 + 3 = 3, and the back face remains at 0.
  box->SetCenter({0, 0, templateCenter_.z - templateSize_.z / 2 + length / 2});
}

void Bullet_RhinoCar1::OnTriggerEnter(eng::Collider& other) {
  if (isOnlyGetData) return;
  HitEntry* entry = HittableEntry(other);
  if (!entry) return;
  if (InTutorial())
    entry->TakeDameTut(*this, tagEffect);
  else
    entry->TakeDamage(*this, tagEffect, isCrane, false, false, true);
}

void Bullet_RhinoCar1::ShowEffectEx() { ShowEffectHere(tagEffect); }

// ---- the pass-through projectile ------------------------------------------

eng::Routine Bullet_RhinoCar2::Despawn() {
  // A speed of 0 covers nothing: the flight ends on the next frame.
  co_await eng::WaitSeconds(speed > 0 ? rankSkill * distance_unit / speed : 0);
  // The wait before this is range over speed: a rankSkill of 6, with a distance_unit of 2 and a
  // speed of 24, would take 0.5 s.
  ShowEffectEx(true);
}

void Bullet_RhinoCar2::OnTriggerEnter(eng::Collider& other) {
  if (HitEntry* entry = HittableEntry(other)) {
    entry->TakeDamage(*this, {}, false, false, false, true);
    // Passing false shows the car impact without switching the shot off, so it can go on to the
    // next car.
    ShowEffectEx(false);
  }
  if (other.gameObject().CompareTag("Map")) ShowEffectEx(true);
}

// An overload beside the base's ShowEffectEx, not an override: a call without an argument does not
// come here.
void Bullet_RhinoCar2::ShowEffectEx(bool isDestroy) {
  if (eng::GameObject* effect = SharedEffect(isDestroy ? "BulletImpactRhinorCar2" : "BulletImpactRedFireCar")) {
    effect->transform().SetPositionAndRotation(transform().position(), transform().rotation());
    effect->SetActive(true);
  }
  if (isDestroy) DisableBullet();
}

// ---- the Rhino's charge box -----------------------------------------------

void Bullet_RhinoCar3::OnTriggerEnter(eng::Collider& other) {
  // The order matters: the guard is asked only about a car that this attacker may hit.
  if (HitEntry* entry = HittableEntry(other); entry && GuardAllows(other, owner.get())) {
    entry->TakeDamage(*this, tagEffect, false, false, false, true);
    // Inside the accepted branch, so a hit the guard refuses neither hurts nor pushes.
    if (auto* victim = other.gameObject().GetComponentInParent<AttackedManager>()) victim->CheckPushFar(*this);
  }
  // The map gets the effect too, but the charge box stays on, since its ShowEffectEx does not
  // disable it.
  if (other.gameObject().CompareTag("Map")) ShowEffectEx();
}

void Bullet_RhinoCar3::ShowEffectEx() { ShowEffectHere(tagEffect); }

// ---- the Sword's boxes ----------------------------------------------------

void Bullet_SwordCar1::SetSlash(eng::ParticleSystem* particles) { HitBoxScaleSingle(particles, rankSkill); }

void Bullet_SwordCar1::SetParticle() {
  if (!coll) coll = GetComponent<eng::BoxCollider>();
  if (eng::BoxCollider* box = coll.get()) {
    const eng::Vector3 size = box->size();
    // The centre is untouched, so the box grows both ways: a depth of 2 at range 3 reaches 3 units
    // to either side of the centre instead of 1.
    box->SetSize({size.x, size.y, size.z * rankSkill});
  }
  for (eng::ParticleSystem* p : {slashLeft1.get(), slashLeft2.get(), slashRight1.get(), slashRight2.get()}) SetSlash(p);
}

void Bullet_SwordCar3::SetMainSize(eng::ParticleSystem* particles) { HitBoxScaleSingle(particles, rankSkill); }

void Bullet_SwordCar3::SetParticle() {
  if (!coll) coll = GetComponent<eng::SphereCollider>();
  if (eng::SphereCollider* sphere = coll.get()) sphere->SetRadius(sphere->radius() * rankSkill);
  for (eng::ParticleSystem* p :
       {sword1.get(), sword1_1.get(), sword1_2.get(), sword1_3.get(), sword2.get(), ring1.get(), ring2.get()})
    SetMainSize(p);
  // ring3 widens through its emitter's radius and keeps its particle size, unlike the seven
  // systems above.
  if (eng::ParticleSystem* p = ring3.get()) p->shape.radius *= rankSkill;
}

void Bullet_SwordCar3::OnTriggerEnter(eng::Collider& other) {
  if (isOnlyGetData) return;
  HitEntry* entry = HittableEntry(other);
  if (entry && GuardAllows(other, owner.get())) entry->TakeDamage(*this, tagEffect, isCrane, false, false, true);
}

// ---- the Poison car's shot ------------------------------------------------

void Bullet_PoisonCar3::ShowEffectEx() {
  if (eng::GameObject* effect = SharedEffect(tagEffect)) {
    // No rotation, so the impact stands the same way whatever the shot's heading.
    effect->transform().SetPositionAndRotation(transform().position(), eng::Quaternion::identity());
    // Set before the effect is switched on, so the timer has its 0.5 s when it starts.
    if (auto* timer = effect->GetComponent<DestroyPool>()) timer->timerOff = kImpactTime;
    effect->SetActive(true);
  }
  DisableBullet();
}
