#pragma once
// Several client worlds in one process, each on its own thread, stepped one
// at a time in a fixed order. Only one client thread runs at any moment, so a
// run is deterministic, and each world's own values (the current world is per
// thread) stay with its client.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"

namespace eng {

// A thread that runs the tasks handed to it, one at a time, while the caller waits.
class ClientThread {
 public:
  ClientThread();
  ~ClientThread();
  ClientThread(const ClientThread&) = delete;
  ClientThread& operator=(const ClientThread&) = delete;

  // Runs fn on this thread and returns when it is done (exceptions are rethrown here).
  void Run(const std::function<void()>& fn);

 private:
  void Loop();
  std::mutex mutex_;
  std::condition_variable cv_;
  const std::function<void()>* task_ = nullptr;
  std::exception_ptr error_;
  bool done_ = false;
  bool quit_ = false;
  std::thread thread_;
};

class LockstepDriver {
 public:
  // Creates `clients` worlds, each made and owned on its own thread.
  // configure(i, config) may adjust each world's configuration first.
  explicit LockstepDriver(int clients, const std::function<void(int, WorldConfig&)>& configure = {});
  ~LockstepDriver();

  int size() const { return static_cast<int>(clients_.size()); }
  // Runs fn(world) on client i's thread.
  void On(int i, const std::function<void(World&)>& fn);
  // Steps every world one frame of dt seconds, client 0 first; `frames` times.
  void Step(float dt, int frames = 1);
  // Steps until pred() holds (checked after each round) or maxFrames pass; true if it held.
  bool StepUntil(const std::function<bool()>& pred, float dt, int maxFrames);

 private:
  struct Client {
    std::unique_ptr<ClientThread> thread;
    std::unique_ptr<World> world;
  };
  std::vector<Client> clients_;
};

}  // namespace eng
