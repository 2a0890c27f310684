// Animator controllers written as descriptions: a scene's animator names one
// with "animator:Name", plays its states and fires their events on its
// object; a broken controller, or a reference to none, refuses its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <fstream>
#include <map>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_registry.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/describe.hpp"
#include "engine/scene/description.hpp"

namespace animator_description_test {

namespace {

namespace fs = std::filesystem;

// Records the animation events its object receives, with their arguments.
struct RevealProbe : eng::Component {
  // Kept in order of arrival, so a test can compare both which events fired and their sequence.
  std::vector<std::string> calls;
  void Awake() override {
    for (const char* name : {"ShowOpenBoxParticle", "ShowBonus", "PlayBoxOpenSound", "Say"})
      OnMessage(name, [this, name](const std::any& a) {
        // The pointer form of any_cast gives null when the type differs, so an event without an
        // argument keeps its bare name. An integer 2 turns PlayBoxOpenSound into
        // "PlayBoxOpenSound(2)", and the text hi turns Say into "Say(hi)".
        std::string call = name;
        if (auto* i = std::any_cast<int>(&a)) call += "(" + std::to_string(*i) + ")";
        if (auto* s = std::any_cast<std::string>(&a)) call += "(" + *s + ")";
        calls.push_back(call);
      });
  }
};

// Open is the default state and lasts one second, with events at 0.2, 0.5 and exactly at its end,
// then leaves for the looping Idle at exit time 1. The trigger "again" leads to Talk from whatever
// state is playing, and Talk has its event at time 0, so entering it is enough to fire. The two
// arguments differ in type, an integer and a text, to cover both branches of the probe.
constexpr const char* kChest = R"({"animator": "Test.Chest",
  "parameters": [{"name": "again", "type": "Trigger"}, {"name": "speedUp", "type": "Float", "default": 0.5}],
  "layers": [{"defaultState": "Open", "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Open", "length": 1, "events": [
      {"time": 0.2, "function": "PlayBoxOpenSound", "argument": 2},
      {"time": 0.5, "function": "ShowOpenBoxParticle"},
      {"time": 1.0, "function": "ShowBonus"}],
      "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Talk", "length": 0.5, "events": [{"time": 0, "function": "Say", "argument": "hi"}]}],
    "anyStateTransitions": [{"destination": "Talk", "conditions": [{"mode": "If", "parameter": "again"}]}]}]})";

struct AnimatorDescriptionTest : ::testing::Test {
  // Makes the probe known by name to scene descriptions. The scene below lists "RevealProbe" as a
  // component type, so this has to happen before its file is registered; once for the suite is
  // enough.
  static void SetUpTestSuite() { eng::scene::Describe<RevealProbe>("RevealProbe"); }

