#pragma once
// The steps a server message runs after it is decoded, registered by the
// layers above the message layer: the store adds its decode step, a screen its
// update. Steps run by ascending order key, ties in registration order.
// The lists are shared by every client world of the process: they are filled
// once at start-up (app's composition) and only read afterwards.
#include <algorithm>
#include <vector>

namespace OSNet {

// Order keys for steps that must run around one another.
namespace reaction_order {
inline constexpr int kFirst = 0;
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

  static void Run(Message& message) {
    for (const Entry& entry : entries_) entry.step(message);
  }

  static bool empty() { return entries_.empty(); }

 private:
  struct Entry {
    int order;
    Step step;
  };
  static inline std::vector<Entry> entries_;
};

// The handler body of a message whose work belongs to the layers above.
template <class Message>
void RunReactions(Message& message) {
  Reactions<Message>::Run(message);
}

}  // namespace OSNet
