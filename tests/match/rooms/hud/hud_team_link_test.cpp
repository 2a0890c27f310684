// The HUD built alone: the arena's flag cages reach the team room's flag
// through its link, here a stand-in, in a team battle with a flag up only.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/hud/match_scene_components.hpp"
#include "match/manager/game_manager.hpp"
#include "match/team_match_link.hpp"

namespace hud_team_link_test {

namespace {

struct Seen {
  bool flagUp = false;
  int handedOver = 0;
};
Seen seen;

class StandInTeam final : public TeamMatchLink {
 public:
  bool FlagUp() const override { return seen.flagUp; }
  void DataTransmission(eng::Renderer*, eng::Renderer*, eng::Renderer*,
                        const std::vector<eng::ParticleSystem*>&) override {
    ++seen.handedOver;
  }
};

}  // namespace

TEST(HudRoom, TheFlagsCagesGoToTheTeamRoomInATeamBattleWithAFlagOnly) {
  TeamMatchLink::Provide<StandInTeam>();
  struct Case {
    ModeType mode;
    bool flagUp;
    int handedOver;
  };
  for (const Case& c : {Case{ModeType::TEAM, true, 1}, Case{ModeType::TEAM, false, 0}, Case{ModeType::IO, true, 0}}) {
    seen = {c.flagUp, 0};
    eng::World world;
    eng::GameObject* holder = world.CreateObject("GameManager");
    holder->SetActive(false);
    GameManager::Instance = holder->AddComponent<GameManager>();
    GameManager::Instance->modeGame = c.mode;
    world.CreateObject("Cages")->AddComponent<InstanceParticleMap>();
    world.Step(0.02f);
    EXPECT_EQ(seen.handedOver, c.handedOver) << static_cast<int>(c.mode) << c.flagUp;
  }
}

}  // namespace hud_team_link_test
