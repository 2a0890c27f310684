// The counting global operator new and delete of a benchmark program, and the
// windows that switch the counting on. Other threads' allocations inside a
// window count too; the counters are atomics for them.
#include "bench/menu_data/heap_counter.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Sends every allocation and free of the program through one shared tally, which changes only
// while it is switched on. StartCounting zeroes the tally and opens it, StopCounting closes it and
// returns the totals, and Window::End also adds them to the recording sum while a Recorder runs.
// Since the process has one tally, windows must not nest or overlap: a second start wipes the
// first one's counts.
struct Tally {
  std::atomic<bool> on{false};
  std::atomic<std::int64_t> allocs{0};
  std::atomic<std::int64_t> bytes{0};
  std::atomic<std::int64_t> live{0};
  std::atomic<std::int64_t> peak{0};
};
// Constant initialisation makes the tally ready before any static constructor elsewhere can call
// operator new.
constinit Tally tally;

struct Recording {
  std::atomic<bool> on{false};
  heap::Use sum;  // written by the benchmark's thread only
};
constinit Recording recording;

void Counted(void* block) {
  if (!block || !tally.on.load(std::memory_order_relaxed)) return;
  // The usable size can exceed the request, but Uncounted reads the same figure for the same
  // block, so an allocation and its free cancel out in live.
  const auto size = static_cast<std::int64_t>(malloc_usable_size(block));
  tally.allocs.fetch_add(1, std::memory_order_relaxed);
  tally.bytes.fetch_add(size, std::memory_order_relaxed);
  const std::int64_t live = tally.live.fetch_add(size, std::memory_order_relaxed) + size;
  std::int64_t peak = tally.peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak. With live 300 against peak 200, if another thread stores 350
  // first, the retry sees 300 > 350 is false and keeps the higher value.
  while (live > peak && !tally.peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
}

// A block from before the window still lowers live when freed inside it, so live can go below
// zero, hence the signed counters.
void Uncounted(void* block) {
  if (!block || !tally.on.load(std::memory_order_relaxed)) return;
  tally.live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
  // A zero size becomes one byte, so null can only mean failure, which the throwing forms turn
  // into bad_alloc.
  void* block = std::malloc(size ? size : 1);
  Counted(block);
  return block;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  void* block = nullptr;
  // posix_memalign rejects alignments below the size of a pointer, so 4 is raised to 8 on a 64-bit
  // build.
  const std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
  if (posix_memalign(&block, alignment, size ? size : 1) != 0) return nullptr;
  Counted(block);
  return block;
}

void Release(void* block) noexcept {
  // Must precede the free, because it reads the size from the block.
  Uncounted(block);
  std::free(block);
}

}  // namespace

namespace heap {

void StartCounting() {
  tally.on.store(false, std::memory_order_relaxed);
  tally.allocs.store(0, std::memory_order_relaxed);
  tally.bytes.store(0, std::memory_order_relaxed);
  tally.live.store(0, std::memory_order_relaxed);
  tally.peak.store(0, std::memory_order_relaxed);
  tally.on.store(true, std::memory_order_seq_cst);
}

Use StopCounting() {
  tally.on.store(false, std::memory_order_seq_cst);
  // Follows the field order of Use, where peak comes before live, unlike in Tally.
  return {tally.allocs.load(std::memory_order_relaxed), tally.bytes.load(std::memory_order_relaxed),
          tally.peak.load(std::memory_order_relaxed), tally.live.load(std::memory_order_relaxed)};
}

Use Window::End() {
  // Keeps the destructor from stopping the count again.
  open_ = false;
  const Use use = StopCounting();
  if (recording.on.load(std::memory_order_relaxed)) recording.sum += use;
  return use;
}

void Recorder::Start() {
  recording.sum = {};
  recording.on.store(true, std::memory_order_relaxed);
}

void Recorder::Stop(Result& result) {
  recording.on.store(false, std::memory_order_relaxed);
  result.num_allocs = recording.sum.allocs;
  result.total_allocated_bytes = recording.sum.bytes;
  // Use adds up allocs, bytes and live but keeps the larger peak: windows peaking at 500 and 300
  // bytes report 500.
  result.max_bytes_used = recording.sum.peak;
  result.net_heap_growth = recording.sum.live;
}

bool Recorder::Recording() { return recording.on.load(std::memory_order_relaxed); }

}  // namespace heap

// The replaceable global forms, every one through the counting pair above.
void* operator new(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) {
  if (void* block = AllocateAligned(size, align)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  if (void* block = AllocateAligned(size, align)) return block;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, align);
}

// Memory from malloc and posix_memalign both goes back through free, so every delete form can
// ignore its size and alignment.
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
