/*
 * Gives each client world a thread of its own and makes the worlds take turns. The driver builds,
 * steps and destroys every world through Run, which blocks until Loop has finished the task on the
 * client's thread. The two sides share one mutex, one condition variable and the fields they
 * guard.
 */
#include "engine/core/lockstep.hpp"

namespace eng {

// thread_ is declared last, so the mutex and flags are already constructed when Loop starts using
// them.
ClientThread::ClientThread() : thread_([this] { Loop(); }) {}

ClientThread::~ClientThread() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void ClientThread::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    cv_.wait(lock, [&] { return quit_ || task_; });
    if (task_) {
      const auto* task = task_;
      lock.unlock();
      std::exception_ptr error;
      try {
        (*task)();
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      error_ = error;
      // Cleared before the next wait, or the loop would run the same task again.
      task_ = nullptr;
      done_ = true;
      cv_.notify_all();
      continue;
    }
    if (quit_) return;
  }
}

// Only a pointer to fn is kept, which stays valid because this call waits for done_. A task must
// not call Run on its own thread: it would wait for itself forever.
void ClientThread::Run(const std::function<void()>& fn) {
  std::unique_lock lock(mutex_);
  task_ = &fn;
  done_ = false;
  cv_.notify_all();
  cv_.wait(lock, [&] { return done_; });
  // Emptying error_ keeps the next Run from throwing the same exception again.
  if (auto e = std::exchange(error_, nullptr)) std::rethrow_exception(e);
}

LockstepDriver::LockstepDriver(int clients, const std::function<void(int, WorldConfig&)>& configure) {
  clients_.resize(static_cast<size_t>(clients));
  for (int i = 0; i < clients; ++i) {
    auto& c = clients_[static_cast<size_t>(i)];
    c.thread = std::make_unique<ClientThread>();
    c.thread->Run([&] {
      WorldConfig config;
      // Set before configure runs, so configure can override it; client 2 starts from 1002.
      config.seed = 1000u + static_cast<std::uint32_t>(i);
      if (configure) configure(i, config);
      c.world = std::make_unique<World>(std::move(config));
      c.world->MakeCurrent();
    });
  }
}

LockstepDriver::~LockstepDriver() {
  // Each world is destroyed on the thread that made it, while that thread still runs; the threads
  // are joined afterwards, when clients_ goes.
  for (auto& c : clients_) c.thread->Run([&] { c.world.reset(); });
}

void LockstepDriver::On(int i, const std::function<void(World&)>& fn) {
  auto& c = clients_.at(static_cast<size_t>(i));
  c.thread->Run([&] {
    c.world->MakeCurrent();
    fn(*c.world);
  });
}

void LockstepDriver::Step(float dt, int frames) {
  for (int f = 0; f < frames; ++f)
    for (auto& c : clients_) c.thread->Run([&] { c.world->Step(dt); });
}

bool LockstepDriver::StepUntil(const std::function<bool()>& pred, float dt, int maxFrames) {
  for (int f = 0; f < maxFrames; ++f) {
    // A frame is stepped before the first check, and pred runs on the caller's thread, between
    // rounds.
    Step(dt);
    if (pred()) return true;
  }
  return false;
}

}  // namespace eng
