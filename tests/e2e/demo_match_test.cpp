// The demo match of a whole client over many random seeds: it ends once, and
// only for one of its two reasons: its 180 s clock has run out, or the own
// car was destroyed (the two demo bots fight it, and a car nobody drives
// can lose). With the bots holding their fire it always lasts the whole clock.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "bots/bot_controller.hpp"
#include "combat/player_attacked_manager.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace demo_match_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using cbtest::SceneOf;

constexpr float kFrame = 0.1f;  // the three minutes in fewer frames

struct DemoState {
  bool ended = false;    // the end panel shows
  bool endDemo = false;  // the match manager ended the demo
  bool carDead = false;  // the own car has no hit points left
  float clock = 0;       // demo time left
};

DemoState StateOf(MatchKit& kit, bool holdFire) {
  return kit.Get<DemoState>(0, [holdFire](eng::World& w) {
    if (holdFire)
      for (auto* bot : w.FindObjectsOfType<BotController>(true)) bot->isDie = true;
    DemoState s;
    const UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
    s.ended = hud && hud->panelEndDemo && hud->panelEndDemo->activeSelf();
    const GameManager* match = GameManager::Instance.get();
    if (!match) return s;
    s.endDemo = match->isEndDemo;
    s.clock = match->timeDemoGame;
    const eng::GameObject* car = match->pPlayer.get();
    const auto* own = car ? car->GetComponent<PlayerAttackedManager>() : nullptr;
    s.carDead = own && own->maxHealth > 0 && own->currentHealth <= 0;
    return s;
  });
}

struct DemoCase {
  std::uint32_t seed;
  bool holdFire;
};

class DemoMatch : public ::testing::TestWithParam<DemoCase> {};

TEST_P(DemoMatch, EndsOnceAtItsClockOrWithTheOwnCar) {
  const DemoCase c = GetParam();
  cbtest::MatchKitOptions options;
  options.frameSeconds = kFrame;
  MatchKit kit({{"demo-seed-device-" + std::to_string(c.seed), 1, c.seed}}, options);
  ASSERT_TRUE(kit.SignInAll());
  kit.On(0, [](eng::World&) {
    ASSERT_NE(Launcher::_launcher.get(), nullptr);
    Launcher::_launcher->StartDemoGame();
  });
  ASSERT_TRUE(kit.RunUntil([&] { return SceneOf(kit, 0) == "GamePlayIO"; }, kRoadSeconds));
  ASSERT_TRUE(kit.RunUntil([&] { return StateOf(kit, c.holdFire).clock > 0; }, kRoadSeconds));

  int frames = 0, deathFrame = -1;
  DemoState s;
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        ++frames;
        s = StateOf(kit, c.holdFire);
        if (s.carDead && deathFrame < 0) deathFrame = frames;
        EXPECT_EQ(s.ended, s.endDemo) << "the panel shows with the demo's end, at frame " << frames;
        return s.ended;
      },
      200))
      << "no end within 200 s";
  if (s.clock > 0) {
    EXPECT_FALSE(c.holdFire) << "nothing shoots the car";
    EXPECT_TRUE(s.carDead) << "ended with " << s.clock << " s left and the own car alive";
    EXPECT_LE(frames - deathFrame, 2) << "the end follows the car's destruction at once";
  } else {
    EXPECT_NEAR(frames * kFrame, 180, 1) << "the whole clock";
  }
  kit.RunFor(2);
  EXPECT_TRUE(StateOf(kit, c.holdFire).ended) << "the panel stays";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DemoMatch,
                         ::testing::Values(DemoCase{1, false}, DemoCase{2, false}, DemoCase{3, false},
                                           DemoCase{4, false}, DemoCase{5, false}, DemoCase{6, false},
                                           DemoCase{7, true}));

}  // namespace

}  // namespace demo_match_test
