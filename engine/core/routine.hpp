#pragma once
// Timed routines as C++20 coroutines.
//
//   eng::Routine Blink(float s) {
//     co_await eng::WaitSeconds(s);      // scaled time
//     co_await eng::NextFrame();
//     co_await eng::WaitUntil([&] { return ready; });
//     co_await Other();                  // nested: runs at once, dies with us
//   }
//   component->StartCoroutine(Blink(1.0f));
//
// The first step runs inside StartCoroutine. A routine belongs to the
// component that started it and to that component's object: it ends when the
// object is deactivated or destroyed (not when the component is disabled).
// A wait of 0 or less resumes next frame. A routine that throws ends alone,
// with the error logged.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/async_operation.hpp"

namespace eng {

struct RoutineEntry;

enum class WaitKind : std::uint8_t {
  None,
  NextFrame,
  Seconds,
  RealSeconds,
  EndOfFrame,
  FixedStep,
  Until,
  Async,
  Child
};

struct WaitState {
  WaitKind kind = WaitKind::None;
  std::uint64_t frame = 0;  // frame in which the wait began
  double until = 0;         // target time for timed waits
  std::function<bool()> condition;
  AsyncOp op;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<promise_type> parent;
    std::coroutine_handle<promise_type> child;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine nests it: it starts at once and the parent resumes when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

// Shared between a started routine and its handles.
struct RoutineStatus {
  bool running = true;
  RoutineEntry* entry = nullptr;  // while running
};

// Handle to a started routine, for stopping it. Reads as not running once the
// routine has ended, for whatever reason.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineStatus> status) : status_(std::move(status)) {}
  bool running() const { return status_ && status_->running; }
  explicit operator bool() const { return running(); }
  RoutineEntry* entry() const { return running() ? status_->entry : nullptr; }

 private:
  std::shared_ptr<RoutineStatus> status_;
};

namespace detail {
// Records a wait on the awaiting routine; the scheduler of the current world
// resumes it when the wait is over.
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return state.kind == WaitKind::Async && (!state.op || state.op->isDone()); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitSeconds(double seconds);
detail::WaitAwaiter WaitRealSeconds(double seconds);
detail::WaitAwaiter WaitEndOfFrame();
detail::WaitAwaiter WaitFixedStep();
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
// Resumes the frame after the operation is done (at once if it already is).
detail::WaitAwaiter WaitFor(AsyncOp op);

}  // namespace eng
