/*
 * Checks the menu's badges on two levels: first the plain calculations for rank stars, claimable
 * trophies and repair waits, called with values alone, then the shell itself running in a world.
 * The second group shares a fixture that loads the shell's screen; its tests write data straight
 * into the menu store, call a shell operation and step the world so that waits can finish. Results
 * are read back by object path, from the store's counters or from the requests sent. Some tests
 * supply the data only after the shell has begun waiting for it, so the order of calls is part of
 * what they check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "menu/badges/rank_stars.hpp"
#include "menu/badges/repair_wait.hpp"
#include "menu/ui_control.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace menu_badges_test {

namespace {

using RovarkGenericInfor::CurrentUserTropies;
using RovarkGenericInfor::GameRank;
using RovarkGenericInfor::GarageSlot;
using RovarkGenericInfor::TrophyDetail;
using RovarkGenericInfor::UserRankInfo;

// Both bounds belong to the rank: 10 to 12 spans three points, and in the ladders below each next
// rank starts one above the previous maxPoint.
GameRank Rank(int rank, int minPoint, int maxPoint) {
  GameRank r;
  r.rank = rank;
  r.minPoint = minPoint;
  r.maxPoint = maxPoint;
  return r;
}

// The step is the rank's span divided by one more than its stars: 100 / 4 = 25 for three stars,
// 200 / 5 = 40 for four. Points above the floor divided by the step, rounded down, give the lit
// stars, so 299 in rank 2 gives 199 / 40 = 4.
TEST(RankStarsTest, StarsLitFromThePointsWithinTheRank) {
  const struct {
    int rank, minPoint, maxPoint, points;
    int stars, lit;
    bool fourthShown;
  } cases[] = {
      {1, 0, 99, 60, 3, 2, false},      // step 25: two of three
      {2, 100, 299, 100, 4, 0, true},   // step 40, at the rank's floor: none
      {2, 100, 299, 299, 4, 4, true},   // the rank's top lights all four
      {3, 10, 12, 12, 4, 0, true},      // a span of 3 for 4 stars: step 0, none lit
      {2, 100, 299, 5000, 4, 4, true},  // points past the rank never light more than its stars
      {2, 100, 299, 0, 4, 0, true},     // points below the rank light none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << " points " << c.points);
    const auto shown = rank_badge::StarsFor(c.rank, Rank(c.rank, c.minPoint, c.maxPoint), c.points);
    EXPECT_EQ(shown.stars, c.stars);
    EXPECT_EQ(shown.lit, c.lit);
    EXPECT_EQ(shown.fourthSlotShown, c.fourthShown);
  }
}

TEST(RankStarsTest, ClaimableTrophiesByTheSeasonBestOrTheTopBelowTheFourthRank) {
  CurrentUserTropies user;
  // The top of 900 covers trophies 3 and 4 alike, so only the fourth rank's floor tells them
  // apart.
  user.topPoint = 900;
  user.currentMaxPoint = 300;
  user.listClaimedId = std::vector<int>{2};
  const std::vector<TrophyDetail> trophies = {
      {.id = 1, .minPoint = 100},  // within the season best
      {.id = 2, .minPoint = 200},  // claimed already
      {.id = 3, .minPoint = 500},  // within the top, below the fourth rank's 600
      {.id = 4, .minPoint = 700},  // within the top, not below 600
      {.id = 5, .minPoint = 950},  // past both
  };
  const std::vector<GameRank> four = {Rank(1, 0, 99), Rank(2, 100, 299), Rank(3, 300, 599), Rank(4, 600, 999)};
  EXPECT_EQ(rank_badge::ClaimableTrophies(user, trophies, four), 2);
  // With fewer than four ranks only the season best counts.
  const std::vector<GameRank> three(four.begin(), four.begin() + 3);
  EXPECT_EQ(rank_badge::ClaimableTrophies(user, trophies, three), 1);
  // An empty ladder has to count like a short one, so the fourth rank may be read only after
  // checking the ladder's length.
  EXPECT_EQ(rank_badge::ClaimableTrophies(user, trophies, {}), 1);
}

// The wait is timeLeft - (now - decodedAt), held to at least one second: 40 - 10 = 30, while 5 -
// 10 = -5 becomes 1. Without that floor an overdue slot would be asked about again with no pause.
TEST(RepairWaitTest, WaitsTheTimeLeftLessTheTimeSinceDecodingOrOneSecond) {
  const struct {
    int timeLeft;
    double now, decodedAt;
    float wait;
  } cases[] = {
      {40, 110, 100, 30},  // 40 s left read 10 s ago
      {40, 140, 100, 1},   // due now: asked again after a second
      {5, 110, 100, 1},    // overdue
      {0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeLeft << " s left, read at " << c.decodedAt << " now " << c.now);
    EXPECT_FLOAT_EQ(repair_wait::SecondsUntilAsked(c.timeLeft, c.now, c.decodedAt), c.wait);
  }
}

// The shell's screen with the store of a fresh visit.
struct MenuBadgesTest : ::testing::Test {
  eng::World world;
  // Not owned here: it points at the shell loaded into this test's world, and is set only after
  // the screen is added.
  UIcontrol* shell = nullptr;

  void SetUp() override {
    // The log switch is global, so TearDown turns it back on for later tests; it runs even when
    // the assertion below fails.
    eng::Log::SetEnabled(false);
    cbtest::AddScreen(world, "menu/ui_control.json");
    shell = UIcontrol::_uiControl.get();
    ASSERT_TRUE(shell);
  }
  void TearDown() override { eng::Log::SetEnabled(true); }
  MenuDataStore& Store() { return *MenuData::_menuData; }
  // Steps until the time is reached, rounding up to a whole step: 0.5 takes two steps of 0.25.
  // That step is exact in binary, so long runs such as 879 seconds gather no drift.
  void Run(double seconds, float dt = 0.25f) {
    for (double t = 0; t < seconds; t += dt) world.Step(dt);
  }
  // Two slots share a column, so integer division finds it: slots 0 and 1 are in Column0, 2 and 3
  // in Column1.
  bool Lit(int slot) {
    const std::string path = "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/StarsInRank/Column" +
                             std::to_string(slot / 2) + "/Slot" + std::to_string(slot) + "/Lit";
    return cbtest::ActiveAt(world, path);
  }
  // Looks at the slot itself rather than its Lit child, since a slot can be shown while its star
  // is unlit.
  bool SlotShown(int slot) {
    return cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/StarsInRank/Column" +
                                       std::to_string(slot / 2) + "/Slot" + std::to_string(slot));
  }
  void SetUserRank(int rank, int points) {
    auto user = std::make_shared<UserRankInfo>();
    user->rankUser = rank;
    user->pointUser = points;
    Store().userRank = user;
  }
};

TEST_F(MenuBadgesTest, RankBadgeWaitsForTheLadderThenShowsTheRankAndItsStars) {
  SetUserRank(1, 60);
  shell->SetupTrophyNotification();
  Run(0.5);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank1"));  // no ladder yet

  // The shell is not called again here: the wait begun above has to notice the ladder by itself.
  Store().listGameRanks = std::vector<GameRank>{Rank(1, 0, 99), Rank(2, 100, 299)};
  Run(0.5);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank1"));
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank2"));
  EXPECT_EQ((std::vector<bool>{Lit(0), Lit(1), Lit(2)}), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(SlotShown(3));

  // A rank off the ladder (0, or past its end) leaves the badge as it was.
  for (int rank : {0, -1, 3}) {
    SCOPED_TRACE(rank);
    SetUserRank(rank, 60);
    shell->SetupTrophyNotification();
    Run(0.5);
    EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank1"));
    EXPECT_TRUE(Lit(1));
  }

  // Sitting on rank 2's floor lights no star, so this also proves that the two stars lit for rank
  // 1 are cleared.
  SetUserRank(2, 100);
  shell->SetupTrophyNotification();
  Run(0.5);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank1"));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/RankBadge/Rank2"));
  EXPECT_TRUE(SlotShown(3));
  EXPECT_EQ((std::vector<bool>{Lit(0), Lit(1), Lit(2), Lit(3)}), (std::vector<bool>(4, false)));
}

TEST_F(MenuBadgesTest, TaskBadgeShowsTheSumOfTheClaimableCounters) {
  Store().claimableInDaily = 2;
  Store().claimableInMain = 1;
  shell->SetupMissionNoti();
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiMission"));
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiMission/TxtCount"), "3");

  Store().claimableInDaily = Store().claimableInMain = 0;
  shell->SetupMissionNoti();
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiMission"));
  // The label is rewritten even though the badge is hidden, so no old count is left in it.
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiMission/TxtCount"), "0");
}

TEST_F(MenuBadgesTest, TrophyRecountAddsToTheCounterOnceTheDataIsThere) {
  Store().claimableInTrophy = 1;
  shell->StartCoroutine(shell->IWaitTrophiesData());
  auto user = std::make_shared<CurrentUserTropies>();
  user->currentMaxPoint = 300;
  Store().curUserTropies = user;
  Store().listTropies = std::vector<TrophyDetail>{{.id = 1, .minPoint = 100}, {.id = 2, .minPoint = 250}};
  Run(0.5);
  EXPECT_EQ(Store().claimableInTrophy, 1);  // still waiting for the ladder
  // One rank is enough to end the wait. With fewer than four, only the season best of 300 counts,
  // which covers both trophies: 1 + 2 = 3.
  Store().listGameRanks = std::vector<GameRank>{Rank(1, 0, 99)};
  Run(0.5);
  EXPECT_EQ(Store().claimableInTrophy, 3);
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiMission/TxtCount"), "3");
}

TEST_F(MenuBadgesTest, AutoBattleBadgeLightsAtFourFifthsOfTheLongestRun) {
  shell->SetupAutoBattleNoti(3600, 3000);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/AutoBattleNoti"));

  // Four fifths of 3600 is 2880, so 2000 leaves 880 seconds. This call must also put out the badge
  // lit by the first one.
  shell->SetupAutoBattleNoti(3600, 2000);  // 880 s to go
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/AutoBattleNoti"));
  Run(879);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/AutoBattleNoti"));
  Run(1.5);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/AutoBattleNoti"));
}

TEST_F(MenuBadgesTest, GarageBadgeAndRepairWaitsOnePerSlotAcrossDecodings) {
  cbtest::SentRequests sent;
  shell->SetupGarageNoti(2);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiGarage"));
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiGarage/TxtCount"), "2");
  shell->SetupGarageNoti(0);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/CanvasMainMenu/TopBar/NotiGarage"));

  // Moves the clock beyond ten seconds, so that now - 10 is still a moment after startup.
  Run(20);
  const double now = world.clock().realtimeSinceStartup;
  // Slot 1 repairs with 40 s left read 10 s ago; slot 2 is repaired; slot 3 empty.
  Store().garageSlots =
      std::vector<GarageSlot>{{.slot = 1, .carId = 5, .status = 1, .timeLeft = 40, .timeFromGameStart = now - 10},
                              {.slot = 2, .carId = 6, .status = 2},
                              {.slot = 3}};
  shell->Wait4RepairingCars();
  shell->Wait4RepairingCars();  // a second decoding replaces the first one's wait
  // The wait is 40 - 10 = 30 seconds: nothing is sent by 29, and one request by 30.5. Had both
  // calls kept their waits, there would be two.
  Run(29);
  EXPECT_TRUE(sent.Of("garage_slot_get").empty());
  Run(1.5);
  EXPECT_EQ(sent.Of("garage_slot_get").size(), 1u);
  // A wait asks once and ends; with no new decoding, another minute brings no further request.
  Run(60);
  EXPECT_EQ(sent.Of("garage_slot_get").size(), 1u);
}

}  // namespace

}  // namespace menu_badges_test
