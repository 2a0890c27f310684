// The tutorial room built alone: the first tutorial screen of a world stays
// the one the other rooms reach (a second one removes its own object), and
// the tutorial match's end shows its victory on the HUD's link, here a
// stand-in that records it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "match/match_hud_link.hpp"
#include "match/tutorial/tutorial.hpp"

namespace tutorial_instance_test {

namespace {

struct Shown {
  std::vector<MatchHudLink::TutorialVictory> victories;
  std::vector<bool> interactable;
};
Shown shown;

class StandInHud final : public MatchHudLink {
 public:
  void ShowTutorialVictory(const TutorialVictory& figures) override { shown.victories.push_back(figures); }
  void SetInteractVictory(bool isInteractable) override { shown.interactable.push_back(isInteractable); }
};

}  // namespace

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

// The victory comes half a second after the enemy's end, once however often
// the enemy is finished, with the damage dealt (a fixed figure for a skip),
// and its buttons unlock five seconds later.
TEST(TutorialRoom, TheEnemysEndShowsTheVictoryOnceOnTheHud) {
  MatchHudLink::Provide<StandInHud>();
  for (const bool isSkip : {false, true}) {
    shown = {};
    eng::World world;
    eng::Log::SetEnabled(false);
    auto* tutorial = world.CreateObject("Tutorial")->AddComponent<Tutorial>();
    tutorial->TotalDame = 2500;
    tutorial->typeBox = 2;
    tutorial->coin = 40;
    tutorial->FinishedEnemy(isSkip);
    tutorial->FinishedEnemy(isSkip);
    for (int i = 0; i < 20; ++i) world.Step(0.05f);
    ASSERT_EQ(shown.victories.size(), 1u) << isSkip;
    const MatchHudLink::TutorialVictory& v = shown.victories.front();
    EXPECT_EQ(v.kill, "1");
    EXPECT_EQ(v.damageDeal, isSkip ? 7000 : 2500);
    EXPECT_EQ(v.typeBox, 2);
    EXPECT_EQ(v.gifCoin, 40);
    EXPECT_EQ(v.respawnGem, 10);
    EXPECT_TRUE(shown.interactable.empty()) << "the victory comes with its buttons locked";
    for (int i = 0; i < 110; ++i) world.Step(0.05f);
    eng::Log::SetEnabled(true);
    EXPECT_EQ(shown.interactable, std::vector<bool>{true}) << isSkip;
  }
}

}  // namespace tutorial_instance_test
