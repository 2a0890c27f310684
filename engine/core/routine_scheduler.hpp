#pragma once
// Keeps the running routines of one world and resumes them when their waits end.
//
// Each suspended routine sits in the queue of its wait: timed waits in a
// min-heap by due time (scaled and real time apart), frame waits (next frame,
// condition, asynchronous operation, timers already due) in a list polled
// every frame, fixed-step and end-of-frame waits in lists of their own. A pass
// takes only what is due, and resumes it in start order; a frame with nothing
// due costs a look at each queue's front. A stop leaves a stale ticket behind,
// dropped when it comes up or when stale tickets outnumber live ones. Ended
// routines are freed at the end of the outermost pass, stop or start call.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace eng {

class Component;
class GameObject;
class RoutineScheduler;
class World;

enum class WaitQueue : std::uint8_t { None, Frame, Scaled, Real, Fixed, EndOfFrame };

struct RoutineEntry {
  Routine::Handle top;
  Routine::Handle inner;  // innermost nested routine, whose wait is queued
  Ref<Component> owner;
  Ref<GameObject> host;
  std::shared_ptr<RoutineStatus> status;
  RoutineScheduler* scheduler = nullptr;
  std::uint64_t order = 0;   // start order: routines due together resume in it
  std::uint64_t ticket = 0;  // the queued wait's ticket; 0 when not queued
  WaitQueue queue = WaitQueue::None;
  std::size_t hostSlot = 0;  // index in the host's list of running routines
  bool stopped = false;      // ends at its next suspension
  bool active = false;       // executing right now
  std::exception_ptr error;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAllOf(const Component* owner);
  void StopHostedBy(GameObject* host);

  void ResumeFrame();       // after Update
  void ResumeFixedStep();   // after each fixed step
  void ResumeEndOfFrame();  // after LateUpdate

  std::size_t runningCount() const { return running_; }

 private:
  struct Ticket {
    RoutineEntry* entry;
    std::uint64_t id;
    std::uint64_t order;
  };
  struct Timed {
    double due;
    Ticket ticket;
  };
  struct List {
    std::vector<Ticket> items;
    std::size_t stale = 0;
  };
  struct Heap {
    std::vector<Timed> items;
    std::size_t stale = 0;
  };

  RoutineEntry& Allocate();
  void Release(RoutineEntry& e);
  void Run(RoutineEntry& e);
  void Enqueue(RoutineEntry& e);
  void Push(List& list, WaitQueue q, RoutineEntry& e);
  void Push(Heap& heap, WaitQueue q, double due, RoutineEntry& e);
  void NoteStale(WaitQueue q);
  void Take(List& list, std::vector<Ticket>& due);
  void TakeDue(Heap& heap, double now, std::vector<Ticket>& due);
  template <class Ready>
  void RunDue(std::vector<Ticket>& due, Ready ready);
  std::vector<Ticket> Borrow();
  void GiveBack(std::vector<Ticket> buffer);
  void MarkStopped(RoutineEntry& e);
  void Reap();
  void ReapIfOutermost() {
    if (depth_ == 0 && !ended_.empty()) Reap();
  }

  World& world_;
  std::vector<std::unique_ptr<RoutineEntry>> pool_;
  std::vector<RoutineEntry*> free_;
  std::vector<RoutineEntry*> ended_;  // stopped, frames not yet freed
  List frame_, fixed_, endOfFrame_;
  Heap scaled_, real_;
  std::vector<Ticket> spare_;  // a pass's buffer, kept for its capacity
  std::uint64_t nextOrder_ = 1;
  std::uint64_t nextTicket_ = 1;
  std::size_t running_ = 0;
  int depth_ = 0;  // nesting of passes and start calls: reap only at the outermost
  bool reaping_ = false;
};

}  // namespace eng
