/*
 * Carries each routine from wait to wait: Start runs the first step, Run resumes the innermost
 * coroutine, and Enqueue files the entry by the wait it stopped at. A pass first moves its tickets
 * out of the queues into a buffer and then resumes them, so a wait begun during the pass is left
 * for a later one. Stopping marks the entry and invalidates its ticket but frees nothing. Reap
 * destroys frames and recycles entries once depth_ is back to 0, so no frame is freed under a
 * running pass.
 */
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
// Whether a wait polled by the frame pass is over.
bool FrameWaitOver(const WaitState& w, const FrameClock& c) {
  if (w.frame >= c.frameCount) return false;  // began this frame: next one at the earliest
  switch (w.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return c.time >= w.until;
    case WaitKind::RealSeconds: return c.realtimeSinceStartup >= w.until;
    case WaitKind::Until: return !w.condition || w.condition();
    case WaitKind::Async: return !w.op || w.op->isDone();
    default: return false;
  }
}
// Min-heap order on due time.
constexpr auto kDueLater = [](const auto& a, const auto& b) { return a.due > b.due; };
// Ids start at 1 and are not reused, so an old ticket fails here even after its entry was recycled
// for another routine. The pool keeps entries allocated until the scheduler dies, so the pointer
// in a stale ticket can still be read.
bool Live(RoutineEntry* e, std::uint64_t ticket) { return e->ticket == ticket; }
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : pool_) {
    if (e->status) {
      e->status->running = false;
      e->status->entry = nullptr;
    }
    // Just the top handle is destroyed: a nested frame belongs to the Routine object that was
    // awaited, and inner merely borrows it.
    if (e->top) e->top.destroy();
  }
}

RoutineEntry& RoutineScheduler::Allocate() {
  if (free_.empty()) return *pool_.emplace_back(std::make_unique<RoutineEntry>());
  RoutineEntry* e = free_.back();
  free_.pop_back();
  return *e;
}

void RoutineScheduler::Release(RoutineEntry& e) {
  // Resets the ticket to 0 and drops the references and status. The frame must be destroyed
  // beforehand, as overwriting top does not free it.
  e = RoutineEntry{};
  free_.push_back(&e);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto& host = owner.gameObject();
  if (!host.activeInHierarchy() || host.destroyPending()) {
    Log::Warning("routine not started: its object \"" + host.name() + "\" is inactive");
    // The routine was not released yet, so its destructor frees the unstarted frame.
    return {};
  }
  RoutineEntry& e = Allocate();
  e.top = routine.release();
  e.top.promise().entry = &e;
  e.owner = &owner;
  e.host = &host;
  e.scheduler = this;
  e.status = std::make_shared<RoutineStatus>();
  e.status->entry = &e;
  e.order = nextOrder_++;
  e.hostSlot = host.hostedRoutines_.size();
  host.hostedRoutines_.push_back(&e);
  ++running_;
  // Taken before the first step: a routine that ends in that step may be reaped below, which
  // empties e.status.
  RoutineHandle handle(e.status);
  ++depth_;
  Run(e);  // the first step runs inside the start call
  --depth_;
  ReapIfOutermost();
  return handle;
}

void RoutineScheduler::Run(RoutineEntry& e) {
  // The wait that just ended belongs to the deepest nested routine, so that one is resumed, not
  // the top.
  auto inner = Innermost(e.top);
  WaitState& wait = inner.promise().wait;  // over: let go of what it held
  wait.kind = WaitKind::None;
  if (wait.condition) wait.condition = nullptr;
  if (wait.op) wait.op.reset();
  e.active = true;
  // Returns when the chain reaches its next wait or its end; children that start and parents that
  // continue on the way all run within this one call.
  inner.resume();
  e.active = false;
  // Tested before done(), because an error in a nested routine leaves the top frame suspended and
  // not done.
  if (e.error) {
    Log::Error("routine of \"" + (e.host ? e.host->name() : std::string("?")) +
               "\" ended with an error: " + Describe(e.error));
    MarkStopped(e);
  } else if (e.top.done()) {
    MarkStopped(e);
  } else if (!e.owner || !e.host || !e.host->activeInHierarchy()) {
    MarkStopped(e);  // its object went away while it ran: it ends at this wait
  } else if (!e.stopped) {
    Enqueue(e);
  }
}

