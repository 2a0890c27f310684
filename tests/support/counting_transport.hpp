#pragma once
// A game-server transport around the real WebSocket one that counts the
// Socket.IO events it writes while its connection is open, and lets the
// match kit write out what a client queued in its frame (a transport writes
// only when polled). The kit then holds the next client's frame until the
// stand-in server has received every event and handed out its answers.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/socketio/transport.hpp"

namespace cbtest {

class CountingTransport;

// The game-server connections of one client.
class ClientLinks {
 public:
  long sent() const { return sent_.load(); }
  // On the client's thread: runs the ready network I/O of its connections
  // (writes what is queued; what arrives waits for the client's next frame).
  void Flush();
  // A factory for NetManager::MakeTransport.
  static std::function<std::unique_ptr<plat::sio::Transport>(plat::sio::LoopMode)> Factory(
      std::shared_ptr<ClientLinks> links);

 private:
  friend class CountingTransport;
  std::atomic<long> sent_{0};
  std::mutex mutex_;
  std::vector<CountingTransport*> live_;
};

class CountingTransport : public plat::sio::Transport {
 public:
  CountingTransport(std::unique_ptr<plat::sio::Transport> inner, std::shared_ptr<ClientLinks> links,
                    plat::sio::LoopMode mode);
  ~CountingTransport() override;

  void Post(std::function<void()> task) override { inner_->Post(std::move(task)); }
  void Stop() override { inner_->Stop(); }
  void Poll(std::chrono::steady_clock::time_point deadline) override { inner_->Poll(deadline); }
  bool RunOne(std::chrono::milliseconds timeout) override { return inner_->RunOne(timeout); }
  bool InputPending() override { return inner_->InputPending(); }
  TimerId After(std::chrono::milliseconds delay, std::function<void()> task) override {
    return inner_->After(delay, std::move(task));
  }
  void Cancel(TimerId timer) override { inner_->Cancel(timer); }
  void Connect(plat::sio::TransportRequest request, plat::sio::TransportEvents events) override;
  void Send(std::string text) override;
  void Close() override { inner_->Close(); }
  void Abort() override {
    open_->store(false);
    inner_->Abort();
  }

 private:
  friend class ClientLinks;
  std::unique_ptr<plat::sio::Transport> inner_;
  std::shared_ptr<ClientLinks> links_;
  plat::sio::LoopMode mode_;
  std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace cbtest
