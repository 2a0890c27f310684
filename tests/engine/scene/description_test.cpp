// Scene and template descriptions: refusals name the file and entry and build
// nothing; a sound description builds its whole tree with its references,
// includes, template handles and button calls; a template on a base builds
// the base's tree with its changes, and a broken template is refused alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/describe.hpp"
#include "engine/scene/description.hpp"
#include "engine/ui/ui.hpp"

namespace description_test {

namespace {

namespace fs = std::filesystem;
using eng::scene::Describe;

// JSON gives a mode as its number, counted from 0 in this order: the sound scene writes "mode": 2
// and expects Fast. Reordering the names or putting one in between changes what that 2 means.
enum class Mode { Off, Slow, Fast };

// A component with a field of every kind.
struct Gauge : eng::Component {
  bool flag = false;
  int count = 0;
  // An 8-bit field has its own bounds in the refusal text: 300 is refused with "from 0 to 255",
  // while the sound scene's 255 is accepted as the highest value.
  std::uint8_t small = 0;
  float ratio = 0;
  double precise = 0;
  std::string label;
  Mode mode = Mode::Off;
  eng::Vector2 v2;
  eng::Vector3 v3;
  eng::Quaternion rotation;
  eng::Color tint;
  // Written in JSON as "@path". The path may name an object that stands later in the scene, so it
  // can't be resolved while the objects before it are still being made.
  eng::Ref<eng::GameObject> other;
  // The path names an object, but the reference holds the Text on it. An object that exists and
  // has no Text is therefore a separate refusal from a path that finds nothing.
  eng::Ref<eng::ui::Text> caption;
  // Written as "template:" and a registered name; the handle keeps the name without that prefix.
  eng::Template spawn;
  std::vector<int> numbers;
  // Each item follows the rules of a single reference, and a null item stays in the list as an
  // empty reference, so later items keep their index.
  std::vector<eng::Ref<eng::GameObject>> items;
  // Left out of the description, so JSON can't set it. It changes through Press and PressBy alone,
  // which makes it proof that a button call arrived.
  int presses = 0;
  std::string captionAtAwake = "<not awake>";

  void Press() { ++presses; }
  void PressBy(int step) { presses += step; }
  void Awake() override { captionAtAwake = caption ? caption->text() : "<none>"; }
};

// A kind of gauge a template may put in place of its base's gauge.
struct Dial : Gauge {
  // The one field a Dial adds. A variant that swaps a Gauge for a Dial sets it next to the values
  // kept from the gauge.
  int turns = 0;
};

// The strings given to Describe are the names JSON uses for "type" and in calls such as
// "Gauge.Press". A member missing from these lists is unknown to a description, even though the
// struct has it.
void DescribeGauge() {
  Describe<Gauge>("Gauge")
      .Field<&Gauge::flag>()
      .Field<&Gauge::count>()
      .Field<&Gauge::small>()
      .Field<&Gauge::ratio>()
      .Field<&Gauge::precise>()
      .Field<&Gauge::label>()
      .Field<&Gauge::mode>()
      .Field<&Gauge::v2>()
      .Field<&Gauge::v3>()
      .Field<&Gauge::rotation>()
      .Field<&Gauge::tint>()
      .Field<&Gauge::other>()
      .Field<&Gauge::caption>()
      .Field<&Gauge::spawn>()
      .Field<&Gauge::numbers>()
      .Field<&Gauge::items>()
      .Method<&Gauge::Press>()
      .Method<&Gauge::PressBy>();
  // A Dial doesn't take over Gauge's described fields, so the inherited ones it accepts are listed
  // again. tint is absent, and the Car.Dial row depends on that: its base sets tint, and the swap
  // is refused because Dial can't hold it. Adding tint here would make that refusal go away.
  Describe<Dial>("Dial")
      .Field<&Dial::count>()
      .Field<&Dial::label>()
      .Field<&Dial::other>()
      .Field<&Dial::items>()
      .Field<&Dial::turns>();
}

// A fresh content folder per test: content/scenes and content/templates.
struct DescriptionTest : ::testing::Test {
  // gtest runs this once, before the first test of the suite, so the component names are known
  // before any description is read.
  static void SetUpTestSuite() { DescribeGauge(); }

  // The process id keeps test processes running at the same time apart, and the test name keeps
  // the tests of one process apart. gtest has set the current test by the time it constructs the
  // fixture, so this initializer can ask for its name.
  fs::path root = fs::temp_directory_path() / ("cb-desc-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // gtest constructs a new fixture for each test, so objects never carry over from one test to the
  // next. Registered scene and template names do, which is why the tests use different ones.
  eng::World world;

  // Clears the folder first, because a run that ended before TearDown may have left files under
  // the same process id and test name. A leftover description would be registered along with the
  // test's own.
  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(root / "content" / "scenes");
    fs::create_directories(root / "content" / "templates");
  }
  void TearDown() override { fs::remove_all(root); }

