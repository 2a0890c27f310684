// The object pool built alone: an object is handed out again only once it is
// switched off, and a tag the pool has no item for gives nothing.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "match/pool/object_pooler.hpp"

namespace object_pooler_test {

TEST(ObjectPool, AnObjectComesBackOnlyOnceItIsSwitchedOff) {
  eng::World world;
  world.registry().AddTemplate("Ice", [](eng::World& w) { return w.CreateObject("Ice"); });
  auto* pool = world.CreateObject("Pool")->AddComponent<ObjectPooler>();
  pool->itemsToPool.push_back({0, eng::Template{"Ice"}, "Ice", true});
  EXPECT_EQ(pool->GetPooledObject("Ice", nullptr), nullptr) << "nothing before start-up";
  world.Step(0.02f);

  eng::GameObject* first = pool->GetPooledObject("Ice", nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->activeSelf()) << "handed out inactive";
  first->SetActive(true);
  eng::GameObject* second = pool->GetPooledObject("Ice", nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first) << "an object in use is not handed out";
  first->SetActive(false);
  EXPECT_EQ(pool->GetPooledObject("Ice", nullptr), first) << "a switched-off object is free again";
  EXPECT_EQ(pool->GetPooledObject("Fire", nullptr), nullptr);
}

}  // namespace object_pooler_test
