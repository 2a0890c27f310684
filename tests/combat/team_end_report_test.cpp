// The team end of the own car's manager: the car list text of the chosen cars
// from the per-car tallies, the best car, and the result from the scores; the
// tallies bound to a keeper that outlives the car, and bounded car ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/player_controller.hpp"
#include "combat/my_car.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/car_tallies.hpp"

namespace team_end_report_test {

namespace {

// One car in a bare world without a room, so the tests call the manager's methods directly and
// read its fields straight afterwards.
struct TeamEnd : ::testing::Test {
  eng::World world;
  PlayerAttackedManager* car = nullptr;

  void SetUp() override {
    eng::GameObject* object = world.CreateObject("Car");
    object->AddComponent<PlayerController>();
    car = object->AddComponent<PlayerAttackedManager>();
  }
};

TEST_F(TeamEnd, TheCarListHoldsEveryChosenCarInOrderWithItsTallies) {
  CarTallies& t = car->tallies();
  t.carKills[3] = 2;
  t.carDeaths[3] = 1;
  t.carScores[3] = 20;
  t.carTotalDames[3] = 930;
  t.carDoubleKills[3] = 1;
  // The fraction is cut off, not rounded: 125.9 appears as 125 in the text.
  t.AddTime(3, 125.9);
  car->carID = 3;
  car->doubleKill = 1;
  // Ids and stars are paired by position: car 3 gets 2 stars, car 5 gets 1. Car 5 has no tallies
  // and is still listed, with zeros.
  car->TeamEndBattle({3, 5}, {2, 1});
  EXPECT_EQ(car->jsonData,
            R"([{"carId":3,"kill":2,"die":1,"support":0,"score":20,"playingTime":125,"totalDame":930,"star":2,)"
            R"("combo":1,"doubleKill":1,"tripleKill":0,"quadraKill":0,"pentaKill":0,"megaKill":0},)"
            R"({"carId":5,"kill":0,"die":0,"support":0,"score":0,"playingTime":0,"totalDame":0,"star":1,)"
            R"("combo":1,"doubleKill":0,"tripleKill":0,"quadraKill":0,"pentaKill":0,"megaKill":0}])");
  EXPECT_EQ(car->carIDscoreMx, 3);
  EXPECT_EQ(car->killScoreMx, 2);
  EXPECT_EQ(car->carIDdameMx, 3);
}

TEST_F(TeamEnd, TheBestCarIsTheFirstHighestPositiveEntryElseTheCarDrivenLast) {
  struct Case {
    const char* name;
    std::vector<int> scores;  // of cars 1, 2, 3
    int driven, best;
  };
  // In the second case cars 1 and 3 tie at 30, and car 1 wins as the earlier entry although car 3
  // is driven. In the last, nobody scored and car 9 is not in the list, so its first entry is
  // taken.
  for (const Case& c : std::vector<Case>{{"all zero: the car driven at the end", {0, 0, 0}, 2, 2},
                                         {"first of the list highest", {30, 10, 30}, 3, 1},
                                         {"a later one highest", {10, 40, 0}, 1, 2},
                                         {"driven car not chosen: the first entry", {0, 0, 0}, 9, 1}}) {
    // Makes a new car in the same world, so no tallies or best-car values carry over from the case
    // before.
    SetUp();
    for (int id = 1; id <= 3; ++id) car->tallies().carScores[static_cast<std::size_t>(id)] = c.scores[id - 1];
    car->carID = c.driven;
    car->TeamEndBattle({1, 2, 3}, {1, 1, 1});
    EXPECT_EQ(car->carIDscoreMx, c.best) << c.name;
  }
}

TEST_F(TeamEnd, NoChosenCarLeavesAnEmptyTextAndOutOfRangeIdsReadZero) {
  // Old text is put in first, to show that an empty list clears it.
  car->jsonData = "old";
  car->TeamEndBattle({}, {});
  EXPECT_EQ(car->jsonData, "");
  // Two ids but one star: the second entry keeps the default star count. Both ids lie outside the
  // tallies and still get an entry.
  car->TeamEndBattle({25, -1}, {1});
  EXPECT_EQ(car->lstMyCar.size(), 2u);
  EXPECT_EQ(car->lstMyCar[0], (MyCar{.carId = 25, .star = 1}));
  EXPECT_EQ(car->lstMyCar[1], (MyCar{.carId = -1}));
  car->carID = 25;  // beyond the tallies: a kill or a death changes nothing
  CarTallies::Add(car->tallies().carKills, car->carID, 1);
  car->tallies().AddTime(car->carID, 5);
  EXPECT_EQ(car->tallies().TimeOf(25), 0);
}

TEST_F(TeamEnd, TheResultComparesTheOwnSideFirstAndATieKeepsIt) {
  struct Case {
    int team, scoreA, scoreB, before, after;
  };
  // Team 1 counts scoreB as its own, so 5:10 turns its result from 0 to 1. The 7:7 tie starts at 1
  // and stays there.
  for (const Case& c : std::vector<Case>{
           {0, 10, 5, 0, 1}, {0, 5, 10, 1, 0}, {1, 5, 10, 0, 1}, {1, 10, 5, 1, 0}, {0, 7, 7, 1, 1}, {2, 9, 1, 0, 0}}) {
    car->teamID = c.team;
    car->result = c.before;
    car->EndBattleTeam(c.scoreA, c.scoreB, {}, {});
    EXPECT_EQ(car->result, c.after) << c.team << " " << c.scoreA << ":" << c.scoreB;
  }
}

TEST_F(TeamEnd, TalliesBoundToAKeeperSurviveTheCarAndCarZeroCollectsNoDamage) {
  eng::GameObject* keeperObject = world.CreateObject("Keeper");
  auto* keeper = keeperObject->AddComponent<PlayerController>();
  CarTallies kept;
  car->BindTallies(*keeper, kept);
  car->carID = 4;
  car->RPC_AddTotalDame(120, {});
  // Car 0 drops the 50 from its total, yet the best damage is still recorded: 300 is kept and the
  // lower 200 does not replace it.
  car->carID = 0;
  car->RPC_AddTotalDame(50, {});
  car->RPC_CheckBestDame(300, {});
  car->RPC_CheckBestDame(200, {});
  EXPECT_EQ(kept.carTotalDames[4], 120);
  EXPECT_EQ(kept.carTotalDames[0], 0);
  EXPECT_EQ(kept.bestDame, 300);
  world.Destroy(keeperObject);
  // The step lets the destruction take effect before the tallies are used again.
  world.Step(0.02f);
  car->carID = 4;
  car->RPC_AddTotalDame(1, {});  // the keeper is gone: the car's own tallies
  // Reads 1 and not 121: the car's own tallies start from zero and take nothing over from the
  // keeper's 120.
  EXPECT_EQ(car->tallies().carTotalDames[4], 1);
}

}  // namespace

}  // namespace team_end_report_test
