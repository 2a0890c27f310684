// The trophy road's walk over the ladder, the trophies and the standing.
#include <gtest/gtest.h>

#include "social/trophy_road.hpp"

namespace trophy_road_test {

namespace R = RovarkGenericInfor;

namespace {

std::vector<R::GameRank> Ladder(std::vector<std::pair<int, int>> spans) {
  std::vector<R::GameRank> ranks;
  int number = 1;
  for (auto [from, to] : spans) {
    R::GameRank rank;
    rank.minPoint = from;
    rank.maxPoint = to;
    rank.rank = number++;
    ranks.push_back(rank);
  }
  return ranks;
}

R::TrophyDetail Trophy(int id, int point) {
  R::TrophyDetail trophy;
  trophy.id = id;
  trophy.minPoint = point;
  trophy.type = 1;
  trophy.value = 100;
  return trophy;
}

R::CurrentUserTropies Standing(int current, int top, int seasonMax, std::vector<int> claimed = {}) {
  R::CurrentUserTropies user;
  user.currentPoint = current;
  user.topPoint = top;
  user.currentMaxPoint = seasonMax;
  user.listClaimedId = std::move(claimed);
  return user;
}

}  // namespace

TEST(TrophyRoad, FourRanksTwoTrophiesAndAStanding) {
  const TrophyRoad road = BuildTrophyRoad(Ladder({{0, 9}, {10, 29}, {30, 59}, {60, 99}}), {Trophy(1, 5), Trophy(2, 30)},
                                          Standing(12, 20, 12));
  ASSERT_EQ(road.nodes.size(), 62u);  // points 0 to 61
  EXPECT_EQ(road.countItem, 62);
  std::vector<int> medals;
  for (const TrophyNode& node : road.nodes)
    if (node.isMedal) medals.push_back(node.point);
  EXPECT_EQ(medals, (std::vector<int>{0, 10, 30, 35, 40, 45, 50, 55, 60}));
  for (const TrophyNode& node : road.nodes) {
    EXPECT_EQ(node.isCurReach, node.point == 13) << node.point;  // node 13 describes point 12
    EXPECT_EQ(node.barState, node.point <= 12 ? 0 : node.point <= 20 ? 2 : 1) << node.point;
  }
  EXPECT_TRUE(road.nodes[5].trophy && road.nodes[5].reachable);
  EXPECT_TRUE(road.nodes[30].trophy && !road.nodes[30].reachable);
  EXPECT_TRUE(road.nodes[0].hidden);
  EXPECT_EQ(road.nodes[1].medalId, 1);       // the medal of point 0
  EXPECT_EQ(road.nodes[31].medalId, 3);      // the third rank's start
  EXPECT_EQ(road.nodes[31].medalType, "6");  // 30 points span: 6 divisions left
  EXPECT_EQ(road.nodes[36].medalType, "5");
  EXPECT_TRUE(road.nodes[61].last);
}

TEST(TrophyRoad, EdgeCasesOfTheLadderAndTheTrophies) {
  // A claimed trophy marks one node; further trophies extend the road every 5 points.
  TrophyRoad road = BuildTrophyRoad(Ladder({{0, 9}, {10, 29}, {30, 59}, {60, 99}}), {Trophy(7, 40), Trophy(8, 72)},
                                    Standing(0, 0, 100, {7, 7}));
  ASSERT_EQ(road.nodes.size(), 74u);
  EXPECT_EQ(road.countItem, 74);
  EXPECT_TRUE(road.nodes[40].isClaimed);
  EXPECT_FALSE(road.nodes[72].isClaimed);
  EXPECT_TRUE(road.nodes[65].isMedal);
  EXPECT_FALSE(road.nodes[66].isMedal);
  EXPECT_EQ(road.nodes[66].medalType, "6");  // 7 - 5 / 5
  EXPECT_TRUE(road.nodes[73].last);

  // Fewer than four ranks: only the season maximum makes a card reachable.
  road = BuildTrophyRoad(Ladder({{0, 9}, {10, 29}}), {Trophy(1, 5)}, Standing(0, 20, 0));
  EXPECT_FALSE(road.nodes[5].reachable);
  // A rank of no span gives an empty medal text, not a division by zero.
  road = BuildTrophyRoad(Ladder({{0, 0}, {1, 1}, {2, 1}, {3, 3}}), {}, Standing(0, 0, 0));
  EXPECT_EQ(road.nodes[4].medalType, "");
  // No ladder, no road; a ladder far out is cut at the node limit.
  EXPECT_TRUE(BuildTrophyRoad({}, {Trophy(1, 5)}, Standing(0, 0, 0)).nodes.empty());
  EXPECT_EQ(BuildTrophyRoad(Ladder({{0, 9}, {1000000, 2000000}}), {}, Standing(0, 0, 0)).nodes.size(),
            std::size_t(kMaxTrophyNodes));
}

TEST(TrophyRoad, ACardIsReachableUpToTheSeasonMaximumOrEarlyWithinTheTopPoints) {
  const auto ladder = Ladder({{0, 9}, {10, 29}, {30, 59}, {60, 99}});
  const struct Case {
    int point, top, seasonMax;
    bool reachable;
  } cases[] = {
      {40, 0, 40, true},                       // exactly the season maximum
      {40, 0, 39, false},                      // one past it
      {59, 59, 0, true},                       // exactly the top points, before the fourth rank
      {59, 58, 0, false}, {60, 70, 0, false},  // from the fourth rank on the top points do not count
      {70, 80, 70, true},                      // past the ladder: the season maximum
  };
  for (const Case& c : cases) {
    const TrophyRoad road = BuildTrophyRoad(ladder, {Trophy(1, c.point)}, Standing(0, c.top, c.seasonMax));
    EXPECT_EQ(road.nodes[std::size_t(c.point)].reachable, c.reachable) << c.point << " " << c.top << " " << c.seasonMax;
  }
}

TEST(TrophyRoad, SeasonTextShowsEachPartAboveZero) {
  using eng::text::TimeSpan;
  const struct Case {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {TimeSpan::FromParts(2, 0, 5, 0, 0), "2D 5M "},  {TimeSpan::FromParts(1, 0, 0, 0, 0), "1D "},
      {TimeSpan::FromParts(0, 1, 1, 30, 0), "1H 1M "}, {TimeSpan::FromParts(0, 23, 59, 0, 0), "23H 59M "},
      {TimeSpan::FromParts(0, 0, 0, 40, 0), ""},       {TimeSpan(-TimeSpan::kTicksPerDay), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TrophySeasonText(c.left), c.text);
}

TEST(TrophyRoad, InitialScrollPosition) {
  EXPECT_EQ(TrophyScrollPosition(6, 3), 1.0f);  // fewer than 7 nodes: the right end
  EXPECT_EQ(TrophyScrollPosition(62, 2), 0.0f);
  EXPECT_FLOAT_EQ(TrophyScrollPosition(62, 30), 0.5f);
  EXPECT_EQ(TrophyScrollPosition(62, 500), 1.0f);
}

}  // namespace trophy_road_test
