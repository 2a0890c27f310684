// The automation script's game entry points: "call NAME ARGS" for the names
// of its table, "set-car N" and "report NAME"; what the parser refuses,
// naming the line, and what a call or report does in a world with or without
// the object it needs.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "car/player_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "cmd/carbattle/script.hpp"
#include "cmd/carbattle/script_calls.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"

namespace script_calls_test {

namespace {

TEST(ScriptCalls, TheParserTakesKnownEntryPointsAndRefusesTheRest) {
  struct Case {
    const char* text;
    const char* error;  // part of the error; empty: parses
  };
  // The rows pair near misses with accepted forms: -2147483648 is taken as a car id while
  // -2147483649 is refused, and wait-scene and wait-pressable read with or without a trailing
  // number of seconds. Words such as nan, inf and 1e300 do read as numbers, so they get the range
  // error and not the "is expected" one that "soon" gets.
  const Case cases[] = {
      {"call GameManager.LeaveRoom false", ""},
      {"call Launcher.StartDemoGame", ""},
      {"call Launcher.ChooseModeIO\ncall Launcher.Connect\ncall Launcher.StartTutGame", ""},
      {"set-car 3", ""},
      {"wait 1\ncall Launcher.Missing", "line 2: no entry point \"Launcher.Missing\""},
      {"call", "line 1: cannot read"},
      {"call GameManager.LeaveRoom", "GameManager.LeaveRoom takes 1 argument(s)"},
      {"call GameManager.LeaveRoom true now", "GameManager.LeaveRoom takes 1 argument(s)"},
      {"call Launcher.Connect now", "Launcher.Connect takes 0 argument(s)"},
      {"set-car", "line 1: cannot read"},
      {"set-car one", "a car id is expected"},
      {"set-car 1.5", "a car id is expected"},
      {"set-car 2 3", "line 1: cannot read"},
      {"wait-scene Menu 900", ""},
      {"wait-scene Menu soon", "a number of seconds is expected"},
      {"wait-pressable Canvas/Btn\nwait-pressable Canvas/Btn 30", ""},
      {"wait-pressable Canvas/Btn soon", "a number of seconds is expected"},
      {"wait-pressable", "line 1: cannot read"},
      // Numbers out of their range, named with the line.
      {"wait 1\nset-car 1444444444444444",
       "line 2: a car id from -2147483648 to 2147483647 is expected, not 1444444444444444"},
      {"set-car -2147483649", "a car id from"},
      {"set-car -2147483648", ""},
      {"wait nan", "a number of seconds from 0 to 1000000000 is expected, not nan"},
      {"wait -1", "a number of seconds from 0"},
      {"wait-scene Menu inf", "a number of seconds from 0"},
      {"drag Button 1e300 0", "a distance in pixels from -1000000 to 1000000 is expected, not 1e300"},
      {"drag Button 10 -20 1e12", "a number of frames from 1 to 1000000"},
      {"drag Button 10 -20 5", ""},
      {"drag Button 10 up", "a distance in pixels is expected"},
      {"report own-car\nreport skill-hud", ""},
      {"wait 1\nreport own-cars", "line 2: nothing to report named \"own-cars\""},
      {"report", "line 1: cannot read"},
      {"report own-car skill-hud", "line 1: cannot read"},
  };
  for (const Case& c : cases) {
    // The rows share the two checks below, so a failure is told apart only by the script text in
    // its trace.
    SCOPED_TRACE(c.text);
    Script script;
    std::string error;
    const bool parsed = script.Parse(c.text, error);
    EXPECT_EQ(parsed, std::string(c.error).empty());
    // For a row that must parse, the expected part is empty and find returns 0, so this check
    // passes whatever the error holds. Such a row rests on the check above.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(ScriptCalls, TheShippedScriptsParse) {
  // Counted because a folder with no script in it would run no check in the loop and pass.
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CB_SCRIPTS_DIR)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++scripts;
    Script script;
    std::string error;
    EXPECT_TRUE(script.Load(entry.path().string(), error)) << error;
  }
  // A lower bound, so a new script needs no edit here, while removing or renaming scripts until
  // fewer than 16 .txt files remain fails.
  EXPECT_GE(scripts, 16);
}

// Runs the commands of `text` in `world` up to the end or the first that
// fails; the event-log entries, in order.
std::vector<nlohmann::ordered_json> RunScript(eng::World& world, const std::string& text) {
  Script script;
  std::string error;
  // The function returns a value, so an ASSERT, which returns nothing, would not compile here.
  // After a refused text the run goes on and the caller sees further failures.
  EXPECT_TRUE(script.Parse(text, error)) << error;
  std::vector<nlohmann::ordered_json> entries;
  // The world is not stepped and the script is ticked once, so this suits only commands that need
  // no waiting.
  script.Tick(world, [&](nlohmann::ordered_json entry) { entries.push_back(std::move(entry)); });
  // A script still waiting after its one tick is neither finished nor failed, so this check
  // catches it too: false against true.
  EXPECT_EQ(script.finished(), script.failure().empty()) << "a failed step stops the script at its line";
  return entries;
}

TEST(ScriptCalls, ACallReachesTheObjectOfTheSceneOrFailsWithoutIt) {
  eng::Log::SetEnabled(false);
  eng::World world;
  auto entries = RunScript(world, "set-car 4\ncall GameManager.LeaveRoom false\ncall Launcher.StartDemoGame");
  // Two entries stand for set-car and the failed LeaveRoom; StartDemoGame leaves none. The
  // assertion also guards the indexing below.
  ASSERT_EQ(entries.size(), 2u) << "nothing runs after the failed call";
  // The car id is a static of Launcher, so it is there to read although this world holds no
  // launcher object.
  EXPECT_EQ(*Launcher::carID, 4);
  EXPECT_EQ(entries[0]["ok"], true);
  EXPECT_EQ(entries[1]["ok"], false) << "no match manager in the scene";
  EXPECT_EQ(entries[1]["reason"], "GameManager.LeaveRoom did not run (its object is not in the scene)");
  entries = RunScript(world, "call Launcher.StartDemoGame");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["ok"], false) << "no launcher in the scene";

