#pragma once
// The room server on WebSocket binary frames (each holding one or more
// length-prefixed messages), for clients in other processes. Implemented in websocket_transport.cpp, the
// one file of the room service that includes Boost.
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/room/server_core.hpp"
#include "platform/room/server_counters.hpp"

namespace plat::room {

class WebSocketServer {
 public:
  // Listens on address:port (port 0: a free one) and serves on `threads`
  // threads of its own (connections are spread over them; the core runs one
  // call at a time); nullptr (with *error) when it cannot listen.
  static std::unique_ptr<WebSocketServer> Start(const std::string& address, int port, ServerConfig config,
                                                std::string* error, int threads = 1);
  virtual ~WebSocketServer() = default;
  virtual int port() const = 0;
  // What it did so far, stage by stage; from any thread.
  virtual ServerCounters counters() const = 0;
  // Closes every connection and joins the server's threads.
  virtual void Stop() = 0;
};

// Many client links on a few I/O threads, for load generators: a link hands
// each message it receives to its handler on its I/O thread as it arrives,
// with no polling in between.
class ClientLinkPool {
 public:
  using MessageHandler = std::function<void(std::span<const std::uint8_t>)>;  // valid during the call
  using ClosedHandler = std::function<void(const std::string& reason)>;

  static std::unique_ptr<ClientLinkPool> Start(int threads);
  virtual ~ClientLinkPool() = default;
  virtual int threads() const = 0;
  // A new link on I/O thread (its number % threads()); returns its number.
  // The handlers run on that thread.
  virtual std::size_t Connect(const std::string& host, int port, MessageHandler onMessage, ClosedHandler onClosed) = 0;
  // The messages leave in one frame, after those sent before; from any thread.
  virtual void Send(std::size_t link, std::vector<Bytes> messages) = 0;
  // Closes every link and joins the threads.
  virtual void Stop() = 0;
};

}  // namespace plat::room
