/*
 * Runs the tweens of a world once a frame. Update kills those whose object is gone, passes over
 * those held for this frame and hands the rest to Advance, which uses up the delay, runs start-up
 * once, moves the position on, writes the value and then calls the callbacks. Callbacks may create
 * or kill tweens, so killing only sets a flag, the list is walked by index, and dead entries are
 * erased after the walk.
 */
#include "engine/tween/tween_service.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.hpp"

namespace eng::tween {
namespace detail {
namespace {

// Keeps an exception inside the failing callback, so that it cannot stop the frame's other tweens.
template <class Fn>
void Call(const Fn& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween ") + what + " callback failed: " + e.what());
  } catch (...) {
    Log::Error(std::string("tween ") + what + " callback failed");
  }
}

// Infinity lets endless tweens share the comparisons in Advance, since no position reaches it.
double TotalLength(const TweenCore& c) {
  if (c.loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(c.duration) * c.loops;
}

// Writes the value the tween has after `position` seconds of play.
void ApplyAt(TweenCore& c, double position) {
  if (!c.apply) return;
  // A zero duration leaves nothing to divide by, so such a tween counts as being at its end.
  float t = 1;
  int loop = 0;
  if (c.duration > 0) {
    loop = static_cast<int>(std::floor(position / c.duration));
    double local = position - static_cast<double>(loop) * c.duration;
    // At the very end the division gives one loop too many: with duration 2, 3 loops and position
    // 6, loop is 3 and local 0, which would write the start value. It is moved back to the end of
    // loop 2.
    if (c.loops >= 0 && loop >= c.loops) {
      loop = c.loops - 1;
      local = c.duration;
    }
    t = static_cast<float>(local / c.duration);
  } else if (c.loops >= 0) {
    loop = c.loops - 1;
  }
  // Odd loops run backwards. Turning t round before easing plays the curve itself in reverse, and
  // two yoyo loops end at progress 0.
  if (c.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  c.apply(Evaluate(c.ease, t, c.overshoot));
}

void Startup(TweenCore& c) {
  if (c.started) return;
  // Set before the calls, so that a start callback which completes the tween does not run start-up
  // a second time.
  c.started = true;
  Call(c.startup, "start-up");
  Call(c.onStart, "start");
}

}  // namespace

void Advance(TweenCore& c, double dt) {
  if (c.killed || c.complete || c.paused) return;
  if (!c.delayDone) {
    c.delayElapsed += dt;
    if (c.delayElapsed + 1e-9 < c.delay) return;
    // Time beyond the delay is played at once: a delay of 0.5 with 0.54 elapsed leaves 0.04.
    // Without a delay the whole step passes through.
    dt = std::max(0.0, c.delayElapsed - c.delay);
    c.delayDone = true;
  }
  Startup(c);
  if (c.killed) return;  // a start callback may kill it
  c.position += dt;
  const double total = TotalLength(c);
  // Loops passed (bounded so that a tiny duration cannot spin here).
  int passed = 0;
  if (c.duration > 0) {
    // The small tolerance absorbs rounding at a loop's end. With duration 1, 5 loops, position 3.2
    // and one loop already counted, done is 3 and passed is 2.
    double done = std::floor((std::min(c.position, total) + 1e-9) / c.duration);
    passed = static_cast<int>(std::min(done, 1e6)) - c.completedLoops;
  } else if (c.loops >= 0) {
    passed = c.loops - c.completedLoops;
  }
  if (c.position + 1e-9 >= total) {
    c.position = total;
    ApplyAt(c, total);
    // The final state is set before the callbacks, so they see a completed tween.
    c.completedLoops = c.loops;
    c.complete = true;
    Call(c.onUpdate, "update");
    // Step callbacks are capped at 64 a frame, while completedLoops takes the full number.
    for (int i = 0; i < std::min(passed, 64); ++i) Call(c.onStepComplete, "step-complete");
    Call(c.onComplete, "complete");
    if (c.autoKill && !c.killed) KillNow(c, false);
    return;
  }
  ApplyAt(c, c.position);
  Call(c.onUpdate, "update");
  if (passed > 0) {
    // Counted first, so the step callbacks read the new total.
    c.completedLoops += passed;
    for (int i = 0; i < std::min(passed, 64); ++i) Call(c.onStepComplete, "step-complete");
  }
}

void CompleteNow(TweenCore& c) {
  if (c.killed || c.complete || c.loops < 0) return;
  // Skips the rest of the delay, but start-up must still run because apply needs the start value.
  // Unlike Advance, this path calls neither onUpdate nor onStepComplete.
  c.delayDone = true;
  Startup(c);
  if (c.killed) return;
  c.position = TotalLength(c);
  ApplyAt(c, c.position);
  c.completedLoops = c.loops;
  c.complete = true;
  Call(c.onComplete, "complete");
  if (c.autoKill && !c.killed) KillNow(c, false);
}

void KillNow(TweenCore& c, bool complete) {
  if (c.killed) return;
  if (complete) CompleteNow(c);
  // With auto-kill on, CompleteNow has already killed it; without this check onKill would be
  // called twice.
  if (c.killed) return;
  // Set before the callback, so a Kill from inside onKill returns at once.
  c.killed = true;
  Call(c.onKill, "kill");
}

}  // namespace detail

TweenService::TweenService(World& world) : world_(world) {
  hook_ = world_.AddFrameHook(FramePhase::Update, [this] { Update(); });
}

TweenService::~TweenService() { world_.RemoveFrameHook(hook_); }

void TweenService::Add(std::shared_ptr<detail::TweenCore> core) {
  core->holdFrame = world_.clock().frameCount;
  tweens_.push_back(std::move(core));
}

void TweenService::Update() {
  const auto& clock = world_.clock();
  const std::size_t n = tweens_.size();  // tweens made by callbacks start next frame
  for (std::size_t i = 0; i < n; ++i) {
    auto core = tweens_[i];  // keeps it alive while its callbacks run
    if (core->killed) continue;
    if (core->hasTarget && !(core->life && core->life->alive)) {
      detail::KillNow(*core, false);  // its object is gone: nothing to write to
      continue;
    }
    if (core->holdFrame == clock.frameCount) continue;
    detail::Advance(*core, core->unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
  }
  std::erase_if(tweens_, [](const auto& c) { return c->killed; });
}

namespace {
bool Matches(const detail::TweenCore& c, const void* id, bool byOwner) {
  return !c.killed && (c.id == id || (byOwner && c.owner == id));
}
}  // namespace

int TweenService::Kill(const void* id, bool byOwner, bool complete) {
  // A null id would otherwise match the tweens made without an object, whose id is null too.
  if (!id) return 0;
  int count = 0;
  // The size is read again on each turn because callbacks run by KillNow may add tweens; matching
  // new ones are killed as well.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    auto core = tweens_[i];
    if (!Matches(*core, id, byOwner)) continue;
    detail::KillNow(*core, complete);
    ++count;
  }
  return count;
}

int TweenService::Count(const void* id, bool byOwner) const {
  if (!id) return 0;
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& c) { return Matches(*c, id, byOwner); }));
}

int TweenService::KillAll(bool complete) {
  int count = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    auto core = tweens_[i];
    if (core->killed) continue;
    detail::KillNow(*core, complete);
    ++count;
  }
  return count;
}

std::size_t TweenService::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& c) { return !c->killed; }));
}

}  // namespace eng::tween