  // Takes a path below content/ and makes its folders, so a nested file such as
  // scenes/screens/home.json needs no preparation. An existing file is replaced. The stream is a
  // temporary, destroyed at the end of its statement, so the text is on disk before RegisterAll
  // reads it.
  void Write(const std::string& relative, const std::string& text) {
    const fs::path file = root / "content" / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Returns the refusals, and an empty list means that everything was accepted. Scenes are listed
  // before templates, yet a scene may name a template from the second folder, as the sound scene
  // does with Test.Token. The messages begin at "content/", so the expected texts don't depend on
  // the temporary root.
  std::vector<std::string> RegisterAll() {
    return eng::scene::RegisterDescriptions({root / "content" / "scenes", root / "content" / "templates"});
  }
  // The tests look at the world after one step of a sixtieth of a second, so Awake has run by the
  // time they read what it recorded. A refused scene's name may be passed too; the world is then
  // expected to stay empty.
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    world.Step(1.0f / 60.0f);
  }
};

// One row of kBroken. The files must include scenes/A.json, and its text must hold a scene name
// that starts with "Broken.", because the test cuts the name out of that text. Each row needs a
// name of its own, since an earlier registration under the same name would make the scene exist.
struct BrokenCase {
  const char* what;
  std::map<std::string, std::string> files;  // under content/
  // The one refusal expected from the whole folder, compared in full. A second message, or a
  // different wording, fails the row.
  std::string error;
};

// Each description below is refused with exactly that error and builds nothing.
const BrokenCase kBroken[] = {
    {"unknown component",
     {{"scenes/A.json",
       R"({"scene": "Broken.A", "objects": [{"name": "CanvasMenu", "children": [
           {"name": "UIcontrol", "components": [{"type": "UIcontroll"}]}]}]})"}},
     R"(content/scenes/A.json: objects/CanvasMenu/UIcontrol: unknown component "UIcontroll")"},
    {"unknown field",
     {{"scenes/A.json", R"({"scene": "Broken.B", "objects": [{"name": "Root", "components": [
           {"type": "Gauge", "fields": {"cout": 3}}]}]})"}},
     R"(content/scenes/A.json: objects/Root: Gauge: unknown field "cout")"},
    {"string for an integer",
     {{"scenes/A.json", R"({"scene": "Broken.C", "objects": [{"name": "Root", "components": [
           {"type": "Gauge", "fields": {"count": "three"}}]}]})"}},
     "content/scenes/A.json: objects/Root: Gauge.count: expected an integer from -2147483648 to 2147483647"},
    {"integer out of the field's range",
     {{"scenes/A.json", R"({"scene": "Broken.D", "objects": [{"name": "Root", "components": [
           {"type": "Gauge", "fields": {"small": 300}}]}]})"}},
     "content/scenes/A.json: objects/Root: Gauge.small: expected an integer from 0 to 255"},
    {"fraction for an integer, inside a list",
     {{"scenes/A.json", R"({"scene": "Broken.E", "objects": [{"name": "Root", "components": [
           {"type": "Gauge", "fields": {"numbers": [1, 2.5]}}]}]})"}},
     "content/scenes/A.json: objects/Root: Gauge.numbers: item 1: expected an integer from -2147483648 to "
     "2147483647"},
    {"vector of the wrong length",
     {{"scenes/A.json", R"({"scene": "Broken.F", "objects": [{"name": "Root", "components": [
           {"type": "Gauge", "fields": {"v3": [1, 2]}}]}]})"}},
     "content/scenes/A.json: objects/Root: Gauge.v3: expected [x, y, z]"},
    {"path that names no object",
     {{"scenes/A.json", R"({"scene": "Broken.G", "objects": [{"name": "Root", "children": [{"name": "Panel"}],
           "components": [{"type": "Gauge", "fields": {"other": "@Root/Panell"}}]}]})"}},
     R"(content/scenes/A.json: objects/Root: Gauge.other: no object at "@Root/Panell")"},
    {"reference without @",
     {{"scenes/A.json", R"({"scene": "Broken.H", "objects": [{"name": "Root", "components": [
           {"type": "Gauge", "fields": {"items": ["Root"]}}]}]})"}},
     R"(content/scenes/A.json: objects/Root: Gauge.items: item 0: expected "@path", not "Root")"},
    {"component reference to an object without that component",
     {{"scenes/A.json", R"({"scene": "Broken.I", "objects": [{"name": "Root", "components": [
           {"type": "Image"}, {"type": "Gauge", "fields": {"caption": "@Root"}}]}]})"}},
     R"(content/scenes/A.json: objects/Root: Gauge.caption: the object at "@Root" has no component of that type)"},
    {"template that does not exist",
     {{"scenes/A.json", R"({"scene": "Broken.J", "objects": [{"name": "Root", "components": [
           {"type": "Gauge", "fields": {"spawn": "template:Nowhere"}}]}]})"}},
     R"(content/scenes/A.json: objects/Root: Gauge.spawn: no template named "Nowhere")"},
    {"missing include",
     {{"scenes/A.json", R"({"scene": "Broken.K", "objects": [{"name": "Root", "children": [
           {"include": "screens/home.json"}]}]})"}},
     R"(content/scenes/A.json: objects/Root/#0: include "screens/home.json" is missing)"},
    {"fault inside an included file names that file",
     {{"scenes/A.json", R"({"scene": "Broken.L", "objects": [{"name": "Root", "children": [
           {"include": "screens/home.json"}]}]})"},
      {"scenes/screens/home.json", R"({"objects": [{"name": "Home", "components": [{"type": "Gauge",
           "fields": {"other": "@Home"}}]}]})"}},
     R"(content/scenes/screens/home.json: objects/Root/Home: Gauge.other: no object at "@Home")"},
    {"include of itself",
     {{"scenes/A.json", R"({"scene": "Broken.M", "objects": [{"include": "loop.json"}]})"},
      {"scenes/loop.json", R"({"objects": [{"include": "loop.json"}]})"}},
     R"(content/scenes/loop.json: objects/#0: include "loop.json" includes itself)"},
    {"unknown method in a button call",
     {{"scenes/A.json", R"({"scene": "Broken.N", "objects": [{"name": "Root", "components": [{"type": "Gauge"}],
           "children": [{"name": "Btn", "components": [{"type": "Image"}, {"type": "Button", "fields":
           {"onClick": [{"target": "@Root", "call": "Gauge.Pres"}]}}]}]}]})"}},
     R"(content/scenes/A.json: objects/Root/Btn: Button.onClick: call 0: unknown method "Gauge.Pres")"},
    {"button call on an object without that component",
     {{"scenes/A.json", R"({"scene": "Broken.O", "objects": [{"name": "Root", "children": [{"name": "Btn",
           "components": [{"type": "Image"}, {"type": "Button", "fields":
           {"onClick": [{"target": "@Root/Btn", "call": "Gauge.Press"}]}}]}]}]})"}},
     R"(content/scenes/A.json: objects/Root/Btn: Button.onClick: call 0: the object at "@Root/Btn" has no Gauge)"},
    {"integer method called without its argument",
     {{"scenes/A.json", R"({"scene": "Broken.R", "objects": [{"name": "Root", "components": [{"type": "Gauge"}],
           "children": [{"name": "Btn", "components": [{"type": "Image"}, {"type": "Button", "fields":
           {"onClick": [{"target": "@Root", "call": "Gauge.PressBy", "argument": 1.5}]}}]}]}]})"}},
     R"(content/scenes/A.json: objects/Root/Btn: Button.onClick: call 0: call "Gauge.PressBy" needs an integer "argument")"},
    {"argument to a method that takes none",
     {{"scenes/A.json", R"({"scene": "Broken.S", "objects": [{"name": "Root", "components": [{"type": "Gauge"}],
           "children": [{"name": "Btn", "components": [{"type": "Image"}, {"type": "Button", "fields":
           {"onClick": [{"target": "@Root", "call": "Gauge.Press", "argument": 1}]}}]}]}]})"}},
     R"(content/scenes/A.json: objects/Root/Btn: Button.onClick: call 0: call "Gauge.Press" takes no "argument")"},
    {"unknown object key",
     {{"scenes/A.json", R"({"scene": "Broken.P", "objects": [{"name": "Root", "actve": false}]})"}},
     R"(content/scenes/A.json: objects/Root: unknown key "actve")"},
    {"not JSON",
     {{"scenes/A.json", R"({"scene": "Broken.Q", "objects": [)"}},
     "content/scenes/A.json: (file): is not valid JSON"},
    {"nested past the bound",
     {{"scenes/A.json", R"({"scene": "Broken.U", "objects": [{"name": "Root", "tag": )" + std::string(63, '[') +
                            std::string(63, ']') + "}]}"}},
     "content/scenes/A.json: (file): nests arrays and objects deeper than 64 levels"},
};

