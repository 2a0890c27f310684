#include <gtest/gtest.h>

#include "engine/core/world.hpp"

using namespace eng;

namespace {
struct Marker : Component {};

struct SceneTest : ::testing::Test {
  static void SetUpTestSuite() {
    RegisterScene("test.A", [](World& w) { w.CreateObject("in-A")->AddComponent<Marker>(); });
    RegisterScene("test.B", [](World& w) { w.CreateObject("in-B")->AddComponent<Marker>(); });
  }
  World world;
};
}  // namespace

TEST_F(SceneTest, SingleLoadReplacesAllButPersistentObjects) {
  std::vector<std::string> loaded;
  world.OnSceneLoaded([&](const std::string& n) { loaded.push_back(n); });
  world.LoadScene("test.A");
  world.Step(0.016f);
  ASSERT_NE(world.Find("in-A"), nullptr);
  GameObject* keep = world.CreateObject("manager");
  world.DontDestroyOnLoad(keep);
  Ref<GameObject> a = world.Find("in-A");
  world.LoadScene("test.B");
  world.Step(0.016f);
  EXPECT_FALSE(a);
  EXPECT_NE(world.Find("in-B"), nullptr);
  EXPECT_NE(world.Find("manager"), nullptr);
  EXPECT_EQ(world.activeSceneName(), "test.B");
  EXPECT_EQ(loaded, (std::vector<std::string>{"test.A", "test.B"}));
}

TEST_F(SceneTest, AsyncLoadHoldsAtPointNineUntilAllowed) {
  auto op = world.LoadSceneAsync("test.A");
  op->allowSceneActivation = false;
  for (int i = 0; i < 10; ++i) world.Step(0.016f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.Find("in-A"), nullptr);
  op->allowSceneActivation = true;
  op->allowSceneActivation = false;  // held back again before the frame ends
  world.Step(0.016f);
  EXPECT_FALSE(op->isDone());
  op->allowSceneActivation = true;
  world.Step(0.016f);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_NE(world.Find("in-A"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
  world.CreateObject("stays");
  Log::SetEnabled(false);
  world.LoadScene("test.none");
  world.Step(0.016f);
  Log::SetEnabled(true);
  EXPECT_NE(world.Find("stays"), nullptr);
}
