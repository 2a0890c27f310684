#pragma once
// Heap use of a measured stretch of code, from a counting global operator new
// and delete (heap_counter.cpp, linked into the benchmark program that wants
// them). Counting is off except inside a HeapWindow, so the set-up around the
// measured code is never counted; blocks are sized by malloc_usable_size, so
// frees count without a header in front of every block.
//
//   heap::Window window;        // starts counting
//   ... measured code ...
//   heap::Use use = window.End();
//
// heap::Recorder is a Google Benchmark MemoryManager over the same windows:
// between its Start and Stop, every window's use is added up, and the library
// reports it per iteration (allocs_per_iter, max_bytes_used in its JSON).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace heap {

// What one window allocated: blocks, their bytes, the peak of the bytes
// allocated and not yet freed since the window began, and those left at its end.
struct Use {
  std::int64_t allocs = 0;
  std::int64_t bytes = 0;
  std::int64_t peak = 0;
  std::int64_t live = 0;

  Use& operator+=(const Use& other) {
    allocs += other.allocs;
    bytes += other.bytes;
    peak = std::max(peak, other.peak);
    live += other.live;
    return *this;
  }
};

// The process's counters (heap_counter.cpp).
void StartCounting();
Use StopCounting();

class Window {
 public:
  Window() { StartCounting(); }
  ~Window() {
    if (open_) StopCounting();
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Ends the window; the use is also added to a recording Recorder.
  Use End();

 private:
  bool open_ = true;
};

class Recorder : public benchmark::MemoryManager {
 public:
  void Start() override;
  void Stop(Result& result) override;
  void Stop(Result* result) override { Stop(*result); }

  // Whether the library's separate memory run is on (a benchmark may skip
  // its own extra passes then).
  static bool Recording();
};

}  // namespace heap
