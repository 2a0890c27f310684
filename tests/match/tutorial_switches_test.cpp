// The arena's tutorial switches: the objects a tutorial match hides and
// brings up, and the tutorial targets that stop the player's car before the
// tutorial reacts, while bots drive through them unnoticed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/player_controller.hpp"
#include "combat/arrival_target.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/bot_parts.hpp"
#include "match/launcher.hpp"
#include "match/objects_manager.hpp"
#include "match/tutorial.hpp"
#include "match/tutorial_manager.hpp"

namespace tutorial_switches_test {

namespace {

// Gives one digit per name, in the order given: '1' when World::Find returns an object. The test
// below relies on Find passing over inactive objects. All six objects exist in each case, yet
// "110000" expects the last four not to be found.
std::string Shown(eng::World& w, std::initializer_list<const char*> names) {
  std::string out;
  for (const char* name : names) out += w.Find(name) ? '1' : '0';
  return out;
}

TEST(ObjectsManager, ATutorialMatchSwapsTheSceneObjectsAndBeginsTheTutorial) {
  struct Case {
    ModeType mode;
    // Always, Hidden, Panel, Targets, TutorialManager, StepPanel
    std::string shown;
  };
  for (const Case& c : {Case{ModeType::TUTORIAL, "101111"}, Case{ModeType::IO, "110000"},
                        Case{ModeType::TEAM, "110000"}, Case{ModeType::DEMO, "110000"}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    eng::World w;
    Launcher::modeGame = c.mode;
    // The saved step is set to 3 in all four modes, so the check on currentStep can tell a
    // tutorial that began and read the step (3) from one that never began (0).
    eng::PlayerPrefs::SetInt("Step", 3);
    eng::GameObject* always = w.CreateObject("Always");
    always->SetActive(false);
    w.CreateObject("Hidden");
    eng::GameObject* panel = w.CreateObject("Panel");
    eng::GameObject* targets = w.CreateObject("Targets");
    eng::GameObject* holder = w.CreateObject("TutorialManager");
    eng::GameObject* steps = w.CreateObject("StepPanel");
    // These four start inactive, so a '1' for any of them must come from the switch under test.
    // "Always" also starts inactive but is expected on in all modes, while "Hidden" starts active
    // and goes away only in the tutorial.
    for (eng::GameObject* o : {panel, targets, holder, steps}) o->SetActive(false);
    auto* tutorial = holder->AddComponent<TutorialManager>();
    // The step panel is given to the tutorial and not to the ObjectsManager, so the sixth digit
    // shows that the tutorial itself began, beyond its holder being switched on.
    tutorial->panelTutorial = steps;

    eng::GameObject* scene = w.CreateObject("ObjectsManager");
    // The object stays inactive until its fields are filled. Activating it is what triggers the
    // swap, and the checks follow with no world step in between, so a reference set later would
    // come too late.
    scene->SetActive(false);
    auto* manager = scene->AddComponent<ObjectsManager>();
    manager->objs = {always};
    manager->hidenObjs = {w.Find("Hidden")};
    manager->panelTutorial = panel;
    manager->TargetTutSets = targets;
    manager->tutorialManager = holder;
    scene->SetActive(true);

    EXPECT_EQ(Shown(w, {"Always", "Hidden", "Panel", "Targets", "TutorialManager", "StepPanel"}), c.shown);
    EXPECT_EQ(tutorial_steps::Value(tutorial->currentStep), c.mode == ModeType::TUTORIAL ? 3 : 0);
  }
}

// The tutorial's side: each target reached, with the car's speed at that moment.
struct NotingTutorial : Tutorial {
  struct Reached {
    int target;
    bool withCar;
    float speed;
    // Lets a whole list of arrivals be compared at once. The speeds are compared exactly, which
    // works because the expected values are plain 0 and -1.
    bool operator==(const Reached&) const = default;
  };
  std::vector<Reached> reached;
  // The base handler runs first, so the speed is read after it. A missing car is noted as -1,
  // which cannot be mistaken for a stopped car's 0.
  void ArrivalTarget(int TargetID, PlayerController* car) override {
    Tutorial::ArrivalTarget(TargetID, car);
    reached.push_back({TargetID, car != nullptr, car ? car->speed : -1});
  }
};

struct TargetTest : ::testing::Test {
  // Must stay declared before the tutorial pointer, whose initializer already creates an object in
  // this world.
  eng::World w;
  NotingTutorial* tutorial = w.CreateObject("Tutorial")->AddComponent<NotingTutorial>();

  void SetUp() override {
    eng::GameObject* target = w.CreateObject("Target2");
    // The trigger lies 20 units from the origin, where cars are created and to which DriveOut
    // returns them, so a car touches it only after DriveIn.
    target->transform().SetPosition({0, 0, 20});
    target->AddComponent<eng::BoxCollider>(eng::Vector3{4, 4, 4})->SetTrigger(true);
    target->AddComponent<ArrivalTarget>()->TargetID = 2;
  }
  // A car whose collider sits on a child part, as a car's body does.
  eng::GameObject* Car(const char* name) {
    eng::GameObject* car = w.CreateObject(name);
    // Kinematic, so the body stays where the test puts it instead of falling or being pushed.
    car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    eng::GameObject* body = w.CreateObject("Body", &car->transform());
    body->AddComponent<eng::BoxCollider>(eng::Vector3{1, 1, 2});
    return car;
  }
  // Jumps straight to the target's centre, then runs two steps so that the overlap is noticed
  // before the caller checks the result.
  void DriveIn(eng::GameObject* car) {
    car->transform().SetPosition({0, 0, 20});
    w.Step(0.02f);
    w.Step(0.02f);
  }
  // Ends the overlap, so that the next DriveIn counts as a new entry and not as staying inside.
  void DriveOut(eng::GameObject* car) {
    car->transform().SetPosition({0, 0, 0});
    w.Step(0.02f);
    w.Step(0.02f);
  }
};

TEST_F(TargetTest, ThePlayersCarIsStoppedBeforeTheTutorialHearsAndEachEntryCounts) {
  eng::GameObject* car = Car("Player");
  car->AddComponent<PlayerAttackedManager>();
  auto* control = car->AddComponent<PlayerController>();
  control->speed = 12;
  w.Step(0.02f);
  DriveIn(car);
  EXPECT_EQ(control->speed, 0);
  ASSERT_EQ(tutorial->reached, (std::vector<NotingTutorial::Reached>{{2, true, 0}}));
  EXPECT_EQ(tutorial->control.get(), control);
  // The first arrival left the speed at 0. Without setting it again, the second record would read
  // 0 even if nothing had stopped the car.
  control->speed = 12;
  DriveOut(car);
  DriveIn(car);
  EXPECT_EQ(tutorial->reached.size(), 2u) << "entering again is reached again";
  EXPECT_EQ(tutorial->reached.back(), (NotingTutorial::Reached{2, true, 0}));
}

TEST_F(TargetTest, BotsAndOtherBodiesChangeNothingAndACarWithoutControllerStillCounts) {
  eng::GameObject* bot = Car("Bot");
  bot->AddComponent<BotLife>();
  auto* notAPlayer = bot->AddComponent<PlayerController>();  // no player combat manager: not a player's car
  notAPlayer->speed = 9;
  w.Step(0.02f);
  DriveIn(bot);
  EXPECT_TRUE(tutorial->reached.empty());
  // The speed stays at 9: a body the target ignores is not stopped either.
  EXPECT_EQ(notAPlayer->speed, 9);

  eng::GameObject* bare = Car("Bare");
  bare->AddComponent<PlayerAttackedManager>();
  w.Step(0.02f);
  // The bot is still standing in the target here, yet the list holds a single record, the one for
  // this car. Its flag is false and its speed -1 because there is no controller to pass on.
  DriveIn(bare);
  EXPECT_EQ(tutorial->reached, (std::vector<NotingTutorial::Reached>{{2, false, -1}}));
}

}  // namespace

}  // namespace tutorial_switches_test
