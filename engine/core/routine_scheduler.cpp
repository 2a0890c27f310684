#include "engine/core/routine_scheduler.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {
Routine::Handle Innermost(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
std::string Describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown error";
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->top) e->top.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto& host = owner.gameObject();
  if (!host.activeInHierarchy() || host.destroyPending()) {
    Log::Warning("routine not started: its object \"" + host.name() + "\" is inactive");
    return {};
  }
  auto e = std::make_unique<RoutineEntry>();
  e->top = routine.release();
  e->top.promise().entry = e.get();
  e->owner = &owner;
  e->host = &host;
  e->running = std::make_shared<bool>(true);
  RoutineEntry& ref = *e;
  entries_.push_back(std::move(e));
  ++host.hostedRoutines_;
  RoutineHandle handle(ref.running);
  ++depth_;
  Run(ref);  // the first step runs inside the start call
  --depth_;
  if (depth_ == 0) Reap();
  return handle;
}

void RoutineScheduler::Run(RoutineEntry& e) {
  auto inner = Innermost(e.top);
  inner.promise().wait = WaitState{};
  e.active = true;
  inner.resume();
  e.active = false;
  if (e.error) {
    Log::Error("routine of \"" + (e.host ? e.host->name() : std::string("?")) +
               "\" ended with an error: " + Describe(e.error));
    MarkStopped(e);
  } else if (e.top.done()) {
    MarkStopped(e);
  } else if (!e.owner || !e.host || !e.host->activeInHierarchy()) {
    MarkStopped(e);  // its object went away while it ran: it ends at this wait
  }
}

void RoutineScheduler::MarkStopped(RoutineEntry& e) {
  if (!e.stopped && e.host) --e.host->hostedRoutines_;
  e.stopped = true;
  *e.running = false;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (!handle.running()) return;
  for (auto& e : entries_)
    if (e->running == handle.token()) MarkStopped(*e);
  if (depth_ == 0) Reap();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (auto& e : entries_)
    if (!e->stopped && e->owner.get() == owner) MarkStopped(*e);
  if (depth_ == 0) Reap();
}

void RoutineScheduler::StopHostedBy(const GameObject* host) {
  if (host->hostedRoutines_ <= 0) return;
  for (auto& e : entries_)
    if (!e->stopped && e->host.get() == host) MarkStopped(*e);
  if (depth_ == 0) Reap();
}

void RoutineScheduler::Reap() {
  bool any = false;
  for (auto& e : entries_) {
    if (e->stopped && !e->active && e->top) {
      auto h = std::exchange(e->top, {});
      h.destroy();
      any = true;
    }
  }
  if (any) std::erase_if(entries_, [](const auto& e) { return !e->top && !e->active; });
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
  ++depth_;
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *entries_[i];
    if (e.stopped || e.active) continue;
    if (!e.owner || !e.host || !e.host->activeInHierarchy()) {
      MarkStopped(e);
      continue;
    }
    bool go = false;
    try {
      go = ready(Innermost(e.top).promise().wait);
    } catch (...) {
      e.error = std::current_exception();
      Log::Error("routine wait condition failed: " + Describe(e.error));
      MarkStopped(e);
      continue;
    }
    if (go) Run(e);
  }
  --depth_;
  if (depth_ == 0) Reap();
}

void RoutineScheduler::ResumeFrame() {
  const auto& c = world_.clock();
  ResumeWhere([&](WaitState& w) {
    if (w.frame >= c.frameCount) return false;
    switch (w.kind) {
      case WaitKind::NextFrame: return true;
      case WaitKind::Seconds: return c.time >= w.until;
      case WaitKind::RealSeconds: return c.realtimeSinceStartup >= w.until;
      case WaitKind::Until: return !w.condition || w.condition();
      case WaitKind::Async: return !w.op || w.op->isDone();
      default: return false;
    }
  });
}

void RoutineScheduler::ResumeFixedStep() {
  const std::uint64_t serial = fixedSerial_++;
  ResumeWhere([&](WaitState& w) { return w.kind == WaitKind::FixedStep && w.serial <= serial; });
}

void RoutineScheduler::ResumeEndOfFrame() {
  const std::uint64_t serial = endSerial_++;
  ResumeWhere([&](WaitState& w) { return w.kind == WaitKind::EndOfFrame && w.serial <= serial; });
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; }));
}

}  // namespace eng
