#include "net/reactions.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// A message type of this test alone: its reaction list starts empty.
struct TracedMessage {
  std::string trace;
};

TEST(Reactions, RunByOrderKeyThenRegistrationOrder) {
  using OSNet::Reactions;
  namespace order = OSNet::reaction_order;
  EXPECT_TRUE(Reactions<TracedMessage>::empty());
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "store;"; }, order::kStore);
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "after;"; }, order::kAfterStore);
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "screen1;"; });
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "screen2;"; }, order::kFirst);
  Reactions<TracedMessage>::Add(nullptr);  // refused, not run
  TracedMessage message;
  OSNet::RunReactions(message);
  EXPECT_EQ(message.trace, "screen1;screen2;store;after;");
}

}  // namespace
