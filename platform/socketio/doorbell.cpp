#include "platform/socketio/doorbell.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace plat::sio {

Doorbell::Doorbell() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) throw std::runtime_error("socket.io: cannot create an eventfd");
}

Doorbell::~Doorbell() { close(fd_); }

bool Doorbell::Wait(const std::function<bool()>& ready, std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    if (ready()) return true;
    // Announced before the last look: a producer that publishes after that
    // look finds the flag set (its lock orders the two) and rings.
    sleeping_.store(true);
    if (ready()) {
      sleeping_.store(false);
      return true;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() > 0) {
      pollfd bell{fd_, POLLIN, 0};
      poll(&bell, 1, static_cast<int>(left.count()));
    }
    sleeping_.store(false);
    std::uint64_t rings = 0;
    [[maybe_unused]] ssize_t drained = read(fd_, &rings, sizeof rings);  // a late ring is dropped here
    if (ready()) return true;
    if (Clock::now() >= deadline) return false;
  }
}

void Doorbell::Ring() {
  if (!sleeping_.load() || !sleeping_.exchange(false)) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(fd_, &one, sizeof one);
}

}  // namespace plat::sio
