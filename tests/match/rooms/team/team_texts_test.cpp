// The team battle's texts and the rules behind them: the battle's clock and
// the car a bot's result row shows.
#include <gtest/gtest.h>

#include <string>

#include "match/team/player_data.hpp"

namespace team_texts_test {

namespace {

TEST(TeamTexts, TheBattleClock) {
  struct Case {
    std::string shown, expected;
  };
  const Case cases[] = {
      {PlayerData::ClockText(300), "05:00"},
      {PlayerData::ClockText(45.5f), "00:45"},
      {PlayerData::ClockText(-1), "00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST(TeamTexts, ABotRowTakesItsMostDeadCarAndFallsBackToTheFirst) {
  PlayerDT bot;
  bot.listCarID = {3, 5, 8};
  bot.listStar = {1, 2, 3};
  bot.listDead = {1, 4, 4};
  bot.index = 0;
  EXPECT_EQ(PlayerData::BotRowCar(bot), 5);  // ties keep the earlier car
  bot.index = 9;                             // outside its arrays
  EXPECT_EQ(PlayerData::BotRowCar(bot), 5);
  bot.listDead = {1, 4};  // arrays of unequal length
  EXPECT_EQ(PlayerData::BotRowCar(bot), 0);
}

}  // namespace

}  // namespace team_texts_test
