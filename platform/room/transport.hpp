#pragma once
// A client's link to the room server, carrying whole messages both ways.
// Implementations: in-process (tests, one process) and WebSocket binary
// frames of one or more messages each (separate processes).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/room/bytes.hpp"

namespace plat::room {

struct TransportEvent {
  enum class Kind { Frame, Closed } kind = Kind::Frame;
  Bytes frame;         // Frame: one message
  std::string reason;  // Closed
  bool error = false;  // Closed: the link failed rather than closing in order
};

class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  // Queued and written in order; messages sent before the link is up wait for it.
  virtual void Send(Bytes message) = 0;
  // Several messages at once, in order; a link that packs frames sends them together.
  virtual void SendAll(std::vector<Bytes> messages) {
    for (auto& m : messages) Send(std::move(m));
  }
  // Everything that arrived since the last call, in arrival order; a Closed
  // event is the last one and no other follows it.
  virtual void Poll(std::vector<TransportEvent>& out) = 0;
  // Closes after the queued frames; no event follows.
  virtual void Close() = 0;
  // The local clock (milliseconds) that round trips are measured with.
  virtual std::int64_t NowMs() const = 0;
};

using TransportFactory = std::function<std::unique_ptr<ClientTransport>()>;

}  // namespace plat::room
