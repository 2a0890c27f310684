/*
 * Drives many projectile variants from one class, each described by a constant row that says how
 * it ends, how its volume stretches, what a contact does and which particle systems scale. Every
 * ShapedBullet reads its row through row_, which must point to one before SetParticle, Despawn,
 * OnTriggerEnter or OnDisable runs. SetParticle turns the loaded numbers into a collider size and
 * a factor, and Stretch applies that factor to the row's particle steps. A new behaviour needs an
 * enum value and a case in the switch that reads it.
 */
#include "combat/bullets/shaped_bullet.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/health_player.hpp"
#include "match/manager/game_manager.hpp"

// When a variant ends by itself.
enum class ShapeEnd {
  Base,          // the plain flight
  Never,         // one frame, then nothing: its weapon or a hit ends it
  TimedImpact,   // duration_time, then the impact effect
  IceLine,       // the 0.2 s collider window, then k x the line's lifetime
  AreaLifetime,  // active_timeSkill, then off with empty area lists
};
// How its volume stretches at the first load of its numbers.
enum class ShapeVolume { None, SphereByRange, BoxForward, BoxToFlight, SphereByArea };
// What a contact does.
enum class ShapeContact { Base, Nothing, HealTeamMate };
// What one particle step scales.
enum class ParticleStep {
  // The Single steps keep a constant or a range as it is and scale it; the Range steps reduce it
  // to one random pick that then holds for the whole system.
  SizeSingle,
  Size3DSingle,  // the start size along x, y and z, each as a single value
  SizeRange,
  LifetimeRange,
  RateSingle,
  ShapeRadius,
  // Scales the emitter's x and z and sets its y to 0, so particles start from a flat sheet.
  ShapeScaleFlat,
  ShapeScaleXY,  // the emitter's x and y, its z kept
};

struct ParticleScaling {
  // A pointer to member names a system without naming an object, so one constant row serves every
  // projectile of its variant; Stretch resolves it against its own object.
  eng::Ref<eng::ParticleSystem> ShapedBullet::*system;
  ParticleStep step;
};

struct ShapeRow {
  ShapeEnd end;
  ShapeVolume volume;
  ShapeContact contact;
  // For variants that can be switched off from outside at any moment: OnDisable then empties the
  // area lists.
  bool clearsOnDisable;
  float zeroRangeAs;  // a loaded range of 0 stretches as this (0: as 0)
  // Applied in order. A system may appear several times, once for each property to scale.
  std::vector<ParticleScaling> particles;
};

namespace {
using P = ParticleStep;
using S = ShapedBullet;
}  // namespace

// Only the end differs from the plain projectile: hits follow the base rules, and nothing is
// stretched.
const ShapeRow kAcher3Row{ShapeEnd::Never, ShapeVolume::None, ShapeContact::Base, false, 0, {}};
const ShapeRow kCrane2Row{ShapeEnd::Never, ShapeVolume::None, ShapeContact::Base, false, 0, {}};
// The blast ring: scaled by the range; its smoke keeps its size.
const ShapeRow kCrane3Row{
    ShapeEnd::TimedImpact,
    ShapeVolume::SphereByRange,
    ShapeContact::Base,
    false,
    0,
    {{&S::ring, P::SizeSingle}, {&S::bomb, P::SizeSingle}, {&S::glow, P::SizeSingle}, {&S::glow, P::ShapeRadius}}};
// The streams grow forward from their back face.
const ShapeRow kFire2Row{ShapeEnd::Never,
                         ShapeVolume::BoxForward,
                         ShapeContact::Nothing,
                         true,
                         0,
                         {{&S::fire1, P::SizeRange},
                          {&S::fire1, P::LifetimeRange},
                          {&S::fire2, P::SizeRange},
                          {&S::fire2, P::LifetimeRange}}};
