/*
 * Runs the play state of a particle system on a clock of its own. Play starts that clock, and
 * Update advances it, ends emission and then waits out the last lifetime before Finish. The calls
 * that take withChildren go through ForEach, so each system decides from its own state.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace eng {

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    if (!ps.gameObject().activeInHierarchy()) return;
    // Resuming keeps time_ and emitEnd_ and does not count as a new play.
    if (ps.state_ == State::Paused) {
      ps.state_ = State::Playing;
      return;
    }
    // A system that is playing but no longer emitting passes this test and starts over from time
    // 0.
    if (ps.state_ == State::Playing && ps.emitting_) return;  // already playing
    ps.state_ = State::Playing;
    ps.emitting_ = true;
    ps.time_ = 0;
    ps.emitEnd_ = -1;
    ++ps.playCount_;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& ps) {
    if (ps.state_ == State::Stopped) return;
    ps.emitting_ = false;
    // A second Stop keeps the first end, so it cannot prolong the wait for the last particles.
    if (ps.emitEnd_ < 0) ps.emitEnd_ = ps.time_;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.Finish();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    // Does nothing to a system that is still emitting.
    if (ps.state_ != State::Stopped && !ps.emitting_) ps.Finish();
  });
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  state_ = State::Stopped;
  emitting_ = false;
}

void ParticleSystem::Finish() {
  state_ = State::Stopped;
  emitting_ = false;
}

void ParticleSystem::Update() {
  if (state_ != State::Playing) return;
  const auto& clock = world().clock();
  time_ += (main.useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime) * std::max(0.0f, main.simulationSpeed);
  const double start = std::max(0.0f, main.startDelay.upper());
  if (emitting_ && !main.loop && time_ >= start + std::max(0.0f, main.duration)) {
    emitting_ = false;
    // Uses the planned end, not time_, so a long frame adds no life: delay 1, duration 5 and
    // lifetime 2 end emission at 6 and finish at 8.
    emitEnd_ = start + std::max(0.0f, main.duration);
  }
  if (emitting_) return;
  if (time_ < emitEnd_ + std::max(0.0f, main.startLifetime.upper())) return;
  // Comes before the stop action, so a Play from the callback starts afresh and is not undone.
  Finish();
  switch (main.stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: gameObject().SetActive(false); break;
    case ParticleStopAction::Destroy: world().Destroy(&gameObject()); break;
    case ParticleStopAction::Callback: gameObject().SendMessage("OnParticleSystemStopped"); break;
  }
}

}  // namespace eng
