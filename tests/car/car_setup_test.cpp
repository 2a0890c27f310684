/*
 * Builds cars three ways (bare driver, driver with match profile, registered template) and checks
 * what they hold before and after their profile is ready; a follower and the climb button get a
 * test each. The profile tests share one order: step with the profile not ready and expect a speed
 * of 0, fill it in, step again, then read the results. Tests use the fixture's world `w`, except
 * the arena test, which needs an empty registry for each row and so makes a world of its own
 * current and gives the place back to `w` at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/game_scenes.hpp"
#include "car/driving/camera_follow.hpp"
#include "car/driving/climb_button_control.hpp"
#include "car/driving/player_cars.hpp"
#include "car/photon_transform_view_player.hpp"
#include "car/profile_player.hpp"
#include "car_fixture.hpp"
#include "engine/scene/component_type.hpp"
#include "match/game_manager.hpp"
#include "match/restore_player.hpp"

namespace car_setup_test {

namespace {

struct CarSetupTest : cbtest::CarWorld {};

TEST_F(CarSetupTest, AReadyProfileSetsTheSpeedsAndRegistersTheCarWithTheArenaOnce) {
  struct Row {
    const char* name;
    bool withManager;
    ModeType mode;
    int team;
    std::size_t players, teamA, teamB;
  };
  // Without a manager and in free-for-all the car lands in `players` and its team is ignored: team
  // 1 still gives 1, 0, 0. Only a team match sorts by team, 0 into teamA and 1 into teamB. The row
  // without a manager stays first, since the loop sets `GameManager::Instance` in later rows and
  // does not clear it itself.
  const Row rows[] = {
      {"no match manager", false, ModeType::NONE, 1, 1, 0, 0},
      {"free-for-all", true, ModeType::IO, 1, 1, 0, 0},
      {"team match, team 0", true, ModeType::TEAM, 0, 0, 1, 0},
      {"team match, team 1", true, ModeType::TEAM, 1, 0, 0, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    eng::World world;
    world.MakeCurrent();
    RestorePlayer* registry = world.CreateObject("RestorePlayer")->AddComponent<RestorePlayer>();
    if (r.withManager) {
      eng::GameObject* holder = world.CreateObject("GameManager");
      // An inactive holder keeps the manager from starting, so just its mode counts and `Instance`
      // has to be set by hand.
      holder->SetActive(false);
      GameManager* manager = holder->AddComponent<GameManager>();
      manager->modeGame = r.mode;
      GameManager::Instance = manager;
    }
    auto* car = world.CreateObject("Car")->AddComponent<Player_Ice_car>();
    car->profile.teamID = r.team;
    for (int i = 0; i < 5; ++i) world.Step(kStep);
    EXPECT_EQ(car->speed, 0) << "no driving before the profile is ready";
    EXPECT_EQ(registry->players.size() + registry->teamA.size() + registry->teamB.size(), 0u);
    car->profile.speed = 7;
    car->profile.isReady = true;
    // Five ready frames rather than one: the totals of 1 below also show that further frames add
    // no second entry.
    for (int i = 0; i < 5; ++i) world.Step(kStep);
    EXPECT_EQ(car->maxSpeed, 7);
    EXPECT_EQ(car->speed, 7);
    EXPECT_EQ(car->crrSpeed, 7);
    EXPECT_EQ(registry->players.size(), r.players);
    EXPECT_EQ(registry->teamA.size(), r.teamA);
    EXPECT_EQ(registry->teamB.size(), r.teamB);
  }
  // The row worlds are gone by now, so the fixture's world has to be current again for teardown.
  w.MakeCurrent();
}

// A car with a match profile drives from it: the driving waits until the
// profile has its first level entry and takes that entry's speed and the team.
TEST_F(CarSetupTest, TheCarsMatchProfileIsWhatTheDrivingReads) {
  eng::GameObject* object = w.CreateObject("Car");
  auto* match = object->AddComponent<ProfilePlayer>();
  auto* car = object->AddComponent<Player_Ice_car>();
  for (int i = 0; i < 5; ++i) w.Step(kStep);
  EXPECT_EQ(car->speed, 0) << "no driving before the profile is ready";
  // The test never writes `car->profile`, so the 9 and the team 1 read below can only have come
  // from the match profile.
  match->listLevels.resize(1);
  match->listLevels[0].speed = 9;
  match->teamID = 1;
  match->isReady = true;
  for (int i = 0; i < 5; ++i) w.Step(kStep);
  EXPECT_EQ(car->maxSpeed, 9);
  EXPECT_EQ(car->profile.teamID, 1);
}

TEST_F(CarSetupTest, EveryWeaponCarTemplateCarriesItsOwnDriverAndItsIdsSync) {
  for (const auto& e : RegisterGameScenes(CB_CONTENT_DIR)) ADD_FAILURE() << e;
  struct Row {
    // `carID` just labels a failure; the template is found by `templateName`.
    int carID;
    const char* templateName;
    bool (*isItsDriver)(const PlayerController*);
  };
  // The null pointer argument serves only to deduce T. The inner lambda captures nothing, so it
  // converts to the plain function pointer in Row. A dynamic_cast also accepts classes derived
  // from T.
  auto is = []<class T>(T*) { return [](const PlayerController* d) { return dynamic_cast<const T*>(d) != nullptr; }; };
  const Row rows[] = {
      {1, "Car_Fire", is((Player_Fire_car*)nullptr)},         {2, "Car_Rinho", is((Player_Rhino_car*)nullptr)},
      {3, "Car_Lighting", is((Player_Lighning_Car*)nullptr)}, {4, "Car_Panther", is((Player_Panther_car*)nullptr)},
      {5, "Car_Health", is((Player_Health_car*)nullptr)},     {6, "Car_Poisson", is((Player_Poison_car*)nullptr)},
      {9, "Car_Ice", is((Player_Ice_car*)nullptr)},           {11, "Car_Archer", is((Player_Acher_car*)nullptr)},
      {12, "Car_Crane", is((Player_Crane_car*)nullptr)},      {13, "Car_Rocket", is((Player_Rocket_car*)nullptr)},
      {16, "Car_Sword", is((Player_Sword_car*)nullptr)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.templateName);
    eng::GameObject* car = w.Instantiate(eng::Template{r.templateName});
    // A failed ASSERT ends the whole test, later rows included, because the lines after it
    // dereference the pointer.
    ASSERT_NE(car, nullptr);
    const auto* driver = car->GetComponent<PlayerController>();
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(r.isItsDriver(driver)) << "car " << r.carID;
    EXPECT_EQ(driver->cameraDeltaPos1, (eng::Vector3{0, 16, 20}));
    const auto* ids = car->GetComponent<PhotonTransformViewPlayer>();
    ASSERT_NE(ids, nullptr) << "the car's ids travel in its state";
    EXPECT_FALSE(ids->m_SynchronizePosition || ids->m_SynchronizeRotation) << "SyncTransform moves the copies";
  }
}

TEST_F(CarSetupTest, TheFollowerTracksItsTargetOverTheGroundOnly) {
  eng::GameObject* target = w.CreateObject("Car");
  eng::GameObject* follower = w.CreateObject("Shadow");
  follower->transform().SetPosition({0, 30, 0});
  follower->AddComponent<CameraFollow>()->target = target;
  target->transform().SetPosition({12, -4, 7});
  w.Step(kStep);
  EXPECT_EQ(follower->transform().position(), (eng::Vector3{12, 30, 7})) << "in the same frame, at its own height";
  // Only the height changes, from below the follower to above it (40 against 30), so a follower
  // that copied y would move here.
  target->transform().SetPosition({12, 40, 7});
  w.Step(kStep);
  EXPECT_EQ(follower->transform().position().y, 30);
}

TEST_F(CarSetupTest, TheClimbButtonShowsAndHidesThroughItsBoundCalls) {
  RegisterGameScenes(CB_CONTENT_DIR);
  eng::GameObject* button = w.CreateObject("ButtonClimb");
  // Starts hidden, so that the enable call has a visible effect to check.
  button->SetActive(false);
  auto* control = w.CreateObject("Climb")->AddComponent<ClimbButtonControl>();
  control->buttonClimbBonus = button;
  // The calls go by class and method name, so renaming either without its registration breaks this
  // test although the code still compiles.
  const auto type = eng::scene::FindComponentType("ClimbButtonControl");
  ASSERT_TRUE(type);
  type->Method("EnableClimbButton")->call(*control);
  EXPECT_TRUE(button->activeSelf());
  type->Method("DisableClimbButton")->call(*control);
  EXPECT_FALSE(button->activeSelf());
  // The step lets the destruction go through while `buttonClimbBonus` is left as set. No check
  // follows the last call: getting past it is the test.
  w.Destroy(button);
  w.Step(kStep);
  control->EnableClimbButton();  // a button gone with its scene: nothing happens
}

}  // namespace

}  // namespace car_setup_test
