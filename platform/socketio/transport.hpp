#pragma once
// The socket thread: an event loop with timers and one WebSocket connection
// at a time (plain or TLS). The only implementation lives in
// websocket_transport.cpp, the one file of the client that includes Boost.
//
// Every callback (posted tasks, timers, connection events) runs on the loop's
// own thread. Apart from Post and Stop, members are called on that thread.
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
  std::string target;                        // request path and query of the WebSocket handshake
  std::string ca_file;                       // extra trusted CA, PEM; empty for none
  std::chrono::milliseconds timeout{20000};  // TCP + TLS + WebSocket handshake
  std::size_t max_message_bytes = 8u << 20;
};

struct TransportEvents {
  std::function<void()> opened;
  std::function<void(std::string&& text)> text;
  std::function<void(std::size_t bytes)> binary;
  // Once per Connect, after opened or instead of it. error: false for an
  // orderly close by either side.
  std::function<void(const std::string& reason, bool error)> closed;
};

class Transport {
 public:
  using TimerId = std::uint64_t;

  // Starts the loop thread.
  static std::unique_ptr<Transport> Create();
  virtual ~Transport() = default;

  virtual void Post(std::function<void()> task) = 0;  // any thread
  // Drops the connection, cancels the timers, ends and joins the loop thread.
  // Idempotent; nothing runs afterwards. Not from the loop thread.
  virtual void Stop() = 0;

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