// Each column holds the neutral choice, so this variant flies, hits and ends as the base does.
const ShapeRow kFire3Row{ShapeEnd::Base, ShapeVolume::None, ShapeContact::Base, false, 0, {}};
// Flies and ends as the base does, but a contact heals instead of hurting.
const ShapeRow kHealth3Row{ShapeEnd::Base, ShapeVolume::None, ShapeContact::HealTeamMate, false, 0, {}};
// The 4 stands in for a loaded range of 0, which would otherwise shrink the box and the flame to
// nothing.
const ShapeRow kHealth4Row{ShapeEnd::Never,
                           ShapeVolume::BoxForward,
                           ShapeContact::Nothing,
                           true,
                           4,
                           {{&S::fire, P::SizeRange}, {&S::fire, P::LifetimeRange}}};
// The ice line: from the muzzle to the flight distance, scaled by k.
const ShapeRow kIce3Row{
    ShapeEnd::IceLine,
    ShapeVolume::BoxToFlight,
    ShapeContact::Base,
    false,
    0,
    {{&S::ice1, P::SizeRange}, {&S::ice1, P::LifetimeRange}, {&S::ice2, P::SizeRange}, {&S::ice2, P::LifetimeRange}}};
// The ground areas: scaled by the active area; damage comes from area ticks.
const ShapeRow kIce4Row{ShapeEnd::AreaLifetime,
                        ShapeVolume::SphereByArea,
                        ShapeContact::Nothing,
                        false,
                        0,
                        {{&S::fire1, P::SizeSingle},
                         {&S::fire1, P::RateSingle},
                         {&S::fire1, P::ShapeScaleFlat},
                         {&S::fire2, P::SizeRange},
                         {&S::fire2, P::ShapeScaleFlat},
                         {&S::fire3, P::SizeSingle}}};
// The fire slots are shared between variants, and their steps are chosen per row: fire3 takes a
// random pick here but a plain scale in the row above.
const ShapeRow kLightning3Row{ShapeEnd::AreaLifetime,
                              ShapeVolume::SphereByArea,
                              ShapeContact::Nothing,
                              false,
                              0,
                              {{&S::fire1, P::ShapeScaleFlat},
                               {&S::fire1, P::RateSingle},
                               {&S::fire4, P::SizeSingle},
                               {&S::fire2, P::SizeRange},
                               {&S::fire3, P::SizeRange}}};
const ShapeRow kLightning4Row{ShapeEnd::Base, ShapeVolume::None, ShapeContact::Base, false, 0, {}};
// The dash's push: the plain projectile without an end of its own.
const ShapeRow kPanther3Row{ShapeEnd::Never, ShapeVolume::None, ShapeContact::Base, false, 0, {}};
// The stationary fields: ticks while a car stays, for active_timeSkill.
const ShapeRow kPoison2Row{ShapeEnd::AreaLifetime,
                           ShapeVolume::SphereByArea,
                           ShapeContact::Nothing,
                           false,
                           0,
                           {{&S::poison1, P::SizeRange},
                            {&S::poison1, P::ShapeRadius},
                            {&S::poison2, P::SizeRange},
                            {&S::poison2, P::ShapeRadius},
                            {&S::poison4, P::SizeRange},
                            {&S::poison4, P::ShapeRadius},
                            {&S::poison3, P::SizeSingle},
                            {&S::poison5, P::SizeSingle},
                            {&S::poison6, P::SizeSingle}}};
// rocket1 gets larger particles, a wider emitter and a higher rate together, so a larger area is
// not filled more thinly by count alone.
const ShapeRow kRocket2Row{ShapeEnd::AreaLifetime,
                           ShapeVolume::SphereByArea,
                           ShapeContact::Nothing,
                           false,
                           0,
                           {{&S::rocket1, P::Size3DSingle},
                            {&S::rocket1, P::ShapeScaleXY},
                            {&S::rocket1, P::RateSingle},
                            {&S::rocket3, P::Size3DSingle},
                            {&S::rocket2, P::SizeSingle},
                            {&S::rocket4, P::SizeSingle},
                            {&S::rocket5, P::SizeSingle}}};
