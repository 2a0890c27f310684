#pragma once
// Hands kit results to the main loop: work posted from any thread runs on
// the world's thread in the network phase of a later frame, in posting order.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/world.hpp"

namespace plat::kits {

class MainLoop : public eng::Service {
 public:
  explicit MainLoop(eng::World& world);
  ~MainLoop() override;

  // Safe from any thread. Runs at the next network phase, `delayFrames` frames later.
  void Post(std::function<void()> fn, int delayFrames = 0);
  std::size_t pending() const;

 private:
  void Deliver();
  struct Item {
    std::uint64_t due;
    std::uint64_t order;
    std::function<void()> fn;
  };
  eng::World& world_;
  int hook_ = 0;
  mutable std::mutex mutex_;
  std::vector<Item> items_;
  std::uint64_t phase_ = 0;  // network phases delivered so far
  std::uint64_t order_ = 0;
};

// A kit callback list: Add returns an id for Remove; Invoke calls the
// listeners present when it starts, logging any that throws.
template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) {
    if (!fn) return 0;
    listeners_.emplace_back(next_, std::move(fn));
    return next_++;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
  }
  void Clear() { listeners_.clear(); }
  int count() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
      try {
        l.second(args...);
      } catch (const std::exception& e) {
        eng::Log::Error(std::string("kit callback failed: ") + e.what());
      }
    }
  }

 private:
  std::vector<std::pair<int, Fn>> listeners_;
  int next_ = 1;
};

// Runs a callback, logging what it throws (kit callbacks never throw across a frame).
template <class Fn, class... Args>
void SafeCall(const char* what, Fn&& fn, Args&&... args) {
  if (!fn) return;
  try {
    fn(std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string(what) + " failed: " + e.what());
  }
}

}  // namespace plat::kits
