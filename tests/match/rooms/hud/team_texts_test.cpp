// The HUD's texts and the rules behind them, as a table (the team battle's
// are with the team room's tests).
#include <gtest/gtest.h>

#include <string>

#include "match/hud/ui_play_game_manager.hpp"

namespace team_texts_test {

namespace {

TEST(TeamTexts, ClocksAndSurvivalTimes) {
  struct Case {
    std::string shown, expected;
  };
  const Case cases[] = {
      {UIPlayGameManager::DemoTimerText(179.6f), "02:59"}, {UIPlayGameManager::DemoTimerText(59.9f), "00:59"},
      {UIPlayGameManager::DemoTimerText(0.4f), "00:00"},   {UIPlayGameManager::SurvivalText(59.4f), "0:59"},
      {UIPlayGameManager::SurvivalText(61), "01:01"},      {UIPlayGameManager::SurvivalText(3725), "02:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(TeamTexts, RankStarsAndTheirGuards) {
  struct Case {
    int min, max, points, stars, gold;
    std::string suffix;
  };
  const Case cases[] = {
      {5, 29, 12, 5, 3, "4"},  // the example rank
      {0, 4, 3, 4, 3, ""},     // a first rank counts its points as stars
      {-2, -2, 0, 0, 0, ""},   // equal bounds from 0 down: no stars, no division by zero
      {0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const auto view = UIPlayGameManager::StarsOf(c.min, c.max, c.points);
    EXPECT_EQ(view.stars, c.stars) << c.min << ".." << c.max;
    EXPECT_EQ(view.gold, c.gold) << c.min << ".." << c.max;
    EXPECT_EQ(view.suffix, c.suffix) << c.min << ".." << c.max;
  }
}

}  // namespace

}  // namespace team_texts_test
