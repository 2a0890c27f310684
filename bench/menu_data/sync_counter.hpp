#pragma once
// The flushes to disk a benchmark program asks for: sync_counter.cpp, linked
// into the program that wants them, stands in for the C library's fsync and
// fdatasync (every caller in the program reaches it) and counts each call
// before passing it on.
//
//   const std::int64_t before = disk_sync::Count();
//   ... measured code ...
//   const std::int64_t flushes = disk_sync::Count() - before;
#include <cstdint>

namespace disk_sync {

// fsync and fdatasync calls so far, from every thread of the program.
std::int64_t Count();

}  // namespace disk_sync
