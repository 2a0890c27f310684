/*
 * Moves a collectible through a timed flight: `Fly` runs its three `Leg` calls one after another,
 * waits a moment longer and then destroys the object.
 */
#include "shop/rewards/collect_item.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"

void CollectItem::SetTarget(bool _isCoin, eng::Vector3 targetPos, float _point) {
  isCoin = _isCoin;
  target = targetPos;
  point = _point;
}

void CollectItem::Leg(eng::Vector3 to, float duration, eng::tween::Ease ease) {
  // A leg still running is stopped first, or two tweens would move the transform at once.
  leg_.Kill();
  leg_ = eng::tween::MovePath(transform(), {to}, duration, eng::tween::PathType::CatmullRom,
                              eng::tween::PathMode::Full3D, 10);
  leg_.Pause();
  leg_.SetEase(ease);
  leg_.Restart();
}

eng::Routine CollectItem::Fly() {
  eng::Random& random = world().random();
  const eng::Vector3 p0 = transform().position();
  const eng::Vector3 p1{p0.x + random.Range(-1.0f, 1.0f), p0.y + random.Range(1.0f, 2.0f), p0.z};
  Leg(p1, timeCase1, eng::tween::Ease::OutSine);
  co_await eng::WaitSeconds(timeCase1);
  Leg({p1.x, p1.y - random.Range(0.2f, 0.4f), p1.z}, timeCase2, eng::tween::Ease::InSine);
  co_await eng::WaitSeconds(timeCase2);
  // `target` is read only here, so a `SetTarget` call still counts until the second leg ends,
  // about 0.6 s in with the default times.
  Leg(target, timeCase3, eng::tween::Ease::Flash);
  co_await eng::WaitSeconds(timeCase3);
  co_await eng::WaitSeconds(0.1);
  co_await eng::WaitSeconds(0.05);
  world().Destroy(&gameObject());
}