// With no volume choice, SetParticle returns at once, so the size stays the template's whatever
// the active area; only the lifetime comes from the skill.
const ShapeRow kSwordPentagonRow{ShapeEnd::AreaLifetime, ShapeVolume::None, ShapeContact::Nothing, false, 0, {}};

namespace {

constexpr float kLineWindowWait = 0.2f;

bool TeamMatch() {
  const GameManager* gm = GameManager::Instance.get();
  // Without a manager the match does not count as a team match, so no healing happens.
  return gm && gm->modeGame == ModeType::TEAM;
}

}  // namespace

// A box wins when the object has both kinds. The result is kept in coll, and it is null when
// neither is found.
eng::Collider* ShapedBullet::Volume() {
  if (!coll) {
    if (auto* box = GetComponent<eng::BoxCollider>())
      coll = box;
    else if (auto* sphere = GetComponent<eng::SphereCollider>())
      coll = sphere;
  }
  return coll.get();
}

void ShapedBullet::Stretch(float by) {
  eng::Random& random = world().random();
  // A single value is the template's times k; a range becomes one pick
  // between its lower and upper value times k.
  const auto single = [by](eng::MinMaxCurve& c) {
    if (c.mode == eng::MinMaxCurve::Mode::Constant)
      c.constant *= by;
    else
      c = eng::MinMaxCurve{c.constantMin * by, c.constantMax * by};
  };
  const auto range = [&](eng::MinMaxCurve& c) {
    float a = c.lower() * by, b = c.upper() * by;
    // A negative factor would turn 1 to 2 into -1 to -2, so the ends are put in order before the
    // pick.
    if (a > b) std::swap(a, b);
    // A lifetime of 1 to 2 at a factor of 3 becomes one constant between 3 and 6, so projectiles
    // of a variant can differ while the particles within one agree.
    c = eng::MinMaxCurve{random.Range(a, b)};
  };
  for (const ParticleScaling& s : row_->particles) {
    eng::ParticleSystem* p = (this->*s.system).get();
    // A slot left unset is skipped, and the row's other steps still apply.
    if (!p) continue;
    switch (s.step) {
      case P::SizeSingle: single(p->main.startSize); break;
      case P::Size3DSingle:
        single(p->main.startSizeX);
        single(p->main.startSizeY);
        single(p->main.startSizeZ);
        break;
      case P::SizeRange: range(p->main.startSize); break;
      case P::LifetimeRange: range(p->main.startLifetime); break;
      case P::RateSingle: single(p->emission.rateOverTime); break;
      case P::ShapeRadius: p->shape.radius *= by; break;
      case P::ShapeScaleFlat: p->shape.scale = {p->shape.scale.x * by, 0, p->shape.scale.z * by}; break;
      case P::ShapeScaleXY: p->shape.scale = {p->shape.scale.x * by, p->shape.scale.y * by, p->shape.scale.z}; break;
    }
  }
}

void ShapedBullet::SetParticle() {
  eng::Collider* volume = Volume();
  // At most one of these casts succeeds. When the collider is not of the kind the row expects, it
  // keeps its size, but the particles are still stretched.
  auto* box = dynamic_cast<eng::BoxCollider*>(volume);
  auto* sphere = dynamic_cast<eng::SphereCollider*>(volume);
  switch (row_->volume) {
    // Returns before Stretch, so particle steps listed in a row without a volume would have no
    // effect.
    case ShapeVolume::None: return;
    case ShapeVolume::SphereByRange:
      if (sphere) sphere->SetRadius(sphere->radius() * rankSkill);
      Stretch(rankSkill);
      return;
    case ShapeVolume::SphereByArea:
      if (sphere) sphere->SetRadius(sphere->radius() * active_areaSkill);
      Stretch(active_areaSkill);
      return;
    case ShapeVolume::BoxForward: {
      // The substitute applies only when the row has one: with zeroRangeAs at 4 a range of 0
      // becomes 4, and with 0 it stays 0.
      const float range = rankSkill == 0 && row_->zeroRangeAs != 0 ? row_->zeroRangeAs : rankSkill;
      if (box) {
        const eng::Vector3 size = box->size();
        const float depth = size.z * range;
        box->SetSize({size.x, size.y, depth});
        // Holds the back face still while the front moves out: a depth of 2 centred at 1, with a
        // range of 3, becomes 6 deep centred at 1 - 1 + 3 = 3, so it spans 0 to 6.
        box->SetCenter({0, 0, box->center().z - size.z / 2 + depth / 2});
      }
      Stretch(range);
      return;
    }
    case ShapeVolume::BoxToFlight: {
      if (box) {
        const eng::Vector3 size = box->size();
        // The depth is replaced, not multiplied: a flight distance of 8 gives a box from 0 to 8,
        // centred at 4, whatever the template's depth.
        const float depth = GetDistanceFly();
        box->SetSize({size.x, size.y, depth});
        box->SetCenter({0, 0, depth / 2});
      }
      // The particles take their own factor, not the box depth.
      Stretch(IceLineFactor());
      return;
    }
  }
}