  // A manager that never starts: a started one without a room would load the menu scene.
  eng::GameObject* manager = world.CreateObject("GameManager");
  // Deactivated before the component is added, so the component is never on an active object and
  // the step below cannot start it.
  manager->SetActive(false);
  GameManager::Instance = manager->AddComponent<GameManager>();
  world.Step(0.02f);
  entries = RunScript(world, "call GameManager.LeaveRoom true");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["ok"], true);
  // The logged arguments begin with the entry point's name, and the script's own follow as
  // written: "true" is a string here, not a boolean.
  EXPECT_EQ(entries[0]["args"], nlohmann::ordered_json::array({"GameManager.LeaveRoom", "true"}));
  eng::Log::SetEnabled(true);
}

// A scene wait with a limit gives up after that much game time, and the
// script stops there: the next line never runs, however long it is ticked.
TEST(ScriptCalls, ASceneWaitWithALimitFailsOnceItPassesAndStopsTheScript) {
  eng::World world;
  *Launcher::carID = 1;
  Script script;
  std::string error;
  ASSERT_TRUE(script.Parse("wait 0.5\nwait-scene GamePlayIO 2\nset-car 9", error)) << error;
  std::vector<nlohmann::ordered_json> entries;
  double failedAt = -1;
  // 100 frames of 0.1 s make 10 s of game time, so the script is ticked for about 7 s more after
  // the wait has failed near 2.6 s.
  for (int frame = 0; frame < 100; ++frame) {
    world.Step(0.1f);
    script.Tick(world, [&](nlohmann::ordered_json entry) {
      // Overwritten at each entry, so it ends as the time of the last one, which is the failure.
      failedAt = world.clock().time;
      entries.push_back(std::move(entry));
    });
  }
  // One entry for the finished wait and one for the failed scene wait. A third would mean set-car
  // ran.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1]["ok"], false);
  EXPECT_EQ(entries[1]["reason"], "the scene was still \"\" after 2 s");
  EXPECT_EQ(script.failure(), entries[1]["reason"]);
  // The script stays on the failed command instead of moving past it, which lets a caller describe
  // where it stopped.
  ASSERT_NE(script.current(), nullptr);
  EXPECT_EQ(DescribeCommand(*script.current()), "script line 2: wait-scene GamePlayIO 2");
  // 0.5 s of wait and the 2 s limit make 2.5 s; each wait can end up to about a frame late, so
  // 2.45 to 2.75 is accepted.
  EXPECT_NEAR(failedAt, 2.6, 0.15);
  EXPECT_FALSE(script.finished());
  // The test stored 1 before the run, so a set-car that slipped through would show as 9.
  EXPECT_EQ(*Launcher::carID, 1) << "the line after the failed wait never ran";
}

