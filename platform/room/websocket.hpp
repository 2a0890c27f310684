#pragma once
// The room server on WebSocket binary frames (each holding one or more
// length-prefixed messages), for clients in other processes. Implemented in websocket_transport.cpp, the
// one file of the room service that includes Boost.
#include <memory>
#include <string>

#include "platform/room/server_core.hpp"

namespace plat::room {

class WebSocketServer {
 public:
  // Listens on address:port (port 0: a free one) and serves on its own
  // thread; nullptr (with *error) when it cannot listen.
  static std::unique_ptr<WebSocketServer> Start(const std::string& address, int port, ServerConfig config,
                                                std::string* error);
  virtual ~WebSocketServer() = default;
  virtual int port() const = 0;
  // Closes every connection and joins the server thread.
  virtual void Stop() = 0;
};

}  // namespace plat::room