// What the file says is what registers: a key given twice keeps its last
// value, and an integer past 64 bits is still read (as a number).
TEST_F(DescriptionTest, RepeatedKeysAndHugeIntegersReadAsTheTreeParserReadsThem) {
  fs::create_directories(root / "content" / "scenes");
  // The later "scene" wins, so this one file registers Last.Name and leaves no trace of
  // First.Name.
  Write("scenes/A.json", R"({"scene": "First.Name", "objects": [{"name": "Root"}], "scene": "Last.Name"})");
  // The number has 30 digits, while the largest unsigned 64-bit value has 20. "note" stands at the
  // top level of the file, outside any object, so the refusal gives "(file)" as its entry.
  Write("scenes/B.json", R"({"scene": "Huge.Number", "objects": [{"name": "Root", "components": [{"type": "Gauge",
      "fields": {"count": 1}}]}], "note": 123456789012345678901234567890})");
  // The huge number is read, so the refusal is for its unknown key, not for the text.
  EXPECT_EQ(RegisterAll(), std::vector<std::string>{"content/scenes/B.json: (file): unknown key \"note\""});
  EXPECT_TRUE(eng::SceneExists("Last.Name"));
  EXPECT_FALSE(eng::SceneExists("First.Name"));
}

// A long file (past the kept fast parser's buffers, read by a parser of its
// own) reads like a short one, between and after short ones, and is refused
// alike when it nests past the bound.
TEST_F(DescriptionTest, LongFilesReadAsShortOnes) {
  fs::create_directories(root / "content" / "scenes");
  std::string objects;
  // Joins 600 objects with a comma before each but the first. Every count equals the number in the
  // object's name, so a lost or shifted entry shows up as a wrong value.
  for (int i = 0; i < 600; ++i)
    objects += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
               R"(", "components": [{"type": "Gauge", "fields": {"count": )" + std::to_string(i) + "}}]}";
  // Holds the premise of the test: the entries come to about 48,000 characters. If they were
  // shortened below this bound, the test would stop here instead of passing on a file that is no
  // longer long.
  ASSERT_GT(objects.size(), 40'000u);
  Write("scenes/A.json", R"({"scene": "Short.Before", "objects": [{"name": "Root"}]})");
  Write("scenes/B.json", R"({"scene": "Long.One", "objects": [{"name": "Root", "children": [)" + objects + "]}]}");
  Write("scenes/C.json", R"({"scene": "Short.After", "objects": [{"name": "Root"}]})");
  // The file's object, its "objects" list and Root are three levels, and the 63 brackets of "tag"
  // bring it to 66, past the bound of 64. The "children" list is closed before "tag" begins and
  // adds nothing to that depth.
  Write("scenes/D.json", R"({"scene": "Long.Deep", "objects": [{"name": "Root", "children": [)" + objects +
                             R"(], "tag": )" + std::string(63, '[') + std::string(63, ']') + "}]}");
  // A single refusal means that the short files and the long sound one were all accepted in the
  // same pass.
  EXPECT_EQ(RegisterAll(),
            std::vector<std::string>{"content/scenes/D.json: (file): nests arrays and objects deeper than 64 levels"});
  EXPECT_TRUE(eng::SceneExists("Short.Before"));
  EXPECT_TRUE(eng::SceneExists("Short.After"));
  EXPECT_FALSE(eng::SceneExists("Long.Deep"));
  Load("Long.One");
  // Root and its 600 items.
  EXPECT_EQ(world.objectCount(), 601u);
  // The last item sits at the far end of the text, so its count shows that the file was read to
  // its end and not cut off at a buffer's edge.
  const eng::GameObject* last = world.Find("Root/Item599");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetComponent<Gauge>()->count, 599);
}

