/*
 * Checks the order in which the event bus calls its listeners, the errors it raises, and how it
 * treats listeners that are destroyed or freed, then how the singleton base finds its instance.
 * Most listeners append their id and the purchase id to a shared vector, so its contents show both
 * who was called and in what order. The bus is static and outlives each test. Every test therefore
 * has to end with its listeners unsubscribed or gone, or later checks for an unregistered event
 * type would fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "common/singleton.hpp"
#include "engine/core/world.hpp"

namespace event_bus_test {

using namespace DravonixSDK::Others;

namespace {
// A listener that is no component, so its lifetime is that of the C++ object alone. The id
// returned by ToString() is what the bus quotes in its removal error.
struct Listener : EventListener<EventPurchase> {
  std::vector<std::string>* calls;
  std::string id;
  Listener(std::vector<std::string>* c, std::string i) : calls(c), id(std::move(i)) {}
  void OnEvent(EventPurchase e) override { calls->push_back(id + ":" + e.purchaseId); }
  std::string ToString() const override { return id; }
};

// Returns the message of an invalid_argument, or an empty string if nothing was thrown. Any other
// exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}
EventPurchase Bought(std::string id) { return {StatePurchase::Success, std::move(id), "", "{}"}; }
}  // namespace

TEST(EventBus, SubscriptionOrderDuplicatesAndRemovalErrors) {
  std::vector<std::string> calls;
  Listener a(&calls, "A"), b(&calls, "B"), never(&calls, "N");
  EventManager::TriggerEvent(Bought("0"));  // nobody listens: nothing happens, no entry made
  EXPECT_FALSE(EventManager::SubscriptionExists(typeid(EventPurchase), &a));

  EventRegister::EventStartListening<EventPurchase>(&a);
  // The second subscription of the same listener adds nothing, which is why A:12 is expected only
  // once below.
  EventRegister::EventStartListening<EventPurchase>(&a);
  EventRegister::EventStartListening<EventPurchase>(&b);
  EventManager::TriggerEvent(Bought("12"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A:12", "B:12"}));

  // The type still has listeners here, so the error is about the receiver. Once a and b are
  // removed below, the same kind of call reports the type itself as unregistered.
  EXPECT_EQ(ErrorOf([&] { EventManager::RemoveListener<EventPurchase>(&never); }),
            "Removing listener, but the supplied receiver isn't subscribed to event type \"EventPurchase\".");
  EXPECT_TRUE(EventManager::SubscriptionExists(typeid(EventPurchase), &b));

  EventRegister::EventStopListening<EventPurchase>(&a);
  EventRegister::EventStopListening<EventPurchase>(&b);
  EXPECT_EQ(ErrorOf([&] { EventManager::RemoveListener<EventPurchase>(&b); }),
            "Removing listener \"B\", but the event type \"EventPurchase\" isn't registered.");
}

TEST(EventBus, ChangingTheListDuringATriggerFailsTheTrigger) {
  struct SelfRemover : EventListener<HiddenPackage> {
    void OnEvent(HiddenPackage) override { EventRegister::EventStopListening<HiddenPackage>(this); }
  } remover;
  struct Counter : EventListener<HiddenPackage> {
    int n = 0;
    void OnEvent(HiddenPackage) override { ++n; }
  } counter;
  // The remover has to subscribe first. The counter then comes after the change to the list, and
  // its count of 0 shows that the trigger stopped there.
  EventRegister::EventStartListening<HiddenPackage>(&remover);
  EventRegister::EventStartListening<HiddenPackage>(&counter);
  EXPECT_THROW(EventManager::TriggerEvent(HiddenPackage(ViewScreen::Shop)), std::logic_error);
  EXPECT_EQ(counter.n, 0);
  // Only the counter is left to remove, as the remover took itself off the list during the
  // trigger.
  EventRegister::EventStopListening<HiddenPackage>(&counter);
}

namespace {
// A listener as the game has them: a component of a scene object.
struct PurchaseListener : eng::Component, EventListener<EventPurchase> {
  // Stays null until Subscribed() fills it in, because AddComponent creates the listener without
  // arguments. An event before that would dereference null.
  std::vector<std::string>* calls = nullptr;
  std::string id;
  void OnEvent(EventPurchase e) override { calls->push_back(id + ":" + e.purchaseId); }
  std::string ToString() const override { return id; }
};

// Sets calls and id before subscribing, so the listener is complete before any event can reach it.
PurchaseListener* Subscribed(eng::World& world, std::vector<std::string>* calls, const std::string& id) {
  auto* listener = world.CreateObject(id)->AddComponent<PurchaseListener>();
  listener->calls = calls;
  listener->id = id;
  EventRegister::EventStartListening<EventPurchase>(listener);
  return listener;
}
}  // namespace

TEST(EventBus, ADestroyedListenerIsSkippedAndTheOthersGoOnInOrder) {
  eng::World world;
  std::vector<std::string> calls;
  PurchaseListener* a = Subscribed(world, &calls, "A");
  PurchaseListener* b = Subscribed(world, &calls, "B");
  PurchaseListener* c = Subscribed(world, &calls, "C");
  // Converted while b is still alive; after the destruction the pointer serves only as a key for
  // the lookup.
  const EventListenerBase* gone = b;  // the listener as the bus holds it
  world.Destroy(&b->gameObject());    // gone without unsubscribing
  world.Step(0.016f);
  EXPECT_FALSE(EventManager::SubscriptionExists(typeid(EventPurchase), gone));

  EventManager::TriggerEvent(Bought("1"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A:1", "C:1"}));

  // A new listener is added even where the gone one's memory is reused, and
  // comes after the live ones.
  PurchaseListener* d = Subscribed(world, &calls, "D");
  calls.clear();
  EventManager::TriggerEvent(Bought("2"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A:2", "C:2", "D:2"}));

  EventRegister::EventStopListening<EventPurchase>(a);
  EventRegister::EventStopListening<EventPurchase>(d);
  // With a and d unsubscribed, c's dead entry is the last one, and it must not keep the type
  // registered.
  world.Destroy(&c->gameObject());
  world.Step(0.016f);
  // Only destroyed listeners left: the type reads as unregistered.
  EXPECT_EQ(ErrorOf([&] { EventManager::RemoveListener<EventPurchase>(a); }),
            "Removing listener \"A\", but the event type \"EventPurchase\" isn't registered.");
  calls.clear();
  EventManager::TriggerEvent(Bought("3"));
  EXPECT_TRUE(calls.empty());
}

TEST(EventBus, AListenerFreedDuringATriggerIsSkipped) {
  std::vector<std::string> calls;
  Listener first(&calls, "A"), last(&calls, "C");
  auto middle = std::make_unique<Listener>(&calls, "B");
  struct Freer : EventListener<EventPurchase> {
    std::unique_ptr<Listener>* target = nullptr;
    void OnEvent(EventPurchase) override { target->reset(); }
  } freer;
  freer.target = &middle;
  // The order of subscription is the point: the freer runs after A and before B, so B is already
  // gone when its turn comes, and C must still be called.
  EventRegister::EventStartListening<EventPurchase>(&first);
  EventRegister::EventStartListening<EventPurchase>(&freer);
  EventRegister::EventStartListening<EventPurchase>(middle.get());
  EventRegister::EventStartListening<EventPurchase>(&last);
  EventManager::TriggerEvent(Bought("5"));  // freeing is no change of the list
  EXPECT_EQ(calls, (std::vector<std::string>{"A:5", "C:5"}));
  EventRegister::EventStopListening<EventPurchase>(&first);
  EventRegister::EventStopListening<EventPurchase>(&freer);
  EventRegister::EventStopListening<EventPurchase>(&last);
  EXPECT_FALSE(EventManager::SubscriptionExists(typeid(EventPurchase), &last));
}

namespace {
struct Manager : Singleton<Manager> {};
}  // namespace

TEST(SingletonBase, FindsOrCreatesAndPrefersTheLastCreated) {
  eng::World world;
  Manager* made = Manager::Instance();
  ASSERT_NE(made, nullptr);
  // The instance made on demand sits on an object of its own, with no component but the manager.
  EXPECT_EQ(made->gameObject().components().size(), 1u);
  EXPECT_EQ(Manager::Instance(), made);

  Manager* second = world.CreateObject("second")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), second);  // its creation hook ran last
  world.Destroy(&second->gameObject());
  // The destruction takes effect in this step, after which the lookup has to fall back to the
  // first manager.
  world.Step(0.016f);
  EXPECT_EQ(Manager::Instance(), made);  // a destroyed one counts as absent
}

}  // namespace event_bus_test
