#pragma once
// A transport without a socket: it plays a server's text frames, in order, to
// the Socket.IO client that owns it, as if they had all arrived at once. Each
// Connect is accepted at once ("opened"), and the frames not yet played go on
// that connection; a frame over the request's message limit is refused as the
// WebSocket transport refuses it (closed, CloseKind::Refused). Timers run on
// the real clock. Owner loop mode only.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/socketio/transport.hpp"

namespace fuzz {

// What the server says and what it heard; shared with the test, which keeps
// it after the client dropped its transport.
struct ServerScript {
  std::deque<std::string> frames;  // still to play
  std::size_t sent = 0;            // frames the client wrote
  bool Played() const { return frames.empty(); }
};

class ScriptedTransport final : public plat::sio::Transport {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ScriptedTransport(std::shared_ptr<ServerScript> script) : script_(std::move(script)) {}

  void Post(std::function<void()> task) override { ready_.push_back(std::move(task)); }
  void Stop() override {
    stopped_ = true;
    Abort();
    timers_.clear();
  }

  void Poll(Clock::time_point deadline) override {
    for (bool first = true; first || Clock::now() < deadline; first = false) {
      if (!RunReady()) return;
    }
  }

  bool RunOne(std::chrono::milliseconds timeout) override {
    if (RunReady()) return true;
    auto wait = timeout;
    if (!timers_.empty()) {
      const auto due = std::chrono::ceil<std::chrono::milliseconds>(timers_.begin()->second.due - Clock::now());
      wait = std::clamp(due, std::chrono::milliseconds(0), timeout);
    }
    std::this_thread::sleep_for(wait);
    return RunReady();
  }

  bool InputPending() override { return connected_ && !script_->frames.empty(); }

  TimerId After(std::chrono::milliseconds delay, std::function<void()> task) override {
    const TimerId id = ++next_timer_;
    timers_.emplace(id, Timer{Clock::now() + delay, std::move(task)});
    return id;
  }
  void Cancel(TimerId timer) override { timers_.erase(timer); }

  void Connect(plat::sio::TransportRequest request, plat::sio::TransportEvents events) override {
    Abort();
    if (stopped_) return;
    events_ = std::move(events);
    limit_ = request.max_message_bytes;
    connected_ = true;
    const std::uint64_t connection = connection_;
    ready_.push_back([this, connection] {
      if (connection != connection_ || !connected_) return;
      auto opened = events_.opened;
      if (opened) opened();
    });
  }

  void Send(std::string) override {
    if (connected_) ++script_->sent;
  }

  void Close() override {
    if (!connected_) return;
    connected_ = false;
    const std::uint64_t connection = connection_;
    ready_.push_back([this, connection] {
      if (connection != connection_) return;
      auto closed = events_.closed;
      if (closed) closed("closed by the client", plat::sio::CloseKind::Orderly);
    });
  }

  void Abort() override {
    connected_ = false;
    ++connection_;  // callbacks queued for the dropped connection do nothing
  }

 private:
  struct Timer {
    Clock::time_point due;
    std::function<void()> task;
  };

  // Runs one thing that is ready: a queued callback, a due timer or the next
  // frame. False when nothing was.
  bool RunReady() {
    if (!ready_.empty()) {
      auto task = std::move(ready_.front());
      ready_.pop_front();
      task();
      return true;
    }
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due > Clock::now()) continue;
      auto task = std::move(it->second.task);
      timers_.erase(it);
      task();
      return true;
    }
    if (!connected_ || script_->frames.empty()) return false;
    std::string frame = std::move(script_->frames.front());
    script_->frames.pop_front();
    // The callbacks are copied: the client may connect again from inside one.
    if (frame.size() > limit_) {
      connected_ = false;
      auto closed = events_.closed;
      if (closed)
        closed("message too large (limit " + std::to_string(limit_) + " bytes)", plat::sio::CloseKind::Refused);
      return true;
    }
    auto text = events_.text;
    if (text) text(std::move(frame));
    return true;
  }

  std::shared_ptr<ServerScript> script_;
  plat::sio::TransportEvents events_;
  std::size_t limit_ = 0;
  bool connected_ = false;
  bool stopped_ = false;
  std::uint64_t connection_ = 0;
  std::deque<std::function<void()>> ready_;
  std::map<TimerId, Timer> timers_;  // by id: the order they were set
  TimerId next_timer_ = 0;
};

}  // namespace fuzz
