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

  // The owner's loop may wait for the socket itself (one poll() instead of
  // the reactor's re-arm and wait): a connection that has drained its socket
  // and waits for nothing else parks its read and gives its descriptor here,
  // -1 otherwise. ReadParked() reads it once it is readable; UnparkRead()
  // hands the wait back to the reactor, before the loop blocks in Asio.
  virtual int ParkedReadFd() { return -1; }
  virtual void ReadParked() {}
  virtual void UnparkRead() {}
};

// The Host header of the handshake: the port only when it is not the default.
std::string HostHeader(const Endpoint& endpoint);

inline constexpr const char* kUserAgent = "carbattle-socketio";

// owner_waits: the owner's loop runs the io_context and may take parked reads.
std::shared_ptr<ConnectionBase> MakePlainConnection(boost::asio::io_context& io, TransportRequest request,
                                                    TransportEvents events, bool owner_waits);

}  // namespace plat::sio
