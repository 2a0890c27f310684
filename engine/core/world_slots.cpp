/*
 * Stores per-world values in a table by index, with a second list of the order they were made in,
 * from which Clear works backwards.
 */
#include "engine/core/world_slots.hpp"

#include <atomic>

namespace eng {

WorldSlots::Slot& WorldSlots::Put(std::size_t index, std::unique_ptr<Slot> slot) {
  if (index >= slots_.size()) slots_.resize(index + 1);
  // A replaced value keeps its place in the order, so an index is listed once.
  if (!slots_[index]) order_.push_back(index);
  slots_[index] = std::move(slot);
  return *slots_[index];
}

void WorldSlots::Clear() {
  while (!order_.empty()) {
    std::size_t index = order_.back();
    order_.pop_back();
    // Moved out first: the destructor runs with the slot already empty.
    std::unique_ptr<Slot> dying = std::move(slots_[index]);
    dying.reset();
  }
  slots_.clear();
}

std::size_t WorldSlots::NextIndex() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace eng
