#include "platform/kits/main_loop.hpp"

#include <algorithm>

namespace plat::kits {

MainLoop::MainLoop(eng::World& world) : world_(world) {
  hook_ = world_.AddFrameHook(eng::FramePhase::Network, [this] { Deliver(); });
}

MainLoop::~MainLoop() { world_.RemoveFrameHook(hook_); }

void MainLoop::Post(std::function<void()> fn, int delayFrames) {
  if (!fn) return;
  std::lock_guard lock(mutex_);
  items_.push_back({phase_ + 1 + static_cast<std::uint64_t>(std::max(delayFrames, 0)), order_++, std::move(fn)});
}

std::size_t MainLoop::pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void MainLoop::Deliver() {
  std::vector<Item> due;
  {
    std::lock_guard lock(mutex_);
    ++phase_;
    auto split = std::stable_partition(items_.begin(), items_.end(), [&](const Item& i) { return i.due > phase_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(items_.end()));
    items_.erase(split, items_.end());
  }
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
  for (auto& item : due) SafeCall("kit result", item.fn);
}

}  // namespace plat::kits