// Runs each row as a small content folder of its own: write the files, register, compare the
// refusal, then try to load the refused scene.
TEST_F(DescriptionTest, BrokenDescriptionsAreRefusedWholeWithTheirFileAndEntry) {
  for (const auto& row : kBroken) {
    SCOPED_TRACE(row.what);
    // Without this, files of an earlier row would stay on disk. The row about a missing include
    // needs screens/home.json to be absent, and a later row writes that very file, so the result
    // would depend on the order of the rows.
    fs::remove_all(root / "content" / "scenes");
    fs::create_directories(root / "content" / "scenes");
    for (const auto& [file, text] : row.files) Write(file, text);
    // A sound scene in the same folder still registers.
    Write("scenes/Z.json", R"({"scene": "Sound.Neighbour", "objects": [{"name": "Fine"}]})");

    // The sound scene keeps its name from row to row, and registering it again adds no message;
    // otherwise this list would hold two entries from the second row on.
    EXPECT_EQ(RegisterAll(), std::vector<std::string>{row.error});
    EXPECT_TRUE(eng::SceneExists("Sound.Neighbour"));
    // Cuts the scene's name out of the JSON text instead of repeating it in the row: from
    // "Broken." up to the next quote, so "scene": "Broken.A" gives Broken.A. This also works for
    // the row whose text isn't valid JSON, because nothing is parsed here.
    const std::string& text = row.files.at("scenes/A.json");
    const auto start = text.find("Broken.");
    const std::string scene = text.substr(start, text.find('"', start) - start);
    EXPECT_FALSE(eng::SceneExists(scene));
    // Asking for the refused scene by name must leave the world without a single object, not with
    // the part of the tree that stands before the fault.
    Load(scene);
    EXPECT_EQ(world.objectCount(), 0u);
  }
}

// A base of two objects; each row adds templates to it.
constexpr const char* kBaseTemplate =
    R"({"template": "Base.Car", "object": {"name": "Car", "components": [{"type": "Gauge", "fields":
      {"count": 1, "other": "@Body"}}], "children": [{"name": "Body"}]}})";

// One row of kBrokenTemplates. Its entries are pasted into the same "templates" list behind
// Base.Car, so they are written as comma-separated objects without brackets around them.
struct BrokenTemplateCase {
  const char* what;
  std::string templates;  // the group file's entries after the base
  // The order counts. In the last row the unknown key and the refused base come before the
  // reference that finds nothing, although Car.Wrong stands ahead of both in the file. Each
  // message must name a template that starts with "Car.", because the test reads the name back
  // from it.
  std::vector<std::string> errors;
  // Names that must still build an object even though others in the file are refused. Base.Car is
  // checked for each row and isn't repeated here.
  std::vector<std::string> registered;  // besides the base
};

