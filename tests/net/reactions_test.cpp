/*
 * Checks that the reactions to a message run by ascending order key, that equal keys keep the
 * order of registration, and that a component's subscription ends with the component. The reaction
 * lists are static, one per message type, so each test has a type of its own. Every reaction
 * appends a word to the message's trace, and the final string therefore shows both which reactions
 * ran and in what sequence.
 */
#include "net/reactions.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"

namespace reactions_test {

namespace {

// A message type of this test alone: its reaction list starts empty.
struct TracedMessage {
  std::string trace;
};

TEST(Reactions, RunByOrderKeyThenRegistrationOrder) {
  using OSNet::Reactions;
  namespace order = OSNet::reaction_order;
  EXPECT_TRUE(Reactions<TracedMessage>::empty());
  // Registered as store, after, screen1, screen2 but expected as screen1, screen2, store, after:
  // the key outranks registration order. screen1 passes no key, yet runs ahead of kStore and of
  // screen2, which was added later under kFirst.
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "store;"; }, order::kStore);
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "after;"; }, order::kAfterStore);
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "screen1;"; });
  Reactions<TracedMessage>::Add([](TracedMessage& m) { m.trace += "screen2;"; }, order::kFirst);
  Reactions<TracedMessage>::Add(nullptr);  // refused, not run
  TracedMessage message;
  OSNet::RunReactions(message);
  EXPECT_EQ(message.trace, "screen1;screen2;store;after;");
}

// A screen's component subscribing to a reply in its own start-up.
struct SubscribedMessage {
  std::string trace;
};
struct ScreenStub : eng::Component {
  std::string label;
  int order = OSNet::reaction_order::kFirst;
  // The label is read from self when the reaction runs, but the order key is taken here, so it
  // must be set before the first step.
  void Start() override {
    OSNet::Reactions<SubscribedMessage>::Subscribe(
        *this, [](ScreenStub& self, SubscribedMessage& m) { m.trace += self.label + ";"; }, order);
  }
};

TEST(Reactions, SubscribedScreensRunAmongTheStartUpStepsUntilTheyAreDestroyed) {
  using OSNet::Reactions;
  namespace order = OSNet::reaction_order;
  Reactions<SubscribedMessage>::Add([](SubscribedMessage& m) { m.trace += "store;"; }, order::kStore);
  // Registered before any screen starts, so it leads the kFirst group.
  Reactions<SubscribedMessage>::Add([](SubscribedMessage& m) { m.trace += "first;"; }, order::kFirst);
  eng::World world;
  world.MakeCurrent();
  const auto screen = [&](const std::string& label, int key) {
    eng::GameObject* object = world.CreateObject(label);
    auto* stub = object->AddComponent<ScreenStub>();
    stub->label = label;
    stub->order = key;
    return object;
  };
  screen("tasks", order::kFirst);
  eng::GameObject* shop = screen("shop", order::kFirst);
  screen("garage", order::kAfterStore);
  world.Step(1.0f / 60.0f);  // each starts and subscribes

  SubscribedMessage before;
  OSNet::RunReactions(before);
  // kFirst group first, in registration order (first, tasks, shop), then kStore, then garage under
  // kAfterStore.
  EXPECT_EQ(before.trace, "first;tasks;shop;store;garage;");

  world.Destroy(shop);
  world.Step(1.0f / 60.0f);
  SubscribedMessage after;
  OSNet::RunReactions(after);
  EXPECT_EQ(after.trace, "first;tasks;store;garage;");

  // Another world holds no subscription of this one.
  {
    eng::World other;
    other.MakeCurrent();
    SubscribedMessage elsewhere;
    OSNet::RunReactions(elsewhere);
    // Reactions made with Add belong to no component, so they run whichever world is current.
    EXPECT_EQ(elsewhere.trace, "first;store;");
  }
  // The inner world is gone by now, so the outer one is made current again before it is torn down.
  world.MakeCurrent();
}

}  // namespace

}  // namespace reactions_test
