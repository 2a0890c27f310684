// The leaderboards' and the ladder's rules without a screen: board kinds,
// header texts, the stars inside a level and the snapping of the scroll.
#include <gtest/gtest.h>

#include "social/rank_boards.hpp"
#include "social/user_rank.hpp"

namespace rank_rules_test {

namespace {

// The fields run type, region, season. Season 2 picks the last-season board for the global and
// local regions, whereas region 3 pays no heed to it: {2, 3, 2} and {1, 3, 9} are the plain friend
// boards. A triple that has no board falls back to TEAMGLOBAL even for type 1, as {1, 2, 0} does.
TEST(RankRules, EveryTripleNamesItsBoardAndOthersTheTeamGlobalOne) {
  const struct {
    int type, region, season;
    TypeRank kind;
  } cases[] = {
      {2, 1, 1, TypeRank::TEAMGLOBAL},          {2, 1, 2, TypeRank::TEAMGLOBALLASTSEASON},
      {2, 1, 7, TypeRank::TEAMGLOBAL},          {2, 2, 1, TypeRank::TEAMLOCAL},
      {2, 2, 2, TypeRank::TEAMLOCALLASTSEASON}, {2, 3, 2, TypeRank::TEAMFRIEND},
      {1, 1, 1, TypeRank::FREEGLOBAL},          {1, 1, 2, TypeRank::FREEGLOBALLASTSEASON},
      {1, 2, 1, TypeRank::FREELOCAL},           {1, 2, 2, TypeRank::FREELOCALLASTSEASON},
      {1, 2, 0, TypeRank::TEAMGLOBAL},          {1, 3, 9, TypeRank::FREEFRIEND},
      {3, 1, 1, TypeRank::TEAMGLOBAL},          {2, 4, 1, TypeRank::TEAMGLOBAL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetTypeRank(c.type, c.region, c.season), c.kind) << c.type << c.region << c.season;
}

// With no battles both texts are fixed, so nothing is divided by zero. Afterwards 3 wins in 8
// battles give 37.50% with two decimals, while 13 kills over 8 battles, 1.625, give 1.6 with one.
TEST(RankRules, HeaderTextsWithAndWithoutBattles) {
  RankRow own;
  EXPECT_EQ(WinRateText(own), "0.0%");
  EXPECT_EQ(AverageText(own), "0.0");
  own.battleNum = 8;
  own.winNum = 3;
  own.killNum = 13;
  EXPECT_EQ(WinRateText(own), "37.50%");
  EXPECT_EQ(AverageText(own), "1.6");
}

TEST(RankRules, CountdownLeavesOutZeroParts) {
  using eng::text::TimeSpan;
  EXPECT_EQ(CountdownText(TimeSpan::FromParts(2, 0, 5, 0)), "2D 5M ");
  EXPECT_EQ(CountdownText(TimeSpan::FromParts(0, 23, 59, 59)), "23H 59M ");
  EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(59)), "");
  EXPECT_EQ(CountdownText(TimeSpan::FromParts(-1, 0, 0, 0)), "");  // a season already over
}

TEST(RankRules, BoardTextDecodesRowsOwnRecordAndSpan) {
  // The span is endDate less the current date passed beside the text: 9:05 on 5/3 less 9:00 on 5/1
  // is two days and five minutes. The own record names its cars carNumber, the rows name theirs
  // carNum.
  const auto board = DecodeBoard(
      R"({"currentRank":[{"username":"A","position":1,"rank":3,"score":90,"avatarUrl":"https://x/a.png","carNum":4}],
          "previousRank":[{"username":"P","avatarUrl":"","rank":7}],
          "myRank":{"username":"Me","rank":2,"score":40,"carNumber":5,"battleNumber":6,"killNumber":7,"winNumber":2,"position":88},
          "endDate":"5/3/2024 9:05:00 AM"})",
      "5/1/2024 9:00:00 AM", BoardPart::GlobalAndLocal);
  ASSERT_TRUE(board);
  ASSERT_EQ(board->rows.size(), 1u);
  EXPECT_EQ(board->rows[0].username, "A");
  EXPECT_EQ(board->rows[0].avatarURL, "https://x/a.png");
  EXPECT_EQ(board->rows[0].carNum, 4);
  ASSERT_EQ(board->previous.size(), 1u);
  EXPECT_EQ(board->previous[0].rank, 7);
  EXPECT_EQ(board->own.carNum, 5);
  EXPECT_EQ(board->own.position, 88);
  EXPECT_EQ(board->own.winNum, 2);
  ASSERT_TRUE(board->span);
  EXPECT_EQ(CountdownText(*board->span), "2D 5M ");

  // An unreadable end date costs only the span: the board is still returned, with datesFailed set.
  const auto badDate = DecodeBoard(R"({"currentRank":[],"endDate":"soon"})", "5/1/2024", BoardPart::Friend);
  ASSERT_TRUE(badDate);
  EXPECT_FALSE(badDate->span);
  EXPECT_TRUE(badDate->datesFailed);

  // For LastSeason the rows come from previousRank, and a reply without an endDate does not count
  // as a date failure.
  const auto last = DecodeBoard(R"({"previousRank":[{"username":"L","position":3,"score":9,"carNum":1,"rank":2}]})", "",
                                BoardPart::LastSeason);
  ASSERT_TRUE(last);
  ASSERT_EQ(last->rows.size(), 1u);
  EXPECT_EQ(last->rows[0].position, 3);
  EXPECT_FALSE(last->datesFailed);
  EXPECT_FALSE(DecodeBoard("not json", "", BoardPart::LastSeason));
}

// The level 9..28 holds 20 points, which make four divisions of five stars, counted down from 4 to
// 1. Point 13 lights the fifth star of division 4, and point 14 starts division 3 with one star.
TEST(RankRules, StarsAndDivisionsInsideALevel) {
  const struct {
    int min, max, points;
    long long slots, lit;
    const char* division;
  } cases[] = {
      {9, 28, 9, 5, 1, "4"},  {9, 28, 13, 5, 5, "4"}, {9, 28, 14, 5, 1, "3"},
      {9, 28, 28, 5, 5, "1"}, {4, 20, 11, 5, 3, ""},  // minPoint 4: no division
      {0, 4, 3, 4, 3, ""},                            // minPoint 0: a slot per point
      {-3, 2, 1, 5, 1, "5"},                          // below 0: span - 1 slots
      {-1, -1, 0, 0, 0, ""},                          // a span of 1 below 0: no stars, no division
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " at " + std::to_string(c.points));
    const LadderStars stars = StarsInLevel(c.min, c.max, c.points);
    EXPECT_EQ(stars.slots, c.slots);
    EXPECT_EQ(stars.lit, c.lit);
    EXPECT_EQ(stars.division, c.division);
  }
}

// Eleven levels have ten gaps, hence 0.1 per level. With 0.4 added before the fraction is dropped,
// a level is reached from 0.6 of the way: 2.7 + 0.4 = 3.1 gives 3.
TEST(RankRules, ScrollSnapsToTheNearestLevel) {
  const float perLevel = 0.1f;                        // eleven levels
  EXPECT_EQ(SnappedLevel(0.25f, 0, perLevel, 0), 2);  // 2.5 + 0.4 = 2.9
  EXPECT_EQ(SnappedLevel(0.27f, 0, perLevel, 0), 3);
  EXPECT_EQ(SnappedLevel(-0.05f, 0, perLevel, 4), 0);  // an overscroll before the first level
  EXPECT_EQ(SnappedLevel(0.5f, 0, 0, 4), 4);           // one level: nothing to snap to
}

}  // namespace

}  // namespace rank_rules_test
