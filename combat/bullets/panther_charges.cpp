/*
 * Runs three charges that wait out a fuse and the two explosions that follow them. Each charge's
 * routine ends in ShowEffectEx, which calls HandOffExplosion to place a pooled blast, copy the
 * shooter's identity onto it and switch the charge off. A charge loads its numbers through AddData
 * on enable unless isGetData says they are there, and the SetParticle methods scale rings and
 * volumes by active_areaSkill. Both explosions share one routine that plays the sound and switches
 * them off after the blast time.
 */
#include "combat/bullets/panther_charges.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "match/car_sound_link.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/object_pooler.hpp"
#include "net/netwowk_data.hpp"

namespace {

// To scale a single value by k: the template's value times k (a range keeps
// its two ends, each times k).
void ChargeScaleSingle(eng::MinMaxCurve& c, float k) {
  if (c.mode == eng::MinMaxCurve::Mode::Constant)
    c.constant *= k;
  else
    c = eng::MinMaxCurve{c.constantMin * k, c.constantMax * k};
}

void ChargeScaleSize(eng::ParticleSystem* p, float k) {
  if (p) ChargeScaleSingle(p->main.startSize, k);
}

// Widens the area particles come from without changing their size.
void ChargeScaleShape(eng::ParticleSystem* p, float k) {
  if (p) p->shape.radius *= k;
}

void ChargeShow(eng::GameObject* o, bool show) {
  if (o) o->SetActive(show);
}

void ChargeShow(eng::ParticleSystem* p, bool show) {
  if (p) p->gameObject().SetActive(show);
}

void ChargeScaleSphere(eng::Component& self, eng::Ref<eng::SphereCollider>& coll, float k) {
  // coll is the caller's own field, taken by reference, so a collider found here is remembered
  // there.
  if (!coll) coll = self.GetComponent<eng::SphereCollider>();
  if (eng::SphereCollider* sphere = coll.get()) sphere->SetRadius(sphere->radius() * k);
}

}  // namespace

void HandOffExplosion(Bullet& charge) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  eng::GameObject* blast =
      pool && !charge.tagEffect.empty() ? pool->GetPooledObject(charge.tagEffect, nullptr) : nullptr;
  if (blast) {
    blast->transform().SetPositionAndRotation(charge.transform().position(), eng::Quaternion::identity());
    // A pooled object without a Bullet is still shown, as an effect with no shooter to credit.
    if (auto* b = blast->GetComponent<Bullet>()) {
      // The identity must be in place before SetActive below, since enabling is what starts the
      // blast.
      b->owner = charge.owner;
      b->isBot = charge.isBot;
      b->star = charge.star;
      b->teamID = charge.teamID;
      b->userID = charge.userID;
    }
    blast->SetActive(true);
  } else {
    eng::Log::Warning("combat: no explosion \"" + charge.tagEffect + "\" in the pool; the charge ends quietly");
  }
  // Comes last because the blast copies its position and shooter from the charge; it runs on both
  // branches.
  charge.DisableBullet();
}

// ---- the mine -------------------------------------------------------------

void Bullet_Panther_Car2::SetparticleByTeam() {
  // Exactly one of the two looks is on after these calls.
  ChargeShow(particleEnemy.get(), isEnemy);
  ChargeShow(particleTeam.get(), !isEnemy);
}

void Bullet_Panther_Car2::SetParticle() {
  const float area = active_areaSkill;
  ChargeScaleSphere(*this, coll, area);
  // Read before ringTeam is scaled, so that the enemy ring ends up the same size: 2 at an area of
  // 1.5 gives 3 for both, where a later read would give 4.5.
  const float teamSize = ringTeam ? ringTeam->main.startSize.lower() : 0;
  ChargeScaleSize(ringTeam.get(), area);
  if (eng::ParticleSystem* enemyRing = ringEnemy.get()) enemyRing->main.startSize = eng::MinMaxCurve{teamSize * area};
  // Friendly or hostile to this client's own player.
  if (const GameManager* gm = GameManager::Instance.get()) {
    // In team mode another team is hostile, in other modes any other user. Without a manager,
    // isEnemy and the looks stay as they were.
    if (gm->modeGame == ModeType::TEAM) {
      const NetwowkData* net = NetwowkData::instance_.get();
      isEnemy = teamID != (net ? net->teamID : 0);
    } else {
      isEnemy = userID != *NetwowkData::uid;
    }
    SetparticleByTeam();
  }
}

// A finished countdown leaves the looks hidden, so a mine whose numbers are already loaded has to
// show them again here.
void Bullet_Panther_Car2::OnEnable() {
  if (isGetData)
    SetparticleByTeam();
  else
    AddData(carID);
  StartCoroutine(Despawn());
}

void Bullet_Panther_Car2::ShowWarning(bool show) {
  // An enemy's whole view is switched, while on the friendly side only the glow and ring change
  // and particleTeam stays visible.
  if (isEnemy) {
    ChargeShow(particleEnemy.get(), show);
  } else {
    ChargeShow(growTeam.get(), show);
    ChargeShow(ringTeam.get(), show);
  }
}

