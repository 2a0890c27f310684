/*
 * Flies one coin from the origin to a target in 60 steps a second, checking its height on the
 * first leg, its arrival and the moment it is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "shop/rewards/collect_item.hpp"

namespace collect_item_test {

namespace {

TEST(CollectItemTest, FliesUpDropsThenReachesItsTargetAndDestroysItself) {
  eng::World world;
  eng::GameObject* object = world.CreateObject("Coin");
  // The object stays inactive until its target is set, so the flight time counts from the
  // SetActive(true) below.
  object->SetActive(false);
  object->transform().SetPosition({0, 0, 0});
  auto* item = object->AddComponent<CollectItem>();
  item->SetTarget(true, {5, -3, 0}, 10);
  const eng::Ref<eng::GameObject> handle = object;
  object->SetActive(true);

  float highest = 0;
  int frames = 0;
  for (; handle && frames < 200; ++frames) {
    world.Step(1.0f / 60);
    if (!handle) break;
    const eng::Vector3 at = handle->transform().position();
    if (frames < 24) highest = std::max(highest, at.y);  // the first leg
    if (frames == 24) {
      EXPECT_GE(highest, 1.0f) << "the first leg rises 1 to 2 units";
      EXPECT_LE(highest, 2.0f + 1e-3f);
      EXPECT_LE(std::abs(at.x), 1.0f + 1e-3f) << "and moves at most 1 unit aside";
    }
    // By frame 70, 71 steps or about 1.18 s have run: past the legs' 1.1 s, short of the end at
    // 1.25 s.
    if (frames == 70) {
      EXPECT_NEAR(at.x, 5, 1e-3f) << "at its target once the three legs are flown";
      EXPECT_NEAR(at.y, -3, 1e-3f);
    }
  }
  EXPECT_FALSE(handle) << "destroyed after the flight";
  EXPECT_NEAR(frames / 60.0f, 1.25f, 0.05f) << "about 0.4 + 0.2 + 0.5 + 0.15 s after it was enabled";
}

}  // namespace

}  // namespace collect_item_test
