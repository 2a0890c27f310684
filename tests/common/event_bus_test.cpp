#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/event_manager.hpp"
#include "common/events.hpp"
#include "common/singleton.hpp"

using namespace DravonixSDK::Others;

namespace {
struct Listener : EventListener<EventPurchase> {
  std::vector<std::string>* calls;
  std::string id;
  Listener(std::vector<std::string>* c, std::string i) : calls(c), id(std::move(i)) {}
  void OnEvent(EventPurchase e) override { calls->push_back(id + ":" + e.purchaseId); }
  std::string ToString() const override { return id; }
};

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
  EventRegister::EventStartListening<EventPurchase>(&a);
  EventRegister::EventStartListening<EventPurchase>(&b);
  EventManager::TriggerEvent(Bought("12"));
  EXPECT_EQ(calls, (std::vector<std::string>{"A:12", "B:12"}));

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
  EventRegister::EventStartListening<HiddenPackage>(&remover);
  EventRegister::EventStartListening<HiddenPackage>(&counter);
  EXPECT_THROW(EventManager::TriggerEvent(HiddenPackage(ViewScreen::Shop)), std::logic_error);
  EXPECT_EQ(counter.n, 0);
  EventRegister::EventStopListening<HiddenPackage>(&counter);
}

namespace {
struct Manager : Singleton<Manager> {};
}  // namespace

TEST(SingletonBase, FindsOrCreatesAndPrefersTheLastCreated) {
  eng::World world;
  Manager* made = Manager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().components().size(), 1u);
  EXPECT_EQ(Manager::Instance(), made);

  Manager* second = world.CreateObject("second")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), second);  // its creation hook ran last
  world.Destroy(&second->gameObject());
  world.Step(0.016f);
  EXPECT_EQ(Manager::Instance(), made);  // a destroyed one counts as absent
}