// Keeps the collider off for the first 0.2 s, on for the next 0.2 s and off from then on. The
// collider is asked for again after each wait, since it may be gone by then.
eng::Routine ShapedBullet::ColliderWindow() {
  eng::Collider* volume = Volume();
  if (volume) volume->SetEnabled(false);
  co_await eng::WaitSeconds(kLineWindowWait);
  if (eng::Collider* c = Volume()) c->SetEnabled(true);
  co_await eng::WaitSeconds(kLineWindowWait);
  if (eng::Collider* c = Volume()) c->SetEnabled(false);
}

eng::Routine ShapedBullet::Despawn() {
  switch (row_->end) {
    case ShapeEnd::Base: co_await Bullet::Despawn(); co_return;
    // Returns without DisableBullet, so the projectile stays on.
    case ShapeEnd::Never: co_await eng::NextFrame(); co_return;
    case ShapeEnd::TimedImpact:
      co_await eng::WaitSeconds(duration_time);
      ShowEffectEx();
      co_return;
    case ShapeEnd::IceLine: {
      // Runs beside this routine and is not awaited, so the window's 0.4 s are not added to the
      // line's lifetime.
      StartCoroutine(ColliderWindow());
      const eng::ParticleSystem* line = ice1.get();
      // The upper end stands for the longest-lived particle. Without ice1 the lifetime counts as
      // 0.
      const float lifetime = line ? line->main.startLifetime.upper() : 0;
      co_await eng::WaitSeconds(IceLineFactor() * lifetime);
      DisableBullet();
      co_return;
    }
    case ShapeEnd::AreaLifetime:
      co_await eng::WaitSeconds(active_timeSkill);
      // Emptied before the switch-off, so a reused area does not begin with entries from its last
      // run.
      listObject.clear();
      listCountTime.clear();
      DisableBullet();
      co_return;
  }
}

void ShapedBullet::OnTriggerEnter(eng::Collider& other) {
  switch (row_->contact) {
    case ShapeContact::Base: Bullet::OnTriggerEnter(other); return;
    case ShapeContact::Nothing: return;
    case ShapeContact::HealTeamMate: {
      eng::GameObject& touched = other.gameObject();
      auto* entry = touched.GetComponentInParent<HealthManager>();
      // Leaves out things that are not cars, colliders tagged Bot and the shooter's own car.
      if (!entry || touched.CompareTag("Bot") || &entry->gameObject() == owner.get()) return;
      if (entry->GetTeamID() != teamID || !TeamMatch()) return;
      // The share is taken from this projectile's maxHealth, not the touched car's: 0.25 of 1000
      // heals 250, with fractions cut. The contact does not end the flight, so further team mates
      // can be healed.
      entry->HealHealth(static_cast<int>(health_increase * static_cast<float>(maxHealth)));
      return;
    }
  }
}

void ShapedBullet::OnDisable() {
  // The other rows leave their lists alone here; the area variants empty theirs at the end of
  // Despawn.
  if (!row_->clearsOnDisable) return;
  listObject.clear();
  listCountTime.clear();
}