// Each template below is refused alone, with its file and name; the base and
// the other templates of the file still register.
const BrokenTemplateCase kBrokenTemplates[] = {
    {"a base that does not exist",
     R"({"template": "Car.Lost", "base": "Base.Cart", "object": {"name": "Lost"}})",
     {R"(content/templates/cars.json: Car.Lost: base: no template named "Base.Cart")"},
     {}},
    {"a base cycle, and a template based on it",
     R"({"template": "Car.A", "base": "Car.B"}, {"template": "Car.B", "base": "Car.A"},
        {"template": "Car.Self", "base": "Car.Self"}, {"template": "Car.C", "base": "Car.B"})",
     {"content/templates/cars.json: Car.A: base: its bases form a loop: Car.A -> Car.B -> Car.A",
      "content/templates/cars.json: Car.B: base: its bases form a loop: Car.A -> Car.B -> Car.A",
      "content/templates/cars.json: Car.Self: base: its bases form a loop: Car.Self -> Car.Self",
      R"(content/templates/cars.json: Car.C: base: base "Car.B" is refused)"},
     {}},
    {"a change of a field the base's component lacks",
     R"({"template": "Car.Typo", "base": "Base.Car", "object": {"components": [
          {"type": "Gauge", "fields": {"cout": 2}}]}})",
     {R"(content/templates/cars.json: Car.Typo: objects/Car: Gauge: unknown field "cout")"},
     {}},
    {"a change of a component or object the base lacks",
     R"({"template": "Car.NoDial", "base": "Base.Car", "object": {"components": [{"type": "Dial"}]}},
        {"template": "Car.NoWheel", "base": "Base.Car", "object": {"children": [{"name": "Wheel", "active": false}]}})",
     {R"(content/templates/cars.json: Car.NoDial: objects/Car: the base has no component "Dial" here)",
      R"(content/templates/cars.json: Car.NoWheel: objects/Car: the base has no object "Wheel" here)"},
     {}},
    {"a component put in place of one with a field it lacks",
     R"({"template": "Car.Tinted", "base": "Base.Car", "object": {"components": [{"type": "Gauge",
          "fields": {"tint": [1, 0, 0]}}]}},
        {"template": "Car.Dial", "base": "Car.Tinted", "object": {"components": [{"type": "Dial",
          "replaces": "Gauge"}]}})",
     {R"(content/templates/cars.json: Car.Dial: objects/Car: Dial: unknown field "tint" (kept from Gauge))"},
     {"Car.Tinted"}},
    {"a bad value in a changed field names the template",
     R"({"template": "Car.Bad", "base": "Base.Car", "object": {"components": [{"type": "Gauge",
          "fields": {"count": "two"}}]}})",
     {"content/templates/cars.json: Car.Bad: objects/Car: Gauge.count: expected an integer from -2147483648 to "
      "2147483647"},
     {}},
    {"one bad template among good ones, and one based on it",
     R"({"template": "Car.Good1", "object": {"name": "Good1"}},
        {"template": "Car.Wrong", "object": {"name": "Wrong", "components": [{"type": "Gauge",
          "fields": {"other": "@Nowhere"}}]}},
        {"template": "Car.Broken", "object": {"name": "Broken", "actve": true}},
        {"template": "Car.OnBroken", "base": "Car.Broken"},
        {"template": "Car.Good2", "base": "Car.Good1", "object": {"name": "Good2"}})",
     {R"(content/templates/cars.json: Car.Broken: objects/Broken: unknown key "actve")",
      R"(content/templates/cars.json: Car.OnBroken: base: base "Car.Broken" is refused)",
      R"(content/templates/cars.json: Car.Wrong: objects/Wrong: Gauge.other: no object at "@Nowhere")"},
     {"Car.Good1", "Car.Good2"}},
};

TEST_F(DescriptionTest, BrokenTemplatesAreRefusedAloneWithTheirFileAndName) {
  for (const auto& row : kBrokenTemplates) {
    SCOPED_TRACE(row.what);
    // Registered names stay for the process: each row's names are its own.
    Write("templates/cars.json", std::string(R"({"templates": [)") + kBaseTemplate + ", " + row.templates + "]}");

    // The file is rewritten for each row, and Base.Car is registered again each time without a
    // message of its own.
    EXPECT_EQ(RegisterAll(), row.errors);
    EXPECT_TRUE(world.Instantiate(eng::Template{"Base.Car"}));
    // Building the template is a stronger check than finding its name: its base and its references
    // have to work as well.
    for (const auto& name : row.registered) EXPECT_TRUE(world.Instantiate(eng::Template{name})) << name;
    for (const auto& error : row.errors) {
      // "content/templates/cars.json: Car.Lost: base: ..." gives Car.Lost, the text from the first
      // "Car." to the next colon. The search is case-sensitive, so the lower-case "cars.json"
      // before it doesn't match. In the loop messages the first match is still the refused
      // template, not one from the chain at the end.
      const auto start = error.find("Car.");
      const std::string name = error.substr(start, error.find(':', start) - start);
      EXPECT_FALSE(eng::FindTemplate(name)) << name;
    }
  }
}

