// The match manager built alone: what it asks of the rooms above it goes
// through their links, here stand-ins that record the calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/match_hud_link.hpp"
#include "match/own_car_controls.hpp"
#include "match/tutorial_link.hpp"

namespace manager_room_links_test {

namespace {

// What the stand-ins were asked, reset by each test.
struct Calls {
  std::vector<eng::GameObject*> boardCars;
  int endDemoShown = 0;
  std::vector<std::string> stopped;
  int tutorialPresses = 0;
};
Calls calls;

class StandInHud final : public MatchHudLink {
 public:
  void ShowEndDemo() override { ++calls.endDemoShown; }
  std::vector<eng::GameObject*> ScoreBoardCars() const override { return calls.boardCars; }
};

class StandInControls final : public OwnCarControls {
 public:
  bool StopDriving(eng::GameObject& car) override {
    calls.stopped.push_back(car.name());
    return true;
  }
};

class StandInTutorial final : public TutorialLink {
 public:
  void MainButtonPress() override { ++calls.tutorialPresses; }
};

struct ManagerRoom : ::testing::Test {
  eng::World world;
  GameManager* manager = nullptr;

  void SetUp() override {
    calls = {};
    // A manager that never starts: a started one without a room would load the menu scene.
    eng::GameObject* object = world.CreateObject("GameManager");
    object->SetActive(false);
    manager = object->AddComponent<GameManager>();
  }
};

}  // namespace

TEST_F(ManagerRoom, TheDemosEndStopsEveryCarOnTheScoreBoardAndShowsTheEndOnTheHud) {
  MatchHudLink::Provide<StandInHud>();
  OwnCarControls::Provide<StandInControls>();
  eng::GameObject* bot = world.CreateObject("Bot");
  BotLife* life = bot->AddComponent<BotLife>();
  eng::GameObject* player = world.CreateObject("Player");
  calls.boardCars = {bot, player};

  manager->EndDemo();

  EXPECT_TRUE(manager->isEndDemo);
  EXPECT_TRUE(life->isDie);
  EXPECT_FALSE(life->enabled());
  EXPECT_EQ(calls.stopped, std::vector<std::string>{"Player"});  // a bot is stopped by its own life, not the controls
  EXPECT_EQ(calls.endDemoShown, 1);
}

// Leaving the match (here with no room) presses the tutorial's main button in
// a tutorial match only.
TEST_F(ManagerRoom, LeavingATutorialMatchPressesTheTutorialsMainButton) {
  TutorialLink::Provide<StandInTutorial>();
  for (const ModeType mode : {ModeType::IO, ModeType::TEAM, ModeType::DEMO, ModeType::TUTORIAL}) {
    calls = {};
    manager->modeGame = mode;
    manager->LeaveRoom(false);
    EXPECT_EQ(calls.tutorialPresses, mode == ModeType::TUTORIAL ? 1 : 0) << static_cast<int>(mode);
  }
}

}  // namespace manager_room_links_test
