// The team scores on one client: the battle ends once a team reaches exactly
// the limit and the clock runs, not a point earlier, and each client shows its
// own team's score on the widgets of the own side, whichever team it is.
#include <gtest/gtest.h>

#include <string>

#include "common/prefs_keys.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "match/team/player_data.hpp"
#include "match/team/team_controller.hpp"

namespace team_scores_test {

namespace {

struct TeamScores : ::testing::Test {
  eng::World world;
  PlayerData* battle = nullptr;
  TeamController* teams = nullptr;
  int ends = 0;

  void SetUp() override {
    battle = world.CreateObject("PlayerData")->AddComponent<PlayerData>();
    teams = world.CreateObject("TeamController")->AddComponent<TeamController>();
    teams->txtScoreA = world.CreateObject("TxtScoreA")->AddComponent<eng::ui::Text>();
    teams->txtScoreB = world.CreateObject("TxtScoreB")->AddComponent<eng::ui::Text>();
    teams->sliderTeamA = world.CreateObject("SliderA")->AddComponent<eng::ui::Slider>();
    teams->SliderTeamB = world.CreateObject("SliderB")->AddComponent<eng::ui::Slider>();
    world.Step(1.0f / 60.0f);
    PlayerData::SubscribeEndTeamBattle(*battle, [this] { ++ends; });
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Step(1.0f / 60.0f);
  }
  std::string Shown(const eng::Ref<eng::ui::Text>& text) const { return text->text(); }
};

TEST_F(TeamScores, TheBattleEndsWhenATeamReachesExactlyTheLimitWhileTheClockRuns) {
  ASSERT_EQ(PrefsKeys::MaxScore, 200);
  teams->SetTeamID(0);
  teams->scoreB = 200;
  Seconds(2);
  EXPECT_EQ(ends, 0) << "the clock has not started (still exactly 300 s)";
  teams->scoreB = 195;
  battle->timeBattleCountdown = 299;  // the clock runs (it is every client's own to start)
  teams->KillPlayer(1, 4);
  Seconds(1);
  EXPECT_EQ(ends, 0) << "199 is not the end";
  teams->KillPlayer(1, 1);
  EXPECT_EQ(teams->scoreB, 200);
  Seconds(0.1);
  EXPECT_EQ(ends, 1) << "200 ends it";
  EXPECT_TRUE(battle->isEndGame);
  teams->KillPlayer(1, 5);
  battle->ShowBattleTeam();
  Seconds(1);
  EXPECT_EQ(ends, 1) << "once";
}

TEST_F(TeamScores, EachClientSeesItsOwnTeamOnTheOwnSidesWidgets) {
  teams->KillPlayer(0, 10);
  teams->KillPlayer(1, 40);
  EXPECT_EQ(Shown(teams->txtScoreA), "") << "no display before the own team is known";
  struct Side {
    int team;
    const char *own, *other;
  };
  for (const Side side : {Side{1, "40", "10"}, Side{0, "10", "40"}}) {
    teams->SetTeamID(side.team);
    EXPECT_EQ(Shown(teams->txtScoreA), side.own) << "team " << side.team;
    EXPECT_FLOAT_EQ(teams->sliderTeamA->value(), std::stof(side.own)) << "team " << side.team;
    EXPECT_EQ(Shown(teams->txtScoreB), side.other) << "team " << side.team;
    EXPECT_FLOAT_EQ(teams->SliderTeamB->value(), std::stof(side.other)) << "team " << side.team;
  }
}

}  // namespace

}  // namespace team_scores_test
