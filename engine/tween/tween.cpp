/*
 * Implements the tween handle and the functions that create, find and kill tweens. Create fills a
 * core from a target and registers it with the world's service, which advances it frame by frame;
 * the handle's setters write straight into that shared core, so changes count from the next
 * advance. Settings need only a core, while the control calls also require that it has not been
 * killed. Non-finite or out-of-range numbers are replaced here, before the advancing code reads
 * them.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_service.hpp"

namespace eng::tween {

Target::Target() : world(World::Current()) {}
// id and owner are the same pointer here, which is how Kill and CountOf recognise a target that
// stands for a whole object and its components.
Target::Target(GameObject& object) : world(&object.world()), life(object.lifetime()), id(&object), owner(&object) {}
// id is the component itself, so killing by it leaves tweens aimed at the object or its other
// components alone.
Target::Target(Component& component)
    : world(&component.world()), life(component.lifetime()), id(&component), owner(&component.gameObject()) {}
Target::Target(Transform& transform) : Target(transform.gameObject()) {}

namespace detail {

bool CheckFinite(bool finite, const char* what) {
  if (!finite) Log::Error(std::string("tween refused: ") + what + " is not a finite number");
  return finite;
}

std::shared_ptr<TweenCore> Create(const Target& target, float duration, std::function<void()> startup,
                                  std::function<void(float)> apply) {
  if (!target.world) {
    Log::Error("tween refused: no world to run it");
    return nullptr;
  }
  // A bad duration gives an instant tween instead of a refusal, so the end value is still written
  // and completion still reported.
  if (!std::isfinite(duration) || duration < 0) {
    Log::Error("tween duration " + std::to_string(duration) + " is not a valid length; using 0");
    duration = 0;
  }
  auto core = std::make_shared<TweenCore>();
  core->world = target.world;
  core->life = target.life;
  // A tween without an object has a null life too; this flag lets the service tell it from one
  // whose object is gone.
  core->hasTarget = target.life != nullptr;
  core->id = target.id;
  core->owner = target.owner;
  core->duration = duration;
  core->startup = std::move(startup);
  core->apply = std::move(apply);
  // Add also holds the tween for the current frame, so settings chained by the caller are in place
  // before its first advance.
  TweenService::Of(*target.world).Add(core);
  return core;
}

}  // namespace detail

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (core_) {
    core_->ease = ease;
    core_->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

// The world is left as it was, because the core stays in the service it was registered with.
Tween& Tween::SetTarget(const Target& target) {
  if (core_) {
    core_->life = target.life;
    core_->hasTarget = target.life != nullptr;
    core_->id = target.id;
    core_->owner = target.owner;
  }
  return *this;
}

Tween& Tween::SetLookAt(float lookAhead) {
  if (!core_) return *this;
  if (!core_->isPath) {
    Log::Warning("SetLookAt applies to path tweens only; ignored");
    return *this;
  }
  // Kept above zero because a zero look-ahead yields no direction, and a negative one means that
  // the rotation is not touched.
  core_->lookAhead = std::isfinite(lookAhead) ? std::clamp(lookAhead, 0.0001f, 0.9999f) : 0.01f;
  return *this;
}

// Each generated setter replaces the earlier callback instead of adding to it.
#define CB_TWEEN_CALLBACK(Name, field)           \
  Tween& Tween::Name(std::function<void()> fn) { \
    if (core_) core_->field = std::move(fn);     \
    return *this;                                \
  }
CB_TWEEN_CALLBACK(OnStart, onStart)
CB_TWEEN_CALLBACK(OnUpdate, onUpdate)
CB_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
CB_TWEEN_CALLBACK(OnComplete, onComplete)
CB_TWEEN_CALLBACK(OnKill, onKill)
#undef CB_TWEEN_CALLBACK

Tween& Tween::Pause() {
  if (IsActive()) core_->paused = true;
  return *this;
}

Tween& Tween::Play() {
  if (IsActive()) core_->paused = false;
  return *this;
}

Tween& Tween::Restart(bool includeDelay) {
  if (!IsActive()) return *this;
  auto& c = *core_;
  c.paused = false;
  c.complete = false;
  c.position = 0;
  c.completedLoops = 0;
  // A delay that has not yet run out starts over even when includeDelay is false; only a finished
  // one can be skipped.
  if (includeDelay || !c.delayDone) {
    c.delayDone = c.delay <= 0;
    c.delayElapsed = 0;
  }
  // Shows the start value at once. The value captured by the first start-up is used again, so
  // nothing is written if start-up has not run.
  if (c.started && c.apply) c.apply(Evaluate(c.ease, 0, c.overshoot));
  if (c.world) c.holdFrame = c.world->clock().frameCount;
  return *this;
}

void Tween::Complete() {
  if (IsActive()) detail::CompleteNow(*core_);
}

void Tween::Kill(bool complete) {
  if (IsActive()) detail::KillNow(*core_, complete);
}

Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaledTime, const Target& target) {
  // The wait is the tween's duration and there is nothing to write, so fn runs as the completion
  // callback. Completing the tween early therefore calls fn early.
  Tween t(detail::Create(target, seconds, nullptr, nullptr));
  t.SetEase(Ease::Linear).SetUpdate(unscaledTime).OnComplete(std::move(fn));
  return t;
}

int Kill(const Target& target, bool complete) {
  if (!target.world) return 0;
  // A world with no tween service has no tweens, so the answer is 0.
  auto* service = target.world->findService<TweenService>();
  return service ? service->Kill(target.id, target.id == target.owner, complete) : 0;
}

int CountOf(const Target& target) {
  if (!target.world) return 0;
  auto* service = target.world->findService<TweenService>();
  return service ? service->Count(target.id, target.id == target.owner) : 0;
}

}  // namespace eng::tween
