/*
 * Checks the order and lifetime of a signal's subscribers. Connect returns an id for Disconnect
 * and takes an optional order key; Emit calls the subscribers by ascending key and, for equal
 * keys, in the order they connected. Subscribers bound to an object drop out when it is destroyed.
 * The later tests change the list or emit again from inside a running subscriber.
 */
#include "engine/core/signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace signal_test {

namespace {

struct Listener : eng::Object {
  std::vector<int>* seen = nullptr;
  int tag = 0;
  // Packs the listener and the value into one number: 201 is listener 2 with value 1.
  void On(int value) { seen->push_back(tag * 100 + value); }
};

TEST(Signal, RunsByOrderKeyThenSubscriptionOrder) {
  eng::Signal<std::string&> signal;
  std::string trace;
  signal.Connect([](std::string& t) { t += "b"; }, 5);
  signal.Connect([](std::string& t) { t += "a"; }, -1);
  signal.Connect([](std::string& t) { t += "c"; }, 5);
  signal.Connect([](std::string& t) { t += "d"; }, 10);
  // Without a key the order is 0, so this subscriber, though connected last, runs between the keys
  // -1 and 5.
  signal.Connect([](std::string& t) { t += "0"; });
  signal.Emit(trace);
  EXPECT_EQ(trace, "a0bcd");
}

TEST(Signal, SubscriberOfADestroyedObjectIsSkippedAndPruned) {
  eng::Signal<int> signal;
  std::vector<int> seen;
  auto first = std::make_unique<Listener>();
  auto second = std::make_unique<Listener>();
  first->seen = second->seen = &seen;
  first->tag = 1;
  second->tag = 2;
  signal.Connect(first.get(), &Listener::On);
  signal.Connect(second.get(), &Listener::On);
  signal.Emit(1);
  first.reset();
  // The dead subscriber is no longer counted, even before the next emission.
  EXPECT_EQ(signal.size(), 1u);
  signal.Emit(2);
  EXPECT_EQ(seen, (std::vector<int>{101, 201, 202}));
  second.reset();
  EXPECT_TRUE(signal.empty());
  signal.Emit(3);
  EXPECT_EQ(seen.size(), 3u);
  // Connecting a null object subscribes nothing and returns 0 in place of an id.
  EXPECT_EQ(signal.Connect(static_cast<Listener*>(nullptr), &Listener::On), 0u);
}

TEST(Signal, ConnectAndDisconnectDuringEmission) {
  eng::Signal<> signal;
  std::vector<std::string> calls;
  // Declared ahead of the subscribers because the first lambda captures both ids by reference;
  // they are filled in before Emit runs.
  eng::Signal<>::Id later = 0;
  eng::Signal<>::Id self = 0;
  self = signal.Connect([&] {
    calls.push_back("self");
    signal.Disconnect(self);  // removes itself while running
    // Connected during an emission, so it is first called by the next one.
    signal.Connect([&] { calls.push_back("added"); });
    signal.Disconnect(later);  // a later subscriber of this same emission
  });
  later = signal.Connect([&] { calls.push_back("later"); });
  signal.Connect([&] { calls.push_back("last"); });
  signal.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "last"}));
  calls.clear();
  signal.Emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));
  signal.Disconnect(12345);  // unknown id: no effect
  EXPECT_EQ(signal.size(), 2u);
}

TEST(Signal, NestedEmissionSeesTheSameSubscribers) {
  eng::Signal<int> signal;
  std::vector<int> seen;
  signal.Connect([&](int depth) {
    seen.push_back(depth);
    // Only depth 0 emits again, which ends the recursion. The inner emission reaches both
    // subscribers (1, 11) before the outer one gets to its second (10).
    if (depth == 0) signal.Emit(1);
  });
  signal.Connect([&](int depth) { seen.push_back(10 + depth); });
  signal.Emit(0);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 11, 10}));
}

}  // namespace

}  // namespace signal_test
