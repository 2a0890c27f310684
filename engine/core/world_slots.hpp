#pragma once
// The table of per-world values (see per_world.hpp): one slot for each
// declared PerWorld, by the index it got at declaration. A world owns one
// table; a thread with no current world uses a table of its own.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class WorldSlots {
 public:
  struct Slot {
    virtual ~Slot() = default;
  };

  WorldSlots() = default;
  WorldSlots(const WorldSlots&) = delete;
  WorldSlots& operator=(const WorldSlots&) = delete;
  ~WorldSlots() { Clear(); }

  Slot* Find(std::size_t index) const { return index < slots_.size() ? slots_[index].get() : nullptr; }
  Slot& Put(std::size_t index, std::unique_ptr<Slot> slot);
  // Destroys the values, the last made first. A value whose destructor
  // reaches another per-world value (even a new one) is still handled.
  void Clear();
  std::size_t size() const { return order_.size(); }

  // A fresh index for each declared per-world value (thread-safe).
  static std::size_t NextIndex();

 private:
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<std::size_t> order_;
};

// The current world's table, or this thread's own table when there is no
// current world.
WorldSlots& CurrentWorldSlots();

}  // namespace eng