TEST_F(DescriptionTest, TemplateOnABaseBuildsTheBaseTreeWithItsChanges) {
  // The paths start below the template's root: "@Body/Lamp" leaves out the root's name and a bare
  // "@" means the root itself. They therefore still hold when a variant renames the root from
  // Racer to Tank.
  Write("templates/base.json", R"({"template": "Test.Racer", "object": {"name": "Racer", "tag": "Player",
    "components": [{"type": "Gauge", "fields": {"count": 1, "label": "racer", "other": "@Body/Lamp",
      "items": ["@", "@Body"]}}, {"type": "Image"}],
    "children": [{"name": "Body", "children": [{"name": "Lamp", "active": false}]}, {"name": "Flag"}]}})");
  // A variant states just its differences. "replaces" swaps the component's type and keeps the old
  // values, so count goes from 1 to 2, turns is new and label stays. Children are matched by name:
  // Body and Lamp are changed where they stand, and Flag, which isn't mentioned, is kept.
  // Test.HeavyTank is a variant of a variant and changes the tag alone.
  Write("templates/variants.json", R"({"templates": [
    {"template": "Test.Tank", "base": "Test.Racer", "object": {"name": "Tank",
      "components": [{"type": "Dial", "replaces": "Gauge", "fields": {"turns": 3, "count": 2}}],
      "children": [{"name": "Body", "transform": {"position": [0, 1, 0]},
        "children": [{"name": "Lamp", "active": true}]}]}},
    {"template": "Test.HeavyTank", "base": "Test.Tank", "object": {"tag": "Heavy"}}]})");
  ASSERT_EQ(RegisterAll(), std::vector<std::string>{});

  // The variant's own tree: renamed, its gauge a dial with the kept and the
  // changed fields, and the base's paths resolved from the variant's root.
  for (const char* name : {"Test.Tank", "Test.HeavyTank"}) {
    SCOPED_TRACE(name);
    eng::GameObject* tank = world.Instantiate(eng::Template{name});
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->name(), "Tank");
    // Test.Tank says nothing of the tag and keeps the base's Player; Test.HeavyTank sets its own.
    EXPECT_EQ(tank->tag(), std::string(name) == "Test.Tank" ? "Player" : "Heavy");
    // A Dial is also a Gauge, so this lookup finds it. A count of 2 would mean that the dial was
    // added beside the old gauge instead of taking its place.
    EXPECT_EQ(tank->GetComponents<Gauge>().size(), 1u);
    auto* dial = tank->GetComponent<Dial>();
    ASSERT_TRUE(dial);
    EXPECT_EQ(dial->count, 2);
    EXPECT_EQ(dial->turns, 3);
    EXPECT_EQ(dial->label, "racer");
    ASSERT_TRUE(dial->other);
    EXPECT_EQ(dial->other->name(), "Lamp");
    // The base has the lamp inactive and the variant turns it on, two levels below the root.
    EXPECT_TRUE(dial->other->activeSelf());
    // Lamp, then Body, then this very tank: the reference leads into the instance just built and
    // not into another copy of the tree.
    EXPECT_EQ(&dial->other->transform().parent()->parent()->gameObject(), tank);
    ASSERT_EQ(dial->items.size(), 2u);
    EXPECT_EQ(dial->items[0].get(), tank);
    ASSERT_TRUE(dial->items[1]);
    EXPECT_EQ(dial->items[1]->name(), "Body");
    EXPECT_FLOAT_EQ(dial->items[1]->transform().localPosition().y, 1);
    EXPECT_TRUE(tank->GetComponent<eng::ui::Image>());
    // Body and Flag. A third child would mean that the changed Body was added as a new object.
    EXPECT_EQ(tank->transform().childCount(), 2);
  }

  // The base is untouched by its variants.
  eng::GameObject* racer = world.Instantiate(eng::Template{"Test.Racer"});
  ASSERT_TRUE(racer);
  EXPECT_EQ(racer->name(), "Racer");
  EXPECT_FALSE(racer->GetComponent<Dial>());
  auto* gauge = racer->GetComponent<Gauge>();
  ASSERT_TRUE(gauge && gauge->other);
  EXPECT_EQ(gauge->count, 1);
  EXPECT_FALSE(gauge->other->activeSelf());
  EXPECT_EQ(gauge->items[0].get(), racer);
}

// An include among a variant's added objects is read beside the variant's
// own file, wherever the process runs.
TEST_F(DescriptionTest, AVariantsAddedIncludeIsReadBesideItsFile) {
  // Holds bare "objects" and no template name. It lies inside a folder that is registered, yet it
  // must cause no refusal, since it is a piece for others to include.
  Write("templates/parts/pennant.json", R"({"objects": [{"name": "Pennant"}]})");
  // New objects go under "add"; a name under "children" has to exist in the base, or the variant
  // is refused like Car.NoWheel. The include's path counts from the folder of pole.json, which is
  // templates/.
  Write("templates/pole.json", R"({"templates": [{"template": "Test.Pole", "object": {"name": "Pole"}},
    {"template": "Test.FlagPole", "base": "Test.Pole", "object": {"add": [{"include": "parts/pennant.json"}]}}]})");
  ASSERT_EQ(RegisterAll(), std::vector<std::string>{});
  eng::GameObject* pole = world.Instantiate(eng::Template{"Test.FlagPole"});
  ASSERT_TRUE(pole);
  // Test.Pole has no children, so the one counted here came from the include. Stopping on a wrong
  // count also keeps GetChild(0) from being called on an empty list.
  ASSERT_EQ(pole->transform().childCount(), 1);
  EXPECT_EQ(pole->transform().GetChild(0)->gameObject().name(), "Pennant");
}

