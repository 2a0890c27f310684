#include <gtest/gtest.h>

#include <string>

#include "engine/core/lockstep.hpp"

namespace lockstep_test {

using namespace eng;

namespace {
// A game-style static: one per client thread.
thread_local std::string t_uid;

struct Login : Component {
  std::string uid;
  explicit Login(std::string u) : uid(std::move(u)) {}
  void Start() override { StartCoroutine(Remember()); }
  Routine Remember() {
    t_uid = uid;
    co_await WaitSeconds(0.05);
    seen = t_uid;  // read after a suspension, on the same client's thread
  }
  std::string seen;
};
}  // namespace

TEST(Lockstep, WorldsOnTheirOwnThreadsKeepTheirStaticsApart) {
  LockstepDriver driver(2);
  driver.On(0, [](World& w) { w.CreateObject("a")->AddComponent<Login>("alice"); });
  driver.On(1, [](World& w) { w.CreateObject("b")->AddComponent<Login>("bob"); });
  driver.Step(0.02f, 10);
  std::string seen0, seen1;
  driver.On(0, [&](World& w) {
    seen0 = w.FindObjectOfType<Login>()->seen;
    EXPECT_EQ(World::Current(), &w);
  });
  driver.On(1, [&](World& w) { seen1 = w.FindObjectOfType<Login>()->seen; });
  EXPECT_EQ(seen0, "alice");
  EXPECT_EQ(seen1, "bob");
  EXPECT_TRUE(t_uid.empty());  // the test thread's own copy was never touched
}

}  // namespace lockstep_test