  // The process id keeps test processes running at the same time apart, and the test's name does
  // so for tests within one process.
  fs::path root = fs::temp_directory_path() / ("cb-anim-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  eng::World world;

  void SetUp() override {
    fs::remove_all(root);
    // Both folders are created even when a test writes to only one of them, because RegisterAll
    // passes both.
    for (const char* folder : {"animators", "scenes"}) fs::create_directories(root / "content" / folder);
  }
  void TearDown() override { fs::remove_all(root); }

  // Takes a path relative to content/ and creates missing parent folders first, since opening an
  // output stream does not create them. Writing to the same path again replaces the text.
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root / "content" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Returns the errors found, one text for each; an empty list means that every description was
  // accepted.
  std::vector<std::string> RegisterAll() {
    return eng::scene::RegisterDescriptions({root / "content" / "animators", root / "content" / "scenes"});
  }
};

TEST_F(AnimatorDescriptionTest, ControllerFromADescriptionPlaysItsStatesAndFiresTheirEvents) {
  Write("animators/chest.json", kChest);
  // Inactive like the home's reveal holder: it opens when shown.
  Write("scenes/Home.json", R"({"scene": "Test.AnimHome", "objects": [{"name": "ListBoxes", "active": false,
      "components": [{"type": "Animator", "fields": {"controller": "animator:Test.Chest"}},
                     {"type": "RevealProbe"}]}]})");
  ASSERT_EQ(RegisterAll(), std::vector<std::string>{});
  // The load is carried out by the step that follows, so the roots are looked up only after it.
  world.LoadScene("Test.AnimHome");
  world.Step(0.1f);
  ASSERT_EQ(world.roots().size(), 1u);
  eng::GameObject* holder = world.roots().front();
  auto* anim = holder->GetComponent<eng::Animator>();
  auto* probe = holder->GetComponent<RevealProbe>();
  ASSERT_TRUE(anim && probe && anim->controller());
  // Nothing has set this parameter, so 0.5 must come from the default in the description.
  EXPECT_FLOAT_EQ(anim->GetFloat("speedUp"), 0.5f);

  holder->SetActive(true);
  // Six steps make 1.5 seconds. Open passes its events at 0.2, 0.5 and 1.0 and then hands over to
  // Idle, which has none, so each event must appear exactly once.
  for (int i = 0; i < 6; ++i) world.Step(0.25f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"PlayBoxOpenSound(2)", "ShowOpenBoxParticle", "ShowBonus"}));
  EXPECT_EQ(anim->currentStateName(), "Idle");

  // The controller is in Idle here, which has no transitions of its own, so only the one from any
  // state can lead to Talk.
  anim->SetTrigger("again");
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(anim->currentStateName(), "Talk");
  EXPECT_EQ(probe->calls.back(), "Say(hi)");

  // Shown again, it opens again from the start.
  probe->calls.clear();
  // Switching the object off and on while it is in Talk must restart the default state Open. If it
  // resumed Talk instead, the three events of Open would be missing from the cleared list.
  holder->SetActive(false);
  holder->SetActive(true);
  for (int i = 0; i < 6; ++i) world.Step(0.25f);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"PlayBoxOpenSound(2)", "ShowOpenBoxParticle", "ShowBonus"}));
}

// One row of the table below: a label for the trace, the files to write with their text, and the
// one error expected from registering them.
struct BrokenController {
  const char* what;
  std::map<std::string, std::string> files;  // under content/
  std::string error;
};

