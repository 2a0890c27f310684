// Deferred destroys of many objects in one frame, at a scene load and at the
// world's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace destroy_test {

using namespace eng;

namespace {
using V = std::vector<std::string>;

// Writes to a journal owned by the test, which must outlive the world because teardown still logs.
struct Mortal : Component {
  V* journal;
  explicit Mortal(V* j) : journal(j) {}
  void OnDestroy() override { journal->push_back(name() + ":OnDestroy"); }
};

V RootNames(const World& w) {
  V out;
  for (const GameObject* r : w.roots()) out.push_back(r->name());
  return out;
}
}  // namespace

TEST(DestroyTest, ChildDestroyedWithItsParentInOneFrameIsTornDownOnce) {
  V log;
  World world;
  // Both orders share one world, so each round must end with no objects and a cleared log.
  for (bool childFirst : {false, true}) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", &parent->transform());
    child->AddComponent<Mortal>(&log);
    parent->AddComponent<Mortal>(&log);
    world.Destroy(childFirst ? child : parent);
    world.Destroy(childFirst ? parent : child);
    world.Step(0.02f);
    // Teardown follows the order of the requests. With the parent first, the child goes along with
    // it, and its own request adds no second OnDestroy.
    EXPECT_EQ(log,
              childFirst ? (V{"child:OnDestroy", "parent:OnDestroy"}) : (V{"parent:OnDestroy", "child:OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
    log.clear();
  }
}

TEST(DestroyTest, RootsLeftAfterABatchOfDestroysKeepTheirOrder) {
  V log;
  World world;
  std::vector<GameObject*> made;
  for (int i = 0; i < 8; ++i) made.push_back(world.CreateObject("r" + std::to_string(i)));
  for (int i : {6, 1, 3, 4}) world.Destroy(made[i]);
  world.Step(0.02f);
  EXPECT_EQ(RootNames(world), (V{"r0", "r2", "r5", "r7"}));
  // Sibling indexes close up after the batch: r0, r2, r5, r7 remain, so r5 moves from 5 to 2.
  EXPECT_EQ(made[5]->transform().GetSiblingIndex(), 2);

  // A scene load takes every root but the persistent ones, which keep their order.
  RegisterScene("test.destroy.next", [](World& w) { w.CreateObject("loaded"); });
  // Marked as 7 then 2, yet the roots stay r2, r7: the order of marking does not count.
  world.DontDestroyOnLoad(made[7]);
  world.DontDestroyOnLoad(made[2]);
  world.LoadScene("test.destroy.next");
  world.Step(0.02f);
  EXPECT_EQ(RootNames(world), (V{"r2", "r7", "loaded"}));
}

}  // namespace destroy_test