void RoutineScheduler::Enqueue(RoutineEntry& e) {
  // Looked up again, since the step may have entered or left nested routines.
  e.inner = Innermost(e.top);
  const WaitState& w = e.inner.promise().wait;
  const FrameClock& c = world_.clock();
  switch (w.kind) {
    case WaitKind::NextFrame:
    case WaitKind::Until:
    case WaitKind::Async: Push(frame_, WaitQueue::Frame, e); break;
    case WaitKind::Seconds:
      if (w.until > c.time) {
        Push(scaled_, WaitQueue::Scaled, w.until, e);
      } else {
        Push(frame_, WaitQueue::Frame, e);  // 0 or less: next frame
      }
      break;
    case WaitKind::RealSeconds:
      if (w.until > c.realtimeSinceStartup) {
        Push(real_, WaitQueue::Real, w.until, e);
      } else {
        Push(frame_, WaitQueue::Frame, e);
      }
      break;
    case WaitKind::FixedStep: Push(fixed_, WaitQueue::Fixed, e); break;
    case WaitKind::EndOfFrame: Push(endOfFrame_, WaitQueue::EndOfFrame, e); break;
    default: break;  // suspended on nothing this scheduler knows: only a stop ends it
  }
}

void RoutineScheduler::Push(List& list, WaitQueue q, RoutineEntry& e) {
  // A fresh id for each queued wait makes earlier tickets of this entry stale.
  e.ticket = nextTicket_++;
  e.queue = q;
  list.items.push_back({&e, e.ticket, e.order});
}

void RoutineScheduler::Push(Heap& heap, WaitQueue q, double due, RoutineEntry& e) {
  e.ticket = nextTicket_++;
  e.queue = q;
  heap.items.push_back({due, {&e, e.ticket, e.order}});
  std::push_heap(heap.items.begin(), heap.items.end(), kDueLater);
}

void RoutineScheduler::NoteStale(WaitQueue q) {
  // Stopped routines leave their tickets; drop them once they are the majority.
  auto crowded = [](std::size_t stale, std::size_t size) { return stale > 64 && stale * 2 > size; };
  auto compactList = [&](List& l) {
    if (!crowded(++l.stale, l.items.size())) return;
    std::erase_if(l.items, [](const Ticket& t) { return !Live(t.entry, t.id); });
    l.stale = 0;
  };
  auto compactHeap = [&](Heap& h) {
    if (!crowded(++h.stale, h.items.size())) return;
    std::erase_if(h.items, [](const Timed& t) { return !Live(t.ticket.entry, t.ticket.id); });
    // Erasing from the middle breaks the heap order that the front check in TakeDue relies on.
    std::make_heap(h.items.begin(), h.items.end(), kDueLater);
    h.stale = 0;
  };
  switch (q) {
    case WaitQueue::Frame: compactList(frame_); break;
    case WaitQueue::Fixed: compactList(fixed_); break;
    case WaitQueue::EndOfFrame: compactList(endOfFrame_); break;
    case WaitQueue::Scaled: compactHeap(scaled_); break;
    case WaitQueue::Real: compactHeap(real_); break;
    case WaitQueue::None: break;
  }
}

void RoutineScheduler::Take(List& list, std::vector<Ticket>& due) {
  for (const Ticket& t : list.items) {
    if (!Live(t.entry, t.id)) continue;
    // The ticket stays valid until RunDue reaches it, but a stop before then must not count as
    // stale in a queue it has left.
    t.entry->queue = WaitQueue::None;
    due.push_back(t);
  }
  list.items.clear();
  list.stale = 0;
}

void RoutineScheduler::TakeDue(Heap& heap, double now, std::vector<Ticket>& due) {
  auto& items = heap.items;
  auto take = [&](const Ticket& t) {
    if (Live(t.entry, t.id)) {
      t.entry->queue = WaitQueue::None;
      due.push_back(t);
    } else if (heap.stale > 0) {
      --heap.stale;
    }
  };
  // One by one while few are due; when many are, the rest in one sweep and a
  // rebuild of what stays.
  std::size_t budget = items.size() / 16 + 4;
  while (!items.empty() && items.front().due <= now) {
    if (budget-- == 0) {
      // Moves the waits not yet due to the front, so the due ones form the tail that is taken and
      // erased.
      auto over = std::partition(items.begin(), items.end(), [&](const Timed& t) { return t.due > now; });
      for (auto it = over; it != items.end(); ++it) take(it->ticket);
      items.erase(over, items.end());
      std::make_heap(items.begin(), items.end(), kDueLater);
      return;
    }
    std::pop_heap(items.begin(), items.end(), kDueLater);
    take(items.back().ticket);
    items.pop_back();
  }
}

std::vector<RoutineScheduler::Ticket> RoutineScheduler::Borrow() {
  // Leaves spare_ empty, so a pass started from within another gets a buffer of its own; GiveBack
  // then keeps the larger.
  std::vector<Ticket> buffer = std::move(spare_);
  buffer.clear();
  return buffer;
}

void RoutineScheduler::GiveBack(std::vector<Ticket> buffer) {
  if (buffer.capacity() > spare_.capacity()) spare_ = std::move(buffer);
}

