/*
 * Flies a missile along one of two routes, a tweened arc to a point or a chase after a car.
 * SetTarget picks the route and must run before the object is switched on, because OnEnable reads
 * isAuto to start the matching mover. On the arc, Despawn polls for arrival; in a chase, MoveAuto
 * plays a short loop and then raises isRunFollow, which lets Update steer. Both routes and the
 * contacts that stop the missile end in ShowEffectEx, which also resets the flight state.
 */
#include "combat/bullets/bullet_panther_car1.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/hit_entry.hpp"

namespace {
constexpr float kArcRise = 1.5f;
constexpr float kArcPace = 14;  // a point shot covers 14 units a second
constexpr float kFlourish = 0.35f;
constexpr float kHover = 0.5f;
constexpr float kArrived = 0.05f;
constexpr float kLookAhead = 0.01f;
}  // namespace

void Bullet_PantherCar1::SetTarget(eng::GameObject* target, eng::Vector3 point, bool dealsDamage) {
  targetObj = target;
  targetPos = point;
  hasDame = dealsDamage;
  isAuto = target != nullptr;
}

void Bullet_PantherCar1::OnEnable() {
  speed = kSpeed;
  if (!isGetData) AddData(carID);
  // Computed from originalDamage at each enable, so the buff never compounds over reuse: 200 with
  // a buff of 0.5 gives 300.
  damageSkill = percentBuffDame > 0
                    ? originalDamage + static_cast<int>(percentBuffDame * static_cast<float>(originalDamage))
                    : originalDamage;
  CriticalDame();
  if (isAuto)
    StartCoroutine(MoveAuto());
  else
    MoveNormal();
  StartCoroutine(Despawn());
}

void Bullet_PantherCar1::FollowPath(std::vector<eng::Vector3> points, float duration) {
  path_.Kill();
  path_ = eng::tween::MovePath(transform(), std::move(points), duration, eng::tween::PathType::CatmullRom,
                               eng::tween::PathMode::Full3D, 10);
  path_.SetEase(eng::tween::Ease::Flash).SetLookAt(kLookAhead);
}

void Bullet_PantherCar1::MoveNormal() {
  const eng::Vector3 p0 = transform().position();
  const eng::Vector3 t = targetPos;
  // The peak is measured from the launch height, not the target's: from (0, 1, 0) to (28, 0, 0) it
  // is (14, 2.5, 0), and the flight lasts about 2 s.
  const eng::Vector3 mid{(p0.x + t.x) / 2, p0.y + kArcRise, (p0.z + t.z) / 2};
  FollowPath({p0, mid, t}, eng::Vector3::Distance(t, p0) / kArcPace);
}

eng::Routine Bullet_PantherCar1::MoveAuto() {
  eng::GameObject* target = targetObj.get();
  if (!target) co_return;
  const eng::Vector3 p0 = transform().position();
  targetPos = target->transform().position();
  const eng::Vector3 d = (targetPos - p0).normalized();
  // Negative `along` lies behind the launcher. The offsets are plain units, so the loop has the
  // same size at any target distance.
  const auto at = [&](float along, float up) { return p0 + d * along + eng::Vector3{0, up, 0}; };
  FollowPath({p0, at(-0.71f, 0.58f), at(-0.5f, 1.45f), at(0.36f, 1.82f), at(1.37f, 1.56f)}, kFlourish);
  // Counted from the path's start: after 0.35 s of loop, 0.15 s of hover remain before Update
  // moves the missile.
  co_await eng::WaitSeconds(kHover);
  isRunFollow = true;
}

void Bullet_PantherCar1::Update() {
  if (!isRunFollow) return;
  eng::GameObject* target = targetObj.get();
  // The car may vanish or be switched off during the chase, so it is checked each frame.
  if (!target || !target->activeInHierarchy()) {
    ShowEffectEx();
    return;
  }
  targetPos = target->transform().position();
  const eng::Vector3 to = targetPos - transform().position();
  // A target standing on the missile gives no direction: nothing moves.
  if (to.sqrMagnitude() <= 0) return;
  transform().SetPosition(transform().position() + to.normalized() * speed * world().clock().deltaTime);
}

eng::Routine Bullet_PantherCar1::Despawn() {
  // A chasing missile has no time or distance limit.
  if (isAuto) co_return;
  while (eng::Vector3::Distance(transform().position(), targetPos) > kArrived) co_await eng::NextFrame();
  ShowEffectEx();
}

void Bullet_PantherCar1::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& touched = other.gameObject();
  if (touched.GetComponentInParent<HitEntry>() && !touched.CompareTag("Bot")) {
    // The shooter's own car and a team mate neither take damage nor stop it.
    HitEntry* entry = HittableEntry(other);
    if (!entry) return;
    if (hasDame) entry->TakeDamage(*this, {}, false, false, false, true);
    ShowEffectEx();
    return;
  }
  if (touched.CompareTag("Map")) ShowEffectEx();
}

void Bullet_PantherCar1::ShowEffectEx() {
  Bullet::ShowEffectEx();
  // A pending hover wait could otherwise raise isRunFollow again after the reset below.
  StopAllCoroutines();
  // The path ends with the missile: the pool's next shot must not ride it.
  path_.Kill();
  targetObj = {};
  targetPos = {};
  isRunFollow = false;
}
