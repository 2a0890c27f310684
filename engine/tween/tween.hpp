#pragma once
// Tweens: values that move from where they are to an end value over a
// duration, driven by the world's frame clock (see TweenService).
//
// A tween is made by one of the creators (To, Move, Path, ...), captures its
// start value at its first update after the delay, and is killed when it
// completes (unless auto-kill is off), when Kill is called, or when its target
// object is destroyed. Deactivating the target does not stop it. A tween made
// during a frame starts counting from the next frame.
//
// `Tween` is a handle: copies refer to the same tween; an empty handle or one
// whose tween was killed ignores every call.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/ease.hpp"

namespace eng {
class World;
}

namespace eng::tween {

enum class LoopType { Restart, Yoyo };

// What a tween belongs to: its world, and the object whose destruction kills
// it and by which it can be killed. The default is the current world, no object.
// Killing by a scene object also kills the tweens aimed at its components.
struct Target {
  World* world = nullptr;
  std::shared_ptr<Lifetime> life;
  const void* id = nullptr;
  const void* owner = nullptr;  // the scene object of id (id itself for an object)

  Target();
  Target(GameObject& object);    // NOLINT: implicit on purpose
  Target(Component& component);  // NOLINT
  Target(Transform& transform);  // NOLINT: the transform's object
};

namespace detail {

struct TweenCore {
  World* world = nullptr;
  std::shared_ptr<Lifetime> life;
  bool hasTarget = false;
  const void* id = nullptr;
  const void* owner = nullptr;

  float duration = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  bool isPath = false;
  float lookAhead = -1;  // path tweens: < 0 keeps the rotation

  bool paused = false;
  bool killed = false;
  bool complete = false;
  bool delayDone = false;
  bool started = false;
  double delayElapsed = 0;
  double position = 0;  // seconds played, loops included
  int completedLoops = 0;
  std::uint64_t holdFrame = 0;  // made or restarted on this frame: no time passes yet

  std::function<void()> startup;           // captures the start value
  std::function<void(float eased)> apply;  // writes the value at an eased progress
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

// Registers a new tween with its world's service; empty when there is no world.
std::shared_ptr<TweenCore> Create(const Target& target, float duration, std::function<void()> startup,
                                  std::function<void(float)> apply);

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color LerpValue(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float Snap(float v) { return std::round(v); }
inline Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
inline Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
inline Color Snap(Color c) { return c; }
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Color c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
// Logs and answers false for a value that must not reach a setter.
bool CheckFinite(bool finite, const char* what);

}  // namespace detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Settings (chainable).
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // loops < 0 plays forever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // true: runs on real time, unaffected by the time scale.
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetAutoKill(bool autoKill);
  Tween& SetTarget(const Target& target);
  // Path tweens: turn the target to look along the path, lookAhead (fraction
  // of the path, 0.0001..0.9999) ahead of where it is.
  Tween& SetLookAt(float lookAhead);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);  // after each loop
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // Control.
  Tween& Pause();
  Tween& Play();
  // Back to the start values (and the delay when includeDelay), playing.
  Tween& Restart(bool includeDelay = true);
  // Jumps to the end and completes (does nothing for endless loops).
  void Complete();
  void Kill(bool complete = false);

  // State.
  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const { return IsActive() && !core_->paused && !core_->complete; }
  bool IsComplete() const { return core_ && core_->complete; }
  explicit operator bool() const { return IsActive(); }
  float Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0.0f; }
  float Duration() const { return core_ ? core_->duration : 0.0f; }
  int CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

  const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<detail::TweenCore> core_;
};

// Any value with a getter and a setter: float, Vector2, Vector3 or Color.
// UI code tweens anchored positions, scroll positions and alphas this way.
template <class T, class Getter, class Setter>
Tween To(Getter getter, Setter setter, T end, float duration, const Target& target = {}, bool snapping = false) {
  if (!detail::CheckFinite(detail::Finite(end), "tween end value")) return {};
  auto from = std::make_shared<T>();
  return Tween(detail::Create(
      target, duration, [getter, from] { *from = static_cast<T>(getter()); },
      [setter, from, end, snapping](float e) {
        T v = detail::LerpValue(*from, end, e);
        setter(snapping ? detail::Snap(v) : v);
      }));
}

// An alpha (or any float) from its current value to end.
template <class Getter, class Setter>
Tween Fade(Getter getter, Setter setter, float end, float duration, const Target& target = {}) {
  return To<float>(std::move(getter), std::move(setter), end, duration, target);
}

// Calls fn after `seconds` (scaled time unless unscaledTime).
Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaledTime = false, const Target& target = {});

// Kills every tween of that target; returns how many.
int Kill(const Target& target, bool complete = false);
// Tweens of that target that are alive (playing, paused or waiting).
int CountOf(const Target& target);

}  // namespace eng::tween
