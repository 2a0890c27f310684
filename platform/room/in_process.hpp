#pragma once
// The in-process transport: clients of one process share one server core.
// A message a client sends is handled by the server at once; what the server
// sends waits, message by message, in the receiving client's inbox until that
// client polls, at its next frame. With the clients stepped one at a time
// this is deterministic. Messages are handed over whole, so no frames of
// several messages are packed here.
#include <memory>
#include <vector>

#include "platform/room/server_core.hpp"
#include "platform/room/transport.hpp"

namespace plat::room {

class InProcessHub {
 public:
  explicit InProcessHub(ServerConfig config = {});
  ~InProcessHub();
  InProcessHub(const InProcessHub&) = delete;
  InProcessHub& operator=(const InProcessHub&) = delete;

  // The server's clock: real time by default; a manual clock for scripted runs.
  void UseManualClock(std::int64_t startMs = 0);
  void AdvanceClock(std::int64_t ms);
  std::int64_t NowMs() const;

  std::unique_ptr<ClientTransport> Connect();
  TransportFactory Factory();
  // Runs the server's time-outs now (polling clients do it too).
  void Tick();
  std::vector<ServerCore::RoomSummary> Rooms() const;
  std::size_t connectionCount() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

class InProcessTransport final : public ClientTransport {
 public:
  InProcessTransport(std::shared_ptr<InProcessHub::Impl> hub, ConnectionId id);
  ~InProcessTransport() override;
  void Send(Bytes message) override;
  void Poll(std::vector<TransportEvent>& out) override;
  void Close() override;
  std::int64_t NowMs() const override;
  // The client drops off the network without a word: nothing it sends
  // arrives and nothing reaches it; the server notices only by the silence.
  void Vanish();

 private:
  std::shared_ptr<InProcessHub::Impl> hub_;
  ConnectionId id_;
  bool closed_ = false;
};

}  // namespace plat::room
