// Counting stand-ins for fsync and fdatasync: the program's own definitions
// win over the C library's, and each passes the call on to the library's
// function found behind it.
#include "bench/menu_data/sync_counter.hpp"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>

namespace {

constinit std::atomic<std::int64_t> syncs{0};

using SyncCall = int (*)(int);

int PassOn(const char* name, int fd) {
  syncs.fetch_add(1, std::memory_order_relaxed);
  auto next = reinterpret_cast<SyncCall>(::dlsym(RTLD_NEXT, name));
  if (!next) {
    errno = ENOSYS;
    return -1;
  }
  return next(fd);
}

}  // namespace

extern "C" int fsync(int fd) { return PassOn("fsync", fd); }
extern "C" int fdatasync(int fd) { return PassOn("fdatasync", fd); }

namespace disk_sync {

std::int64_t Count() { return syncs.load(std::memory_order_relaxed); }

}  // namespace disk_sync
