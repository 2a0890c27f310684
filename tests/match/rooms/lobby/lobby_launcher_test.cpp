// The lobby built alone: the mode choice opens its team rooms through the
// launcher's link, here a stand-in that records what it was asked, and with
// no launcher up asks nothing and stays unlocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "match/lobby/choose_play_mode.hpp"
#include "match/lobby_launcher.hpp"

namespace lobby_launcher_test {

namespace {

struct Calls {
  bool up = false;
  // Each entry is a fixed text plus the argument as passed, so a request for a new room with an
  // empty region leaves "team room " with its trailing space.
  std::vector<std::string> asked;
};
Calls calls;

class StandInLauncher final : public LobbyLauncher {
 public:
  bool Up() const override { return calls.up; }
  void ChooseModeTeam(const std::string& regionCode) override { calls.asked.push_back("team room " + regionCode); }
  void DestroyWaitRoutine() override { calls.asked.push_back("stop waiting"); }
};

struct ModeChoice : ::testing::Test {
  eng::World world;
  ChoosePlayMode* mode = nullptr;
  eng::ui::CanvasGroup* group = nullptr;

  void SetUp() override {
    // Clears what the previous test recorded and puts the launcher back to not up; a test that
    // needs it up sets that itself before pressing a button.
    calls = {};
    LobbyLauncher::Provide<StandInLauncher>();
    eng::GameObject* object = world.CreateObject("ChoosePlayMode");
    group = object->AddComponent<eng::ui::CanvasGroup>();
    mode = object->AddComponent<ChoosePlayMode>();
  }
};

}  // namespace

TEST_F(ModeChoice, TheTeamMatchButtonAsksTheLauncherForANewTeamRoom) {
  calls.up = true;
  mode->ButtonTeamMatch();
  EXPECT_TRUE(mode->isCreateRoom);
  EXPECT_FALSE(group->interactable);
  mode->OnAccessRoomFailed();
  mode->JoinRoomFinihsed("eu");
  // The three entries follow the three calls in order: the button asks with no region, the failed
  // access stops the wait, and the finished join asks with "eu".
  EXPECT_EQ(calls.asked, (std::vector<std::string>{"team room ", "stop waiting", "team room eu"}));
  EXPECT_TRUE(group->interactable) << "a failed access unlocks the choice";
}

TEST_F(ModeChoice, WithNoLauncherUpTheChoiceAsksNothingAndStaysUnlocked) {
  eng::Log::SetEnabled(false);
  mode->ButtonTeamMatch();
  mode->JoinRoomFinihsed("eu");
  eng::Log::SetEnabled(true);
  EXPECT_FALSE(mode->isCreateRoom);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(calls.asked.empty());
}

}  // namespace lobby_launcher_test