TEST_F(DescriptionTest, SoundSceneBuildsEveryFieldReferenceIncludeAndCall) {
  Write("templates/token.json", R"({"template": "Test.Token", "object": {"name": "Token"}})");
  // The scene pulls this in below Root, so the caption's full path becomes Root/Panel/Caption, and
  // the scene's own components can refer to it by that path.
  Write("scenes/screens/panel.json", R"({"objects": [{"name": "Panel", "children": [
      {"name": "Caption", "rect": {"size": [300, 40], "position": [0, -20]},
       "components": [{"type": "Text", "fields": {"text": "hello", "fontSize": 30}}]}]}]})");
  // Covers each described field of Gauge once, with edge cases among the values: 255 is the top of
  // small, tint has three numbers instead of four, rotation is given as angles, and items holds a
  // null. "@Later" points forward to an object at the end of the file.
  Write("scenes/Good.json", R"({"scene": "Test.Good", "objects": [
    {"name": "Root", "tag": "Player", "layer": 5, "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
     "components": [{"type": "Gauge", "fields": {
       "flag": true, "count": -7, "small": 255, "ratio": 0.5, "precise": 0.25, "label": "gauge",
       "mode": 2, "v2": [1, 2], "v3": [1, 2, 3], "rotation": [0, 90, 0], "tint": [1, 0.5, 0],
       "other": "@Later", "caption": "@Root/Panel/Caption", "spawn": "template:Test.Token",
       "numbers": [3, 1, 2], "items": ["@Later", "@Root/Panel", null]}}],
     "children": [{"include": "screens/panel.json"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Btn", "rect": {"size": [200, 80]}, "components": [{"type": "Image"}, {"type": "Button",
       "fields": {"onClick": [{"target": "@Root", "call": "Gauge.Press"},
                              {"target": "@Root", "call": "Gauge.PressBy", "argument": 10}]}}]}]},
    {"name": "Later", "active": false}]})");
  ASSERT_EQ(RegisterAll(), std::vector<std::string>{});
  Load("Test.Good");

  eng::GameObject* root = world.Find("Root");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->tag(), "Player");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_FLOAT_EQ(root->transform().localPosition().y, 2);
  auto* g = root->GetComponent<Gauge>();
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->flag);
  EXPECT_EQ(g->count, -7);
  EXPECT_EQ(g->small, 255);
  EXPECT_FLOAT_EQ(g->ratio, 0.5f);
  EXPECT_DOUBLE_EQ(g->precise, 0.25);
  EXPECT_EQ(g->label, "gauge");
  EXPECT_EQ(g->mode, Mode::Fast);
  EXPECT_FLOAT_EQ(g->v2.y, 2);
  EXPECT_FLOAT_EQ(g->v3.z, 3);
  // The angles are turned into a quaternion and back, which rounds, so this check needs a
  // tolerance.
  EXPECT_NEAR(g->rotation.eulerAngles().y, 90, 1e-3);
  EXPECT_FLOAT_EQ(g->tint.g, 0.5f);
  // The JSON gives three numbers for the tint, and the missing alpha must come out as opaque.
  EXPECT_FLOAT_EQ(g->tint.a, 1);
  EXPECT_EQ(g->numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(g->spawn.name, "Test.Token");
  EXPECT_TRUE(g->spawn.valid());

  // Forward references, a reference into the included piece, a component reference.
  ASSERT_TRUE(g->other);
  EXPECT_EQ(g->other->name(), "Later");
  EXPECT_FALSE(g->other->activeSelf());
  ASSERT_EQ(g->items.size(), 3u);
  // Two references to the same path must lead to the same object, compared by address and not by
  // name.
  EXPECT_EQ(g->items[0].get(), g->other.get());
  ASSERT_TRUE(g->items[1]);
  EXPECT_EQ(g->items[1]->name(), "Panel");
  // The null item: the list still has its three entries, and this one is empty.
  EXPECT_FALSE(g->items[2]);
  ASSERT_TRUE(g->caption);
  EXPECT_EQ(g->caption->text(), "hello");
  EXPECT_EQ(g->caption->fontSize(), 30);
  // Caption's parent is the same Panel that the list refers to, so both paths lead into one copy
  // of the included piece.
  EXPECT_EQ(&g->caption->gameObject().transform().parent()->gameObject(), g->items[1].get());
  // Lifecycle waited until the whole tree and its values existed.
  EXPECT_EQ(g->captionAtAwake, "hello");

  // The button's calls reach the component, the second with its argument.
  EXPECT_TRUE(world.service<eng::ui::EventSystem>().PressByPath("Canvas/Btn"));
  // Press adds 1 and PressBy adds its argument of 10. The sum tells the cases apart: 1 or 10 would
  // mean that one of the two calls was lost.
  EXPECT_EQ(g->presses, 11);
}

TEST_F(DescriptionTest, TemplateBuildsAFreshTreeEachTime) {
  // Here the path starts with the root's own name, "@Chest/Lid", and is accepted just like the
  // form that leaves it out.
  Write("templates/group.json", R"({"templates": [
    {"template": "Test.Chest", "object": {"name": "Chest", "children": [{"name": "Lid"}],
      "components": [{"type": "Gauge", "fields": {"other": "@Chest/Lid", "count": 4}}]}},
    {"template": "Test.Empty", "object": {"name": "Empty"}}]})");
  ASSERT_EQ(RegisterAll(), std::vector<std::string>{});

  eng::GameObject* first = world.Instantiate(eng::Template{"Test.Chest"});
  eng::GameObject* second = world.Instantiate(eng::Template{"Test.Chest"});
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Both chests are checked after the second was built, so a reference that moved to the newer
  // tree, or stayed with the older one, would be caught.
  for (eng::GameObject* chest : {first, second}) {
    auto* g = chest->GetComponent<Gauge>();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->count, 4);
    ASSERT_TRUE(g->other);
    EXPECT_EQ(&g->other->transform().parent()->gameObject(), chest);  // its own lid
  }
  // A template with nothing but a name is sound, and the second entry of a group registers as well
  // as the first.
  EXPECT_TRUE(world.Instantiate(eng::Template{"Test.Empty"}));
}

