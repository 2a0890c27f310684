#pragma once
// The steps a server message runs after it is decoded, registered by the
// layers above the message layer: the store adds its decode step at start-up,
// a screen subscribes its update. Steps run by ascending order key, ties in
// registration order (start-up steps before subscriptions).
// The start-up lists are shared by every client world of the process: they
// are filled once at start-up (app's composition) and only read afterwards.
// Subscriptions belong to the current world: each is bound to its component
// by weak handle, so a destroyed component's step no longer runs and drops out.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/per_world.hpp"

namespace OSNet {

// Order keys for steps that must run around one another.
namespace reaction_order {
inline constexpr int kFirst = 0;
// The menu shell's own update of a reply whose other steps (requests sent
// again, an event, a screen's update) come after it.
inline constexpr int kShell = 50;
inline constexpr int kAfterShell = 60;
inline constexpr int kStore = 100;
inline constexpr int kAfterStore = 200;
}  // namespace reaction_order

template <class Message>
class Reactions {
 public:
  using Step = void (*)(Message&);

  static void Add(Step step, int order = reaction_order::kFirst) {
    if (!step) return;
    auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                               [](int key, const Entry& entry) { return key < entry.order; });
    entries_.insert(at, Entry{order, step});
  }

  // `step(owner, message)` runs for every message while `owner` lives, in
  // this world. A component subscribes once, in its own start-up.
  template <class Owner, class Fn>
  static void Subscribe(Owner& owner, Fn step, int order = reaction_order::kFirst) {
    Owner* self = &owner;
    Subscription added{order, owner.lifetime(), [self, step](Message& message) { step(*self, message); }};
    std::vector<Subscription>& list = *subscriptions_;
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int key, const Subscription& entry) { return key < entry.order; });
    list.insert(at, std::move(added));
  }

  // The start-up steps and this world's live subscriptions, merged by order
  // key. A subscription made while they run first runs for the next message.
  static void Run(Message& message) {
    std::vector<Subscription>& live = *subscriptions_;
    std::erase_if(live, [](const Subscription& s) { return !s.Live(); });
    const std::vector<Subscription> bound = live;
    auto next = bound.begin();
    const auto runBoundBefore = [&](auto stop) {
      for (; next != bound.end() && stop(*next); ++next)
        if (next->Live()) next->step(message);
    };
    for (const Entry& entry : entries_) {
      runBoundBefore([&](const Subscription& s) { return s.order < entry.order; });
      entry.step(message);
    }
    runBoundBefore([](const Subscription&) { return true; });
  }

  static bool empty() { return entries_.empty(); }

 private:
  struct Entry {
    int order;
    Step step;
  };
  struct Subscription {
    int order;
    std::weak_ptr<eng::Lifetime> owner;
    std::function<void(Message&)> step;
    bool Live() const {
      const auto life = owner.lock();
      return life && life->alive;
    }
  };
  static inline std::vector<Entry> entries_;
  static inline eng::PerWorld<std::vector<Subscription>> subscriptions_;
};

// The handler body of a message whose work belongs to the layers above.
template <class Message>
void RunReactions(Message& message) {
  Reactions<Message>::Run(message);
}

}  // namespace OSNet