template <class Ready>
void RoutineScheduler::RunDue(std::vector<Ticket>& due, Ready ready) {
  auto byOrder = [](const Ticket& a, const Ticket& b) { return a.order < b.order; };
  // Tickets gathered from several queues can be out of start order. The linear check spares a sort
  // when they are not.
  if (!std::is_sorted(due.begin(), due.end(), byOrder)) std::sort(due.begin(), due.end(), byOrder);
  ++depth_;
  for (const Ticket& t : due) {
    RoutineEntry& e = *t.entry;
    if (!Live(&e, t.id)) continue;  // stopped by a routine that ran before it
    // The ticket is used up here; Enqueue gives a new one if the routine waits again.
    e.ticket = 0;
    if (!e.owner || !e.host || !e.host->activeInHierarchy()) {
      MarkStopped(e);
      continue;
    }
    bool go = false;
    try {
      // This can call a caller's condition, which may throw. The failure ends that routine alone
      // and the loop goes on with the others.
      go = ready(e.inner.promise().wait);
    } catch (...) {
      e.error = std::current_exception();
      Log::Error("routine wait condition failed: " + Describe(e.error));
      MarkStopped(e);
      continue;
    }
    if (go) {
      Run(e);
    } else {
      Enqueue(e);  // not over yet: back in its queue for a later pass
    }
  }
  --depth_;
  ReapIfOutermost();
}

void RoutineScheduler::ResumeFrame() {
  const FrameClock& c = world_.clock();
  std::vector<Ticket> due = Borrow();
  // All three sources share one buffer, so start order also holds between polled waits and timers.
  Take(frame_, due);
  TakeDue(scaled_, c.time, due);
  TakeDue(real_, c.realtimeSinceStartup, due);
  if (!due.empty()) RunDue(due, [&](const WaitState& w) { return FrameWaitOver(w, c); });
  GiveBack(std::move(due));
}

void RoutineScheduler::ResumeFixedStep() {
  std::vector<Ticket> due = Borrow();
  Take(fixed_, due);
  // Everything taken is due. A routine that waits for another fixed step goes into the emptied
  // list and resumes at the next one.
  if (!due.empty()) RunDue(due, [](const WaitState&) { return true; });
  GiveBack(std::move(due));
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::vector<Ticket> due = Borrow();
  Take(endOfFrame_, due);
  if (!due.empty()) RunDue(due, [](const WaitState&) { return true; });
  GiveBack(std::move(due));
}

// Does not touch the coroutine frame, since a routine may be stopped from inside its own step.
void RoutineScheduler::MarkStopped(RoutineEntry& e) {
  if (e.stopped) return;
  e.stopped = true;
  e.status->running = false;
  e.status->entry = nullptr;
  // If a pass has already taken the entry, this is None and no stale count rises; the zeroed
  // ticket makes RunDue skip it.
  const WaitQueue q = std::exchange(e.queue, WaitQueue::None);
  // Must precede NoteStale, whose sweep would otherwise still find this ticket live and keep it.
  e.ticket = 0;
  NoteStale(q);
  if (GameObject* host = e.host.get()) {
    auto& hosted = host->hostedRoutines_;
    RoutineEntry* last = hosted.back();
    // Removal without shifting: stopping A in [A, B, C] moves C to slot 0 and gives [C, B]. The
    // moved entry's hostSlot must follow, or its own stop would remove the wrong one.
    hosted[e.hostSlot] = last;
    last->hostSlot = e.hostSlot;
    hosted.pop_back();
  }
  --running_;
  ended_.push_back(&e);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  RoutineEntry* e = handle.entry();
  // A handle to a routine of another scheduler is ignored, since its queues and counts are not
  // kept here.
  if (!e || e->scheduler != this) return;
  MarkStopped(*e);
  ReapIfOutermost();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  if (!owner) return;
  auto& hosted = owner->gameObject().hostedRoutines_;
  // Going down: a stop moves the last entry, already seen, into the gap.
  for (std::size_t i = hosted.size(); i-- > 0;)
    if (i < hosted.size() && hosted[i]->owner.get() == owner) MarkStopped(*hosted[i]);
  ReapIfOutermost();
}

void RoutineScheduler::StopHostedBy(GameObject* host) {
  if (host->hostedRoutines_.empty()) return;
  while (!host->hostedRoutines_.empty()) MarkStopped(*host->hostedRoutines_.back());
  ReapIfOutermost();
}

void RoutineScheduler::Reap() {
  // Destroying a frame runs the destructors of its locals, which may stop other routines and come
  // back here.
  if (reaping_) return;
  reaping_ = true;
  // Moved out first, so that stops made by those destructors append to ended_ without disturbing
  // the loop; they are freed by a later reap.
  std::vector<RoutineEntry*> ended = std::move(ended_);
  ended_.clear();
  // Frames go in start order; one still executing goes at a later reap.
  std::sort(ended.begin(), ended.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (RoutineEntry* e : ended) {
    if (e->active) {
      ended_.push_back(e);
      continue;
    }
    if (auto h = std::exchange(e->top, {})) h.destroy();
    Release(*e);
  }
  reaping_ = false;
}

}  // namespace eng
