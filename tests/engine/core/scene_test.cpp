/*
 * Checks loading scenes by name and which world a registered scene or template belongs to. A scene
 * is a function that fills a world with objects. The tests ask for a load, call Step, and then
 * look for the scene's objects by name. The free functions such as RegisterScene and FindTemplate
 * work on the current world, while the methods of a World use its own tables.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace scene_test {

using namespace eng;

namespace {
struct Marker : Component {};

struct SceneTest : ::testing::Test {
  // RegisterScene writes to the current world, so world must exist by now. As a member it is built
  // with the fixture, before SetUp runs.
  void SetUp() override {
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
  // A Ref turns false once its object is destroyed, so it can still be tested after the load; a
  // raw pointer would dangle.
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
  // Many more frames than the load needs, to show that it stays at 0.9 and builds nothing while
  // activation is held back.
  for (int i = 0; i < 10; ++i) world.Step(0.016f);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.Find("in-A"), nullptr);
  op->allowSceneActivation = true;
  // The flag is looked at during Step, not when it is assigned, so a permission withdrawn before
  // the next step has no effect.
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
  // Keeps the expected error out of the test output; switched on again below for the tests that
  // follow.
  Log::SetEnabled(false);
  world.LoadScene("test.none");
  world.Step(0.016f);
  Log::SetEnabled(true);
  EXPECT_NE(world.Find("stays"), nullptr);
}

// Scenes and templates belong to the world that registered them: another
// world, current or not, neither sees nor builds them, and a new world starts
// with none.
TEST(SceneRegistry, AWorldBuildsOnlyWhatItRegistered) {
  Log::SetEnabled(false);
  {
    World a;  // current
    World b;
    RegisterScene("test.only-a", [](World& w) { w.CreateObject("in-only-a"); });
    RegisterTemplate("test.made-by-a", [](World& w) { return w.CreateObject("made-by-a"); });
    // b is not the current world, so its template has to go through its own registry; the free
    // RegisterTemplate would put it into a.
    b.registry().AddTemplate("test.made-by-b", [](World& w) { return w.CreateObject("made-by-b"); });

    EXPECT_NE(a.Instantiate(Template{"test.made-by-a"}), nullptr);
    EXPECT_EQ(a.Instantiate(Template{"test.made-by-b"}), nullptr);
    EXPECT_FALSE(Template{"test.made-by-b"}.valid()) << "looked up in the current world, a";
    EXPECT_EQ(b.Instantiate(Template{"test.made-by-a"}), nullptr) << "b builds from its own table, not the current one";
    EXPECT_NE(b.Instantiate(Template{"test.made-by-b"}), nullptr);

    b.CreateObject("stays");
    b.LoadScene("test.only-a");
    b.Step(0.016f);
    EXPECT_NE(b.Find("stays"), nullptr) << "an unknown scene changes nothing";
    EXPECT_EQ(b.Find("in-only-a"), nullptr);
    a.LoadScene("test.only-a");
    a.Step(0.016f);
    EXPECT_NE(a.Find("in-only-a"), nullptr);
  }
  // Both earlier worlds are gone by now. The free functions below look in this one and must find
  // nothing left over.
  World fresh;
  EXPECT_FALSE(SceneExists("test.only-a"));
  EXPECT_EQ(FindTemplate("test.made-by-a"), nullptr);
  EXPECT_EQ(TemplateNames(), std::vector<std::string>{});
  Log::SetEnabled(true);
}

}  // namespace scene_test
