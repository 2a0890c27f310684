// The flag on one client: a capture succeeds after 5 s with one success
// event and gives the owner 5 points every 5 s (a flag of nobody gives
// nothing); of two claims in one frame the first wins; an abort keeps the
// owner; the ring shows the capturing team green to its own players and red
// to the others; its buttons reach the local player's car, which sees it
// through its link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "match/match_constants.hpp"
#include "match/team/flag.hpp"
#include "match/team/team_controller.hpp"

namespace flag_test {

namespace {

// The local player's car as the flag's buttons reach it.
class FlagCar : public eng::Component, public IPlayerFlag {
 public:
  std::vector<std::string> calls;
  void Active() override { calls.emplace_back("Active"); }
  void UnActive() override { calls.emplace_back("UnActive"); }
};

struct OneFlag : ::testing::Test {
  eng::World world;
  Flag* flag = nullptr;
  TeamController* teams = nullptr;
  int successes = 0;

  void SetUp() override {
    flag = world.CreateObject("Flag")->AddComponent<Flag>();
    flag->btnActive = world.CreateObject("Btn");
    flag->pnUnActive = world.CreateObject("Pn");
    auto* slider = world.CreateObject("Slider")->AddComponent<eng::ui::Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(Flag::kCaptureSeconds);
    slider->SetValue(Flag::kCaptureSeconds);
    flag->slFlag = slider;
    flag->roundTeam = world.CreateObject("Ring")->AddComponent<eng::ui::Image>();
    Flag::SubscribeSuccessfullActiveFlag(*flag, [this] { ++successes; });
    teams = world.CreateObject("Teams")->AddComponent<TeamController>();
    teams->SetTeamID(0);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.Step(1.0f / 60.0f);
  }
  eng::Color Ring() const { return flag->roundTeam->color; }
};

TEST_F(OneFlag, ACaptureSucceedsAfterFiveSecondsOnceAndTheOwnerGainsFiveEveryFiveSeconds) {
  world.Step(1.0f / 60.0f);
  ASSERT_TRUE(flag->CanActive());
  EXPECT_FALSE(flag->CanActive()) << "a second claim in the same frame loses";
  flag->ShowTimeActive(1, world.CreateObject("Car"));
  Seconds(1);
  EXPECT_EQ(Ring(), TextureColor::colorFlagEnemy.ToColor()) << "team B capturing is red to team A";
  Seconds(3.8);
  EXPECT_EQ(flag->flagOfTeam, 2);
  Seconds(0.4);
  EXPECT_EQ(flag->flagOfTeam, 1);
  EXPECT_EQ(successes, 1);
  const int before = teams->scoreB;
  Seconds(5.1);
  EXPECT_EQ(teams->scoreB, before + 5);
  EXPECT_EQ(teams->scoreA, 0);
  Seconds(5);
  EXPECT_EQ(teams->scoreB, before + 10);
  EXPECT_EQ(successes, 1) << "the success is told once";
}

TEST_F(OneFlag, AnAbortKeepsTheOwnerAndTheOwnTeamsCaptureIsGreen) {
  world.Step(1.0f / 60.0f);
  ASSERT_TRUE(flag->CanActive());
  flag->ShowTimeActive(0, world.CreateObject("Car"));
  Seconds(1);
  EXPECT_EQ(Ring(), TextureColor::colorFlagTeam.ToColor());
  flag->ReTimeActive();
  Seconds(0.5);
  EXPECT_EQ(flag->flagOfTeam, 2) << "nobody owned it, nobody does";
  EXPECT_TRUE(flag->CanActive()) << "free to claim again";
  EXPECT_EQ(successes, 0);
  Seconds(10);
  EXPECT_EQ(teams->scoreA + teams->scoreB, 0) << "a flag of nobody gives nothing";
}

// The status the cars read, and the ring an abort redraws by the owner:
// white with no mark while nobody owns the flag, the owner's colour with the
// mark once a team does; an abort always puts the idle picture back.
TEST_F(OneFlag, TheStatusNamesTheOwnerAndAnAbortRedrawsTheRingByIt) {
  flag->spriteFlagDefault = eng::ui::Sprite{"flag_idle", {}};
  flag->spriteFlagActive = eng::ui::Sprite{"flag_capturing", {}};
  eng::ui::Image* mark = world.CreateObject("Mark")->AddComponent<eng::ui::Image>();
  flag->imgFinishActive = mark;
  const auto capture = [&](int team) {
    ASSERT_TRUE(flag->CanActive());
    flag->ShowTimeActive(team, world.CreateObject("Car"));
    Seconds(1);
    EXPECT_EQ(flag->roundTeam->sprite().name, "flag_capturing");
  };
  const auto abort = [&] {
    flag->ReTimeActive();
    Seconds(0.1);
    EXPECT_EQ(flag->statusFlag, -1);
    EXPECT_EQ(flag->roundTeam->sprite().name, "flag_idle");
  };
  world.Step(1.0f / 60.0f);
  EXPECT_EQ(flag->GetStatusFlag(), -1) << "nobody's, idle";

  capture(1);
  EXPECT_EQ(flag->GetStatusFlag(), 1) << "a neutral flag names the capturing team";
  abort();
  EXPECT_EQ(flag->GetStatusFlag(), -1);
  EXPECT_EQ(Ring(), TextureColor::colorWhite.ToColor());
  EXPECT_FALSE(mark->gameObject().activeSelf());

  capture(1);
  Seconds(4.5);
  ASSERT_EQ(flag->flagOfTeam, 1);
  EXPECT_EQ(flag->GetStatusFlag(), 3) << "team B owns it";
  capture(0);
  EXPECT_EQ(flag->GetStatusFlag(), 3) << "still team B's while team A captures";
  EXPECT_EQ(Ring(), TextureColor::colorFlagTeam.ToColor()) << "the own team capturing";
  abort();
  EXPECT_EQ(Ring(), TextureColor::colorFlagEnemy.ToColor()) << "back to the owner's colour";
  EXPECT_EQ(mark->color, TextureColor::colorFlagEnemy.ToColor());
  EXPECT_TRUE(mark->gameObject().activeSelf());

  capture(0);
  Seconds(4.5);
  EXPECT_EQ(flag->GetStatusFlag(), 2) << "team A owns it";
}

TEST_F(OneFlag, ItsButtonsReachTheRegisteredCarAndItsLinkReadsTheBar) {
  ASSERT_EQ(FlagLink::instance.get(), flag) << "the car finds the flag through its link";
  auto* car = world.CreateObject("Car")->AddComponent<FlagCar>();
  flag->player = car;
  flag->ActiveFlag();
  flag->UnActiveFlag();
  EXPECT_EQ(car->calls, (std::vector<std::string>{"Active", "UnActive"}));
  EXPECT_FLOAT_EQ(flag->ActivationBar(), Flag::kCaptureSeconds) << "at rest";
  ASSERT_TRUE(flag->CanActive());
  flag->ShowTimeActive(0, car->gameObject());
  Seconds(1);
  EXPECT_NEAR(flag->ActivationBar(), Flag::kCaptureSeconds - 1, 0.05f) << "counting down";
  EXPECT_EQ(flag->GetCarActiveFlag(), &car->gameObject());
}

}  // namespace

}  // namespace flag_test
