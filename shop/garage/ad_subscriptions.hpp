#pragma once
// The ad-kit events a component listens to, ended when the component is
// destroyed (each `Add` remembers how to remove itself).
#include <functional>
#include <vector>

#include "platform/kits/ads.hpp"

class AdSubscriptions {
 public:
  AdSubscriptions() = default;
  AdSubscriptions(const AdSubscriptions&) = delete;
  AdSubscriptions& operator=(const AdSubscriptions&) = delete;
  ~AdSubscriptions() { Clear(); }

  template <class... Args, class Fn>
  void Add(plat::kits::Signal<Args...>& signal, Fn fn) {
    const int id = signal.Add(std::move(fn));
    removers_.push_back([&signal, id] { signal.Remove(id); });
  }
  void Clear() {
    for (auto& remove : removers_) remove();
    removers_.clear();
  }

 private:
  std::vector<std::function<void()>> removers_;
};