// The approach to the nearest car passes over a destroyed one (its body
// hidden: a tap's aim takes no such car) and waits, frame by frame, while
// every other car is destroyed; past its limit the call fails.
TEST(ScriptCalls, TheApproachTakesTheNearestCarWhoseBodyShowsAndWaitsForOne) {
  eng::Log::SetEnabled(false);
  eng::World world;
  eng::GameObject* managerObject = world.CreateObject("GameManager");
  managerObject->SetActive(false);  // never started: no room, no menu scene
  GameManager* manager = managerObject->AddComponent<GameManager>();
  GameManager::Instance = manager;
  // Each car gets one child, Level1, as its body. The test hides a car by deactivating that child
  // and leaves the car object itself active, so the car still exists but does not show.
  const auto carAt = [&](const char* name, eng::Vector3 at) {
    eng::GameObject* car = world.CreateObject(name);
    car->SetTag("Player");
    car->transform().SetPosition(at);
    world.CreateObject("Level1")->transform().SetParent(&car->transform());
    return car;
  };
  eng::GameObject* own = carAt("Own", {0, 0, 0});
  eng::GameObject* wreck = carAt("Wreck", {0, 0, 10});
  eng::GameObject* far = carAt("Far", {30, 0, 0});
  manager->pPlayer = own;
  // With both bodies hidden there is no car to approach, though the wreck stands 10 away and the
  // other 30.
  wreck->transform().GetChild(0)->gameObject().SetActive(false);
  far->transform().GetChild(0)->gameObject().SetActive(false);

  std::vector<nlohmann::ordered_json> entries;
  Script script;
  const auto tick = [&] {
    world.Step(0.25f);
    script.Tick(world, [&](nlohmann::ordered_json entry) { entries.push_back(std::move(entry)); });
  };
  std::string error;
  ASSERT_TRUE(script.Parse("call OwnCar.ApproachNearest 6", error)) << error;
  // Ten ticks of 0.25 s hold the call for up to 2.5 s, which must stay below kCallWaitSeconds for
  // the next check to hold.
  for (int frame = 0; frame < 10; ++frame) tick();
  // The message is built only when the check fails, so entries[0] is not read while the list is
  // empty.
  EXPECT_TRUE(entries.empty()) << "held while no car's body shows: " << entries[0].dump();
  EXPECT_EQ(own->transform().position().magnitude(), 0) << "not moved";

  far->transform().GetChild(0)->gameObject().SetActive(true);
  tick();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["ok"], true);
  // The script's argument is the distance to keep: from the origin towards a car at x = 30, a stop
  // at x = 24 leaves 6.
  EXPECT_NEAR((far->transform().position() - own->transform().position()).magnitude(), 6, 1e-4)
      << "beside the car that shows, not the nearer wreck";
  // An approach to the wreck at z = 10 would have ended at z = 4, so a z near 0 rules that out.
  EXPECT_NEAR(own->transform().position().z, 0, 1e-4);

  far->transform().GetChild(0)->gameObject().SetActive(false);
  entries.clear();
  // The first script has run to its end. The tick lambda holds the variable by reference, so
  // assigning a new Script is enough for it to drive the second run.
  script = Script();
  ASSERT_TRUE(script.Parse("call OwnCar.ApproachNearest 6", error)) << error;
  // For a limit of L seconds this makes 4L - 1 ticks, a quarter second short of it: a limit of 5
  // would give 19 ticks and 4.75 s.
  for (int frame = 1; frame < 4 * kCallWaitSeconds; ++frame) tick();
  EXPECT_TRUE(entries.empty()) << "still held within the limit";
  // Two more ticks reach the limit whether the time counts from the script's first tick or from
  // the frame before it.
  tick();
  tick();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["ok"], false);
  EXPECT_EQ(entries[0]["reason"], "OwnCar.ApproachNearest did not run (its object is not in the scene)");
  // The manager belongs to this test's world, so the static is cleared before that world goes and
  // later tests do not find it.
  GameManager::Instance = nullptr;
  eng::Log::SetEnabled(true);
}

