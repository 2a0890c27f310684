#pragma once
// Wakes a consumer thread that waits for a queue, and only then: the
// consumer announces its sleep before it checks the queue a last time, the
// producer rings after publishing and pays a system call (an eventfd write)
// only when the consumer announced it. No futex hand-off per item.
#include <atomic>
#include <chrono>
#include <functional>

namespace plat::sio {

class Doorbell {
 public:
  Doorbell();
  ~Doorbell();
  Doorbell(const Doorbell&) = delete;
  Doorbell& operator=(const Doorbell&) = delete;

  // Consumer: returns once `ready()` holds (true) or the timeout passed (false).
  // `ready` reads the queue under the producer's lock.
  bool Wait(const std::function<bool()>& ready, std::chrono::milliseconds timeout);
  // Producer, after publishing under that lock.
  void Ring();

 private:
  int fd_ = -1;
  std::atomic<bool> sleeping_{false};
};

}  // namespace plat::sio
