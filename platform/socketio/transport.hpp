#pragma once
// An event loop with timers and one WebSocket connection at a time (plain or
// TLS). The only implementation lives in websocket_transport.cpp and
// plain_connection.cpp, the files of the client that include Boost.
//
// Two ways to run the loop:
//   - LoopMode::Owner: the owner's thread runs it with Poll() and RunOne();
//     every member is called on that thread and every callback runs inside
//     Poll() or RunOne(). No thread of its own, no hand-over.
//   - LoopMode::Thread: the loop runs on a thread of its own; every callback
//     runs there, and apart from Post and Stop, members are called there too.
#include "platform/socketio/uri.hpp"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat::sio {

struct TransportRequest {
  Endpoint endpoint;
  std::string target;                         // request path and query of the WebSocket handshake
  std::string ca_file;                        // extra trusted CA, PEM; empty for none
  std::chrono::milliseconds timeout{20000};   // TCP + TLS + WebSocket handshake
  std::size_t max_message_bytes = 1'000'000;  // the usual server default (1 MB)
};

enum class CloseKind {
  Orderly,  // a close by either side
  Error,    // the network failed (reset, refused, timed out, ...)
  Refused,  // this side refused the peer: its certificate, or a message over the limit
};

struct TransportEvents {
  std::function<void()> opened;
  std::function<void(std::string&& text)> text;
  std::function<void(std::size_t bytes)> binary;
  // Once per Connect, after opened or instead of it.
  std::function<void(const std::string& reason, CloseKind kind)> closed;
};

enum class LoopMode { Owner, Thread };

class Transport {
 public:
  using TimerId = std::uint64_t;

  // With LoopMode::Thread, starts the loop thread.
  static std::unique_ptr<Transport> Create(LoopMode mode);
  virtual ~Transport() = default;

  // LoopMode::Thread: runs the task on the loop thread; from any thread.
  virtual void Post(std::function<void()> task) = 0;
  // Drops the connection, cancels the timers and, with a loop thread, ends
  // and joins it. Idempotent; nothing runs afterwards. Not from a callback.
  virtual void Stop() = 0;

  // LoopMode::Owner: runs the callbacks that are ready, without blocking,
  // until none is left or the deadline has passed (then at least one ran).
  virtual void Poll(std::chrono::steady_clock::time_point deadline) = 0;
  // LoopMode::Owner: blocks until one callback ran or the timeout passed;
  // false on timeout.
  virtual bool RunOne(std::chrono::milliseconds timeout) = 0;
  // Received bytes not yet handed to the text or binary callback.
  virtual bool InputPending() = 0;

  virtual TimerId After(std::chrono::milliseconds delay, std::function<void()> task) = 0;
  virtual void Cancel(TimerId timer) = 0;

  // Opens a connection; a previous one is dropped without further callbacks.
  virtual void Connect(TransportRequest request, TransportEvents events) = 0;
  virtual void Send(std::string text) = 0;  // queued, written in order
  // Orderly close once the queued frames are written; closed() follows.
  virtual void Close() = 0;
  // Drops the connection at once; no callback follows.
  virtual void Abort() = 0;
};

}  // namespace plat::sio
