#pragma once
// One WebSocket connection of the transport's loop (an Asio io_context): the
// plain one reads and writes its socket itself, the TLS one goes through
// Beast. Included only by the transport's own files.
#include "platform/socketio/transport.hpp"

#include <boost/asio/io_context.hpp>

#include <memory>
#include <string>

namespace plat::sio {

class ConnectionBase {
 public:
  virtual ~ConnectionBase() = default;
  virtual void Start() = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
  virtual void Abort() = 0;
  virtual bool InputPending() = 0;
};

// The Host header of the handshake: the port only when it is not the default.
std::string HostHeader(const Endpoint& endpoint);

inline constexpr const char* kUserAgent = "carbattle-socketio";

std::shared_ptr<ConnectionBase> MakePlainConnection(boost::asio::io_context& io, TransportRequest request,
                                                    TransportEvents events);

}  // namespace plat::sio
