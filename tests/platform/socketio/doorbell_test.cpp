// The socket thread's wake-up of a waiting owner: no wake-up is lost, and a
// ring nobody waited for does not cut a later wait short.
#include "platform/socketio/doorbell.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace doorbell_test {
namespace {

using namespace std::chrono_literals;

struct Queue {
  std::mutex mutex;
  int published = 0;
  plat::sio::Doorbell bell;
  void Publish() {
    {
      std::lock_guard lock(mutex);
      ++published;
    }
    bell.Ring();
  }
  int Published() {
    std::lock_guard lock(mutex);
    return published;
  }
};

TEST(Doorbell, EveryPublishWakesTheWaiterInAPingPong) {
  Queue queue;
  std::atomic<int> taken{0};
  constexpr int kItems = 5000;
  std::thread producer([&] {
    for (int i = 0; i < kItems; ++i) {
      while (taken.load() < i) std::this_thread::yield();  // one item in flight, like a round trip
      queue.Publish();
    }
  });
  // A lost wake-up shows as a wait that lasts its whole timeout: far longer
  // than all the items take otherwise.
  constexpr auto kTimeout = 10s;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= kItems; ++i) {
    ASSERT_TRUE(queue.bell.Wait([&] { return queue.Published() >= i; }, kTimeout)) << "item " << i;
    taken.store(i);
  }
  producer.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeout);
}

TEST(Doorbell, WaitsItsWholeTimeoutWhenNothingComes) {
  Queue queue;
  queue.bell.Ring();  // nobody waiting: no effect on the next wait
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(queue.bell.Wait([&] { return queue.Published() > 0; }, 60ms));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);
  std::thread late([&] {
    std::this_thread::sleep_for(30ms);
    queue.Publish();
  });
  EXPECT_TRUE(queue.bell.Wait([&] { return queue.Published() > 0; }, 5s));
  late.join();
}

}  // namespace
}  // namespace doorbell_test