TEST_F(DescriptionTest, EngineWidgetsTakeTheirFieldsAndRequiredRectangles) {
  // Each widget gets at least one value whose effect has to be worked out by the widget, such as a
  // slider's rounding or a dropdown's label, so the checks go beyond fields being copied.
  Write("scenes/Widgets.json", R"({"scene": "Test.Widgets", "objects": [
    {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}}], "children": [
      {"name": "Group", "components": [{"type": "ToggleGroup"}]},
      {"name": "Sound", "components": [{"type": "Image"}, {"type": "Toggle",
        "fields": {"group": "@Canvas/Group", "isOn": true, "interactable": false}}]},
      {"name": "Volume", "components": [{"type": "Image", "fields": {"color": [1, 0, 0, 0.5]}}, {"type": "Slider",
        "fields": {"fillRect": "@Canvas/Volume/Fill", "maxValue": 10, "wholeNumbers": true, "value": 3.6}}],
       "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}]},
      {"name": "List", "components": [{"type": "ScrollRect", "fields": {"content": "@Canvas/List/Content",
        "horizontal": false, "movementType": 2}}],
       "children": [{"name": "Content", "components": [{"type": "VerticalLayoutGroup",
        "fields": {"spacing": 8, "padding": [1, 2, 3, 4], "childAlignment": 4}}]}]},
      {"name": "Language", "components": [{"type": "Image"}, {"type": "Dropdown",
        "fields": {"captionText": "@Canvas/Language/Label", "options": ["English", "Deutsch"], "value": 1}}],
       "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
      {"name": "Name", "components": [{"type": "InputField", "fields": {"characterLimit": 12, "text": "Ann"}}]},
      {"name": "Box", "rect": {"size": [50, 50]}, "components": [{"type": "Image"},
        {"type": "RectTransform", "fields": {"size": [10, 20]}}]}]},
    {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fields": {"fieldOfView": 45}},
      {"type": "BoxCollider", "fields": {"size": [2, 3, 4], "isTrigger": true}},
      {"type": "Rigidbody", "fields": {"mass": 5, "isKinematic": true}},
      {"type": "AudioSource", "fields": {"loop": true, "volume": 0.5}}]}]})");
  ASSERT_EQ(RegisterAll(), std::vector<std::string>{});
  Load("Test.Widgets");

  using namespace eng::ui;
  EXPECT_EQ(world.Find("Canvas")->GetComponent<Canvas>()->sortingOrder, 3);
  auto* toggle = world.Find("Canvas/Sound")->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(toggle->IsInteractable());
  // The JSON names no target graphic; the toggle is expected to have found the Image on its own
  // object.
  EXPECT_EQ(toggle->targetGraphic.get(), world.Find("Canvas/Sound")->GetComponent<Image>());
  // The group is set by reference and the toggle is on, so the group must already count it as a
  // member.
  EXPECT_EQ(world.Find("Canvas/Group")->GetComponent<ToggleGroup>()->ActiveToggles().size(), 1u);
  auto* slider = world.Find("Canvas/Volume")->GetComponent<Slider>();
  // The 3.6 in the file becomes 4, because wholeNumbers rounds it. The value has to be judged
  // together with the slider's other fields, not stored as read.
  EXPECT_FLOAT_EQ(slider->value(), 4);
  // Fill has no component in its entry. Its "rect" alone must give it the RectTransform that this
  // reference needs.
  EXPECT_EQ(slider->fillRect.get(), world.Find("Canvas/Volume/Fill")->GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(world.Find("Canvas/Volume")->GetComponent<Image>()->color.a, 0.5f);
  auto* scroll = world.Find("Canvas/List")->GetComponent<ScrollRect>();
  // The number 2 in the file, counted as with Mode.
  EXPECT_EQ(scroll->movementType, MovementType::Clamped);
  ASSERT_TRUE(scroll->content);  // a layout group brings its rectangle
  auto* column = world.Find("Canvas/List/Content")->GetComponent<VerticalLayoutGroup>();
  EXPECT_FLOAT_EQ(column->spacing, 8);
  // Padding is [1, 2, 3, 4] and its third number is the top. Four different values make a mixed-up
  // order visible.
  EXPECT_EQ(column->padding.top, 3);
  EXPECT_EQ(column->childAlignment, TextAnchor::MiddleCenter);
  // The label's entry has no text. The dropdown writes it through captionText, and value 1 counts
  // from 0, so it picks the second option.
  EXPECT_EQ(world.Find("Canvas/Language/Label")->GetComponent<Text>()->text(), "Deutsch");
  EXPECT_EQ(world.Find("Canvas/Name")->GetComponent<InputField>()->text(), "Ann");
  eng::GameObject* box = world.Find("Canvas/Box");
  // Box gives its rectangle twice, as "rect" and as a RectTransform component. Both must end up in
  // one component, where the component's size of [10, 20] wins over the [50, 50] of "rect".
  ASSERT_EQ(box->GetComponents<RectTransform>().size(), 1u);
  EXPECT_FLOAT_EQ(box->GetComponent<RectTransform>()->sizeDelta().y, 20);
  // Components from outside the ui namespace, here from rendering, physics and audio, take their
  // fields from JSON in the same way.
  eng::GameObject* camera = world.Find("Camera");
  EXPECT_FLOAT_EQ(camera->GetComponent<eng::Camera>()->fieldOfView, 45);
  EXPECT_FLOAT_EQ(camera->GetComponent<eng::BoxCollider>()->size().z, 4);
  EXPECT_TRUE(camera->GetComponent<eng::BoxCollider>()->isTrigger());
  EXPECT_FLOAT_EQ(camera->GetComponent<eng::Rigidbody>()->mass(), 5);
  EXPECT_FLOAT_EQ(camera->GetComponent<eng::AudioSource>()->volume(), 0.5f);
}

}  // namespace

}  // namespace description_test
