// The tutorial room built alone: the first tutorial screen of a world stays
// the one the other rooms reach; a second one removes its own object.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/tutorial/tutorial.hpp"

namespace tutorial_instance_test {

TEST(TutorialRoom, ASecondTutorialScreenGivesWayToTheFirst) {
  eng::World world;
  auto* first = world.CreateObject("Tutorial")->AddComponent<Tutorial>();
  eng::GameObject* secondObject = world.CreateObject("Tutorial");
  secondObject->AddComponent<Tutorial>();
  EXPECT_EQ(Tutorial::instance.get(), first);
  EXPECT_TRUE(secondObject->destroyPending());
  world.Step(0.02f);
  EXPECT_EQ(Tutorial::instance.get(), first);
}

}  // namespace tutorial_instance_test
