/*
 * Connects coroutines to the scheduler through their promises: a wait records its kind, target
 * time and condition in the promise that awaits it, and a nested routine is linked to its parent
 * under the same entry. Control moves between parent and child directly, without the scheduler.
 * When a wait suspends the innermost routine, control returns to the scheduler, which reads the
 * recorded wait.
 */
#include "engine/core/routine.hpp"

#include "engine/core/routine_scheduler.hpp"
#include "engine/core/world.hpp"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  // With an error in the entry the parent stays suspended: control falls back to the scheduler,
  // which ends the whole chain.
  if (p.parent && !(p.entry && p.entry->error)) {
    auto parent = p.parent;
    // Cleared before the parent resumes, or the search for the innermost routine would end at this
    // finished frame.
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (entry && !entry->error) entry->error = std::current_exception();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = h_.promise();
  child.parent = parent;
  child.entry = parent.promise().entry;
  parent.promise().child = h_;
  parent.promise().wait = WaitState{WaitKind::Child};
  return h_;
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  // Field by field: most waits carry neither a condition nor an operation.
  WaitState& s = h.promise().wait;
  s.kind = state.kind;
  s.frame = state.frame;
  s.until = state.until;
  // Skipping empty ones leaves nothing old behind, as the scheduler clears both before each
  // resume.
  if (state.condition) s.condition = std::move(state.condition);
  if (state.op) s.op = std::move(state.op);
  if (World* w = World::Current()) {
    const auto& clock = w->clock();
    s.frame = clock.frameCount;
    // A delay becomes a target: 2 seconds awaited at time 10 gives 12.
    if (s.kind == WaitKind::Seconds) s.until += clock.time;
    if (s.kind == WaitKind::RealSeconds) s.until += clock.realtimeSinceStartup;
  }
}
}  // namespace detail

detail::WaitAwaiter NextFrame() { return {WaitState{WaitKind::NextFrame}}; }
detail::WaitAwaiter WaitSeconds(double seconds) {
  WaitState s{WaitKind::Seconds};
  s.until = seconds;
  return {std::move(s)};
}
detail::WaitAwaiter WaitRealSeconds(double seconds) {
  WaitState s{WaitKind::RealSeconds};
  s.until = seconds;
  return {std::move(s)};
}
detail::WaitAwaiter WaitEndOfFrame() { return {WaitState{WaitKind::EndOfFrame}}; }
detail::WaitAwaiter WaitFixedStep() { return {WaitState{WaitKind::FixedStep}}; }
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  WaitState s{WaitKind::Until};
  s.condition = std::move(condition);
  return {std::move(s)};
}
detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}
detail::WaitAwaiter WaitFor(AsyncOp op) {
  WaitState s{WaitKind::Async};
  s.op = std::move(op);
  return {std::move(s)};
}

}  // namespace eng
