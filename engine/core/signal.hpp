#pragma once
// A signal with ordered subscribers. A subscriber may be bound to an object:
// once that object is destroyed the subscriber reads as absent, is skipped and
// is pruned. Subscribers run by ascending order key, ties in subscription
// order. Connecting or disconnecting inside an emission is safe: a subscriber
// connected during an emission first runs at the next one; one disconnected
// during an emission does not run later in it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"

namespace eng {

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  // A subscriber that lives until it is disconnected.
  Id Connect(Callback callback, int order = 0) { return Add(std::move(callback), {}, false, order); }

  // A subscriber that lives as long as `owner`.
  Id Connect(const Object& owner, Callback callback, int order = 0) {
    return Add(std::move(callback), owner.lifetime(), true, order);
  }

  // A member function of a live object; skipped once the object is gone.
  template <class T>
  Id Connect(T* owner, void (T::*method)(Args...), int order = 0) {
    if (!owner) return 0;
    return Connect(
        *owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }, order);
  }

  // Unknown and already removed ids are ignored.
  void Disconnect(Id id) {
    for (auto& slot : slots_) {
      if (slot->id == id) slot->connected = false;
    }
    Prune();
  }

  void Emit(Args... args) {
    // A copy of the list: subscribers added now wait for the next emission.
    const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
    ++depth_;
    for (const auto& slot : snapshot) {
      if (slot->Live()) slot->callback(args...);
    }
    --depth_;
    Prune();
  }

  // The live subscribers.
  std::size_t size() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->Live(); }));
  }
  bool empty() const { return size() == 0; }

 private:
  struct Slot {
    Id id = 0;
    int order = 0;
    Callback callback;
    std::weak_ptr<Lifetime> owner;
    bool bound = false;
    bool connected = true;

    bool Live() const {
      if (!connected) return false;
      if (!bound) return true;
      const auto life = owner.lock();
      return life && life->alive;
    }
  };

  Id Add(Callback callback, std::weak_ptr<Lifetime> owner, bool bound, int order) {
    if (!callback) return 0;
    auto slot = std::make_shared<Slot>();
    slot->id = ++lastId_;
    slot->order = order;
    slot->callback = std::move(callback);
    slot->owner = std::move(owner);
    slot->bound = bound;
    // After every subscriber of the same or a lower order: ties keep their
    // subscription order.
    auto at = std::upper_bound(slots_.begin(), slots_.end(), order,
                               [](int key, const std::shared_ptr<Slot>& s) { return key < s->order; });
    slots_.insert(at, std::move(slot));
    return lastId_;
  }

  // Removes dead and disconnected subscribers, never inside an emission.
  void Prune() {
    if (depth_ > 0) return;
    std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->Live(); });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  Id lastId_ = 0;
  int depth_ = 0;
};

}  // namespace eng