// Each row has a single fault, and its error gives the file, then the path to the entry, with list
// items counted from 0: "layers/#0/states/#1" is the second state of the first layer. Objects in a
// scene are named instead, as in "objects/Box". The names Broken.A to Broken.J differ so that a
// lookup for one row cannot be answered by another. The last row refers to Test.Fine, which does
// exist, so only the absent prefix can be the reason for its refusal.
const BrokenController kBroken[] = {
    {"unknown key in a state",
     {{"animators/a.json", R"({"animator": "Broken.A", "layers": [{"states": [{"name": "S", "lenght": 1}]}]})"}},
     R"(content/animators/a.json: layers/#0/states/#0: unknown key "lenght")"},
    {"wrong type for a length",
     {{"animators/a.json", R"({"animator": "Broken.B", "layers": [{"states": [{"name": "S", "length": "1"}]}]})"}},
     "content/animators/a.json: layers/#0/states/#0: length: expected a number"},
    {"event after the end of its state",
     {{"animators/a.json", R"({"animator": "Broken.C", "layers": [{"states": [{"name": "S", "length": 1,
         "events": [{"time": 2, "function": "ShowBonus"}]}]}]})"}},
     "content/animators/a.json: layers/#0/states/#0/events/#0: time: expected 0 to the state's length"},
    {"transition to a state that does not exist",
     {{"animators/a.json", R"({"animator": "Broken.D", "layers": [{"states": [{"name": "S",
         "transitions": [{"destination": "Gone", "hasExitTime": true}]}]}]})"}},
     R"(content/animators/a.json: layers/#0/states/#0: no state named "Gone" in this layer)"},
    {"condition on an undeclared parameter",
     {{"animators/a.json", R"({"animator": "Broken.E", "layers": [{"states": [{"name": "S"}],
         "anyStateTransitions": [{"destination": "S", "conditions": [{"parameter": "open"}]}]}]})"}},
     R"(content/animators/a.json: layers/#0/anyStateTransitions/#0/conditions/#0: no parameter named "open")"},
    {"bool condition on a float parameter",
     {{"animators/a.json", R"({"animator": "Broken.F", "parameters": [{"name": "f", "type": "Float"}],
         "layers": [{"states": [{"name": "S", "transitions": [{"destination": "S",
         "conditions": [{"mode": "If", "parameter": "f"}]}]}]}]})"}},
     R"(content/animators/a.json: layers/#0/states/#0/transitions/#0/conditions/#0: mode If does not fit parameter "f")"},
    {"state declared twice",
     {{"animators/a.json", R"({"animator": "Broken.G", "layers": [{"states": [{"name": "S"}, {"name": "S"}]}]})"}},
     R"(content/animators/a.json: layers/#0/states/#1: state "S" is declared twice)"},
    {"unknown parameter type",
     {{"animators/a.json", R"({"animator": "Broken.H", "parameters": [{"name": "p", "type": "bool"}],
         "layers": [{"states": [{"name": "S"}]}]})"}},
     R"(content/animators/a.json: parameters/#0: type: expected "Bool", "Trigger", "Float" or "Int")"},
    {"scene naming a controller that does not exist",
     {{"scenes/a.json", R"({"scene": "Broken.I", "objects": [{"name": "Box", "components": [
         {"type": "Animator", "fields": {"controller": "animator:Nowhere"}}]}]})"}},
     R"(content/scenes/a.json: objects/Box: Animator.controller: no animator controller named "Nowhere")"},
    {"controller named without its prefix",
     {{"scenes/a.json", R"({"scene": "Broken.J", "objects": [{"name": "Box", "components": [
         {"type": "Animator", "fields": {"controller": "Test.Fine"}}]}]})"}},
     R"(content/scenes/a.json: objects/Box: Animator.controller: expected "animator:Name")"},
};

TEST_F(AnimatorDescriptionTest, BrokenControllersAndReferencesAreRefusedWithTheirFileAndEntry) {
  for (const auto& row : kBroken) {
    SCOPED_TRACE(row.what);
    // Empties both folders so that a file from the row before cannot add an error of its own.
    for (const char* folder : {"animators", "scenes"}) {
      fs::remove_all(root / "content" / folder);
      fs::create_directories(root / "content" / folder);
    }
    for (const auto& [file, text] : row.files) Write(file, text);
    // A sound controller beside it still registers.
    Write("animators/fine.json", R"({"animator": "Test.Fine", "layers": [{"states": [{"name": "S"}]}]})");

    // Comparing the complete list shows two things: the broken file reports one error and no
    // follow-up errors, and fine.json beside it reports none.
    EXPECT_EQ(RegisterAll(), std::vector<std::string>{row.error});
    EXPECT_NE(eng::FindAnimatorController("Test.Fine"), nullptr);
    const std::string& text = row.files.begin()->second;
    // Cuts the declared name out of the row's text, from "Broken." up to the closing quote, giving
    // for instance Broken.A. This works because each row has one file and the name is the first
    // place where that prefix occurs.
    const auto start = text.find("Broken.");
    const std::string name = text.substr(start, text.find('"', start) - start);
    // The name belongs to a controller in some rows and to a scene in others, so both lookups are
    // made for each row. A refused file must leave nothing registered under its name.
    EXPECT_EQ(eng::FindAnimatorController(name), nullptr);
    EXPECT_FALSE(eng::SceneExists(name));
  }
}

}  // namespace

}  // namespace animator_description_test