// The three waits add up to the lifetime: a bomb_timeSkill of 10 with a timeExplose of 0.5 gives
// 0.5 s unarmed, 9 s armed and 0.5 s of warning.
eng::Routine Bullet_Panther_Car2::Despawn() {
  isCanExplose = false;
  co_await eng::WaitSeconds(kUnarmed);
  ShowWarning(false);
  isCanExplose = true;
  // A lifetime shorter than the arming and the warning waits nothing here.
  co_await eng::WaitSeconds(bomb_timeSkill - kUnarmed - timeExplose);
  ShowWarning(true);
  co_await eng::WaitSeconds(timeExplose);
  ChargeShow(particleTeam.get(), false);
  ChargeShow(particleEnemy.get(), false);
  ShowEffectEx();
}

void Bullet_Panther_Car2::CheckBomb(eng::Collider& other) {
  if (HittableEntry(other)) StartCoroutine(CountTime(timeExplose));
}

void Bullet_Panther_Car2::OnTriggerEnter(eng::Collider& other) { CheckBomb(other); }

eng::Routine Bullet_Panther_Car2::CountTime(float time) {
  if (isCanExplose) ShowWarning(true);
  co_await eng::WaitSeconds(time);
  ChargeShow(particleEnemy.get(), false);
  ChargeShow(particleTeam.get(), false);
  // Going off switches the mine off, which ends every other countdown.
  ShowEffectEx();
}

void Bullet_Panther_Car2::ShowEffectEx() { HandOffExplosion(*this); }

// ---- the delayed charge ---------------------------------------------------

void Bullet_Panther_car3::SetParticle() { ChargeScaleSize(ring.get(), active_areaSkill); }

void Bullet_Panther_car3::OnEnable() {
  if (!isGetData) AddData(carID);
  StartCoroutine(Despawn());
}

eng::Routine Bullet_Panther_car3::Despawn() {
  co_await eng::WaitSeconds(timeExplose);
  ShowEffectEx();
}

void Bullet_Panther_car3::ShowEffectEx() { HandOffExplosion(*this); }

// ---- the bomb -------------------------------------------------------------

void Bullet_Panther_car4::SetParticle() {
  ChargeScaleSize(ring.get(), active_areaSkill);
  if (duration_time == 0) duration_time = kDefaultFall;
  // The height matches the fall, so the bomb meets the marker as the time runs out: the default
  // 1.5 s at 15 units a second starts it 22.5 units up. A time of 0 would start it on the marker,
  // hence the default.
  startPos = {0, duration_time * kFallSpeed, 0};
  if (eng::Rigidbody* b = bomb.get()) b->transform().SetLocalPosition(startPos);
}

void Bullet_Panther_car4::OnEnable() {
  if (isGetData) {
    // The last fall left the bomb low, so a reused charge lifts it back to its start.
    if (eng::Rigidbody* b = bomb.get()) b->transform().SetLocalPosition(startPos);
  } else {
    AddData(carID);
  }
  StartCoroutine(Despawn());
}

eng::Routine Bullet_Panther_car4::Despawn() {
  float elapsed = 0;
  // The previous run ended by switching the bomb off.
  if (eng::Rigidbody* b = bomb.get()) b->gameObject().SetActive(true);
  while (elapsed < duration_time) {
    // Written anew each frame, so gravity cannot build up speed and the fall stays even. The
    // reference is fetched again because the bomb may go away between frames.
    if (eng::Rigidbody* b = bomb.get()) b->SetVelocity(velocity);
    elapsed += world().clock().deltaTime;
    co_await eng::NextFrame();
  }
  if (eng::Rigidbody* b = bomb.get()) {
    b->SetVelocity(endPos);
    b->gameObject().SetActive(false);
  }
  // The explosion goes off at the marker, wherever the bomb is.
  ShowEffectEx();
}

void Bullet_Panther_car4::ShowEffectEx() { HandOffExplosion(*this); }

// ---- the explosions -------------------------------------------------------

namespace {
// Shared by both explosion classes, so they last equally long and sound the same.
eng::Routine PantherBlast(Bullet& blast) {
  CarSoundLink::Get().PlayPantherExplose(blast.transform());
  co_await eng::WaitSeconds(Bullet_Panther_Explose::kBlast);
  blast.DisableBullet();
}
}  // namespace

eng::Routine Bullet_Panther_Explose::Despawn() { return PantherBlast(*this); }

void Bullet_Panther_Explose::SetParticle() {
  ChargeScaleSphere(*this, coll, active_areaSkill);
  ChargeScaleSize(ring.get(), active_areaSkill);
}

eng::Routine Bullet_Panther_Explose4::Despawn() { return PantherBlast(*this); }

void Bullet_Panther_Explose4::SetParticle() {
  const float area = active_areaSkill;
  ChargeScaleSphere(*this, coll, area);
  for (eng::ParticleSystem* p : {ring.get(), ground.get(), glowVer.get()}) ChargeScaleSize(p, area);
  if (eng::ParticleSystem* p = grow.get()) {
    const float m = p->main.startSize.lower();
    // Only the template's lower value counts: 2 at an area of 1.5 becomes a range of 3 to 3.75.
    p->main.startSize = eng::MinMaxCurve{m * area, (m + 0.5f) * area};
  }
  if (eng::ParticleSystem* p = smoke.get()) {
    const float m = p->main.startSize.lower();
    // As above with a spread of 1: 1 at an area of 1.5 becomes 1.5 to 3.
    p->main.startSize = eng::MinMaxCurve{m * area, (m + 1) * area};
  }
  // The smoke was resized above and is widened here as well; the two sparkle systems only spread
  // wider and keep their particle size.
  for (eng::ParticleSystem* p : {smoke.get(), sparkles.get(), sparklesVer.get()}) ChargeScaleShape(p, area);
}
