#pragma once
// A widget event (click, value changed, ...). Listeners bound by a scene or
// template builder are persistent: RemoveAllListeners keeps them, as it only
// drops the listeners that code added at run time.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace eng::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener fn) { return Add(std::move(fn), false); }
  // A listener set by a scene builder; survives RemoveAllListeners.
  int AddPersistentListener(Listener fn) { return Add(std::move(fn), true); }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.persistent; });
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls every listener present when the call starts, persistent ones first
  // in the order they were added; a throwing listener is logged and the rest
  // still run.
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    std::stable_partition(snapshot.begin(), snapshot.end(), [](const Entry& e) { return e.persistent; });
    for (auto& e : snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("UI event listener failed: ") + ex.what());
      }
    }
  }

 private:
  struct Entry {
    int id;
    bool persistent;
    Listener fn;
  };
  int Add(Listener fn, bool persistent) {
    if (!fn) return 0;
    listeners_.push_back({nextId_, persistent, std::move(fn)});
    return nextId_++;
  }
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace eng::ui