// A wait for a pressable control holds while something takes the tap at its
// centre (a covering panel, as a stunned car's panel blocks its skills) and
// lets the press through once it would reach the control; past its limit it
// fails, naming the control.
TEST(ScriptCalls, AWaitForAPressableControlHoldsWhileItIsCoveredThenPresses) {
  eng::World world;
  eng::GameObject* canvas = eng::ui::CreateCanvas(world);
  eng::ui::Button* button = eng::ui::CreateButton(world, "Btn", &canvas->transform());
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Made after the button under the same canvas and stretched over it, so the cover lies on top at
  // the button's centre.
  eng::ui::Image* cover = eng::ui::CreateImage(world, "Cover", &canvas->transform());
  eng::ui::Stretch(cover->rectTransform());
  // The group's blocksRaycasts flag lets taps through the cover or stops them while the cover
  // itself stays in place.
  auto* group = cover->gameObject().AddComponent<eng::ui::CanvasGroup>();

  for (const bool uncovered : {true, false}) {
    SCOPED_TRACE(uncovered ? "uncovered" : "covered throughout");
    // Both passes share one world and one button, so the cover and the click count are put back
    // before each script.
    group->blocksRaycasts = true;
    clicks = 0;
    Script script;
    std::string error;
    ASSERT_TRUE(script.Parse("wait-pressable Canvas/Btn 2\npress Canvas/Btn", error)) << error;
    std::vector<nlohmann::ordered_json> entries;
    const auto tick = [&] {
      world.Step(0.25f);
      script.Tick(world, [&](nlohmann::ordered_json entry) { entries.push_back(std::move(entry)); });
    };
    // Six ticks of 0.25 s are 1.5 s, inside the 2 s limit, so a covered wait must still be silent.
    for (int frame = 0; frame < 6; ++frame) tick();
    EXPECT_TRUE(entries.empty()) << "held while covered";
    if (uncovered) group->blocksRaycasts = false;
    // Four more ticks bring the total to 2.5 s: past the limit for the covered pass, and time
    // enough for the wait and then the press in the other.
    for (int frame = 0; frame < 4; ++frame) tick();
    if (uncovered) {
      ASSERT_EQ(entries.size(), 2u);
      EXPECT_EQ(entries[1]["ok"], true) << entries[1].dump();
      EXPECT_EQ(clicks, 1);
      EXPECT_TRUE(script.finished());
    } else {
      // Only the failed wait is logged. The press after it never runs, which the click count of 0
      // confirms.
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0]["ok"], false);
      EXPECT_EQ(entries[0]["reason"], "a tap on Canvas/Btn still reached nothing of it after 2 s");
      EXPECT_EQ(clicks, 0);
    }
  }
}

// A report logs the named object's state, and fails without the object.
TEST(ScriptCalls, AReportLogsTheOwnCarAndTheSkillPanelOrFailsWithoutThem) {
  eng::Log::SetEnabled(false);
  eng::World world;
  for (const char* name : {"own-car", "skill-hud"}) {
    auto entries = RunScript(world, std::string("report ") + name);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["ok"], false) << entries[0].dump();
    // A failed report leaves the state key out altogether, so a reader can test for its presence.
    EXPECT_FALSE(entries[0].contains("state"));
  }

  eng::GameObject* hudObject = world.CreateObject("SkillPanel");
  auto* hud = hudObject->AddComponent<SkillPlayerInGame>();
  SkillPlayerInGame::_instance = hud;
  eng::GameObject* car = world.CreateObject("Car_Rinho");
  car->transform().SetPosition({1.5f, 0, -4});
  auto* driving = car->AddComponent<PlayerController>();
  auto* weapons = car->AddComponent<PlayerShooterManager>();
  world.Step(0.02f);
  PlayerController::LocalPlayerInstance = car;  // as the driving marks the owner's car
  // Set after the world's step, and RunScript does not step it again, so no component update can
  // change these values before the report reads them.
  driving->speed = 7;
  driving->isDead = true;
  auto entries = RunScript(world, "report own-car\nreport skill-hud");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]["ok"], true);
  // An ordered_json object compares its keys in order, so this fixes the order of the fields as
  // well as their values.
  EXPECT_EQ(entries[0]["state"],
            (nlohmann::ordered_json{
                {"name", "Car_Rinho"}, {"position", {1.5, 0, -4}}, {"speed", 7}, {"velocity", 0}, {"isDead", true}}));
  EXPECT_EQ(entries[1]["ok"], true);
  // The own car and its weapons already exist here, yet the panel reports a null car and no skills
  // while isSetActived is false.
  EXPECT_EQ(
      entries[1]["state"],
      (nlohmann::ordered_json{
          {"isSetActived", false}, {"car", nullptr}, {"skills", 0}, {"cooldowns", nlohmann::ordered_json::array()}}))
      << "an unbound panel names no car";

  hud->isSetActived = true;
  // The reported skill count follows the size of the car's list, 4 here, while cooldowns stays an
  // empty array.
  weapons->skills.resize(4);
  entries = RunScript(world, "report skill-hud");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["state"], (nlohmann::ordered_json{{"isSetActived", true},
                                                         {"car", "Car_Rinho"},
                                                         {"skills", 4},
                                                         {"cooldowns", nlohmann::ordered_json::array()}}));
  eng::Log::SetEnabled(true);
}

}  // namespace

}  // namespace script_calls_test
