/*
 * Checks how simulated input reaches UI objects, from single presses by path to raycasts, drags,
 * taps and typed text. Input goes in through the event system's calls, and the outcome is read
 * from return values, listener counters or a recorded list of callbacks. Objects in the fixture's
 * canvas are addressed by paths such as "Canvas/Menu/Btn", so object names and parents are part of
 * what a test relies on. Creation order matters too, because a later sibling is drawn above an
 * earlier one and is hit first.
 */
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace event_system_test {

using namespace eng;
using namespace eng::ui;

namespace {
// One row of the press test: the settings of the covering group, then the press result and click
// count they must lead to.
struct Overlay {
  const char* name;
  float alpha;
  bool blocksRaycasts;
  PressResult result;
  int clicks;
};
}  // namespace

// A full-screen panel drawn over the button, with a canvas group.
TEST_F(UiTest, ButtonPressThroughCanvasGroups) {
  // Only blocksRaycasts changes the outcome. The second row sets alpha to 0 and still expects
  // Blocked, so transparency alone does not let a press through.
  const Overlay cases[] = {
      {"group blocks", 1, true, PressResult::Blocked, 0},
      {"invisible group still blocks", 0, true, PressResult::Blocked, 0},
      {"group lets rays through", 1, false, PressResult::Pressed, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per row keeps one button and one panel under the canvas, so the paths below
    // cannot match leftovers from an earlier row.
    World w;
    GameObject* cv = CreateCanvas(w);
    Button* button = CreateButton(w, "BtnPlay", &cv->transform());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The panel must be created after the button: as the later sibling it lies on top. In the
    // other order the button would be hit first and no row would be blocked.
    Image* panel = CreateImage(w, "Panel", &cv->transform());
    Stretch(panel->rectTransform());
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->alpha = c.alpha;
    group->blocksRaycasts = c.blocksRaycasts;
    // TapReaches only answers whether a tap would arrive. The click counter must still be 0
    // afterwards, which separates this query from the real press below.
    EXPECT_EQ(w.service<EventSystem>().TapReaches("Canvas/BtnPlay"), c.result == PressResult::Pressed);
    EXPECT_EQ(clicks, 0) << "the test taps nothing";
    PressOutcome out = w.service<EventSystem>().PressByPath("Canvas/BtnPlay");
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(clicks, c.clicks);
    if (c.result == PressResult::Blocked) {
      // A blocked press also reports what was hit instead, here the panel and not the button that
      // was asked for.
      EXPECT_EQ(out.hitPath, "Canvas/Panel");
    }
  }
}

// The group sits on the parent, so this also covers a button made non-interactable by an ancestor.
// The refused presses must not run a listener: the final persistent count of 1 comes from the
// single press made after interactable is restored.
TEST_F(UiTest, NonInteractableGroupAndRemovedListeners) {
  GameObject* menu = CreateRect(world, "Menu", root(), {800, 600});
  Button* button = CreateButton(world, "Btn", &menu->transform());
  int persistent = 0, runtime = 0;
  button->onClick.AddPersistentListener([&] { ++persistent; });
  button->onClick.AddListener([&] { ++runtime; });
  auto* group = menu->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_EQ(events.PressByPath("Canvas/Menu/Btn").result, PressResult::NotInteractable);
  // Calling Press directly is refused as well, so the group's setting holds even without going
  // through the event system.
  EXPECT_FALSE(button->Press());
  group->interactable = true;
  button->onClick.RemoveAllListeners();  // drops code listeners, keeps the scene's
  EXPECT_TRUE(events.PressByPath("Canvas/Menu/Btn"));
  EXPECT_EQ(persistent, 1);
  EXPECT_EQ(runtime, 0);
  EXPECT_EQ(events.PressByPath("Canvas/Nope").result, PressResult::NotFound);
}

// The three images share one centre, so a ray there could hit each of them. The test takes away
// the front candidate step by step and checks which one is next.
TEST_F(UiTest, RaycastOrderFollowsSortingAndFilters) {
  Image* low = CreateImage(world, "Low", root(), {200, 200});
  GameObject* top = CreateCanvas(world, "Top", 5);  // a later root with a higher order
  Image* high = CreateImage(world, "High", &top->transform(), {50, 50});
  Image* later = CreateImage(world, "Later", root(), {100, 100});  // drawn after Low on the same canvas
  const Vector2 centre{960, 540};
  EXPECT_EQ(events.Raycast(centre).gameObject.get(), &high->gameObject());
  // With order -1 the Top canvas falls behind the fixture's canvas, so High loses to both Later
  // and Low.
  top->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(events.Raycast(centre).gameObject.get(), &later->gameObject());
  later->raycastTarget = false;
  EXPECT_EQ(events.Raycast(centre).gameObject.get(), &low->gameObject());
  // The filter turns down Low and the search goes on to the next candidate, so High on the rear
  // canvas is found. A rejected hit does not end the raycast.
  events.raycastFilter = [&](GameObject& go, Vector2) { return &go != &low->gameObject(); };
  EXPECT_EQ(events.Raycast(centre).gameObject.get(), &high->gameObject());
  events.raycastFilter = nullptr;
  // Each image is now out for a different reason: Later is no raycast target, Low's object is
  // inactive and High's component is disabled.
  low->gameObject().SetActive(false);
  high->SetEnabled(false);
  EXPECT_FALSE(events.Raycast(centre).isValid());
  // This point lies outside the images anyway; Low, the largest, spans 860 to 1060 across and 440
  // to 640 up.
  EXPECT_FALSE(events.Raycast({10, 10}).isValid());
}

namespace {
struct Journal {
  std::vector<std::string> lines;
};
// Records pointer callbacks as "object:event" in a journal shared by several probes, which gives
// one order across objects. The journal is not owned and must outlive the probes' callbacks.
struct Probe : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerEnterHandler,
               IPointerExitHandler,
               IPointerClickHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler,
               IDropHandler {
  Journal* j;
  explicit Probe(Journal* journal) : j(journal) {}
  void Note(const char* what) { j->lines.push_back(gameObject().name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
};
}  // namespace

// Src spans x 610 to 710 and Dst 1210 to 1310. Three even steps of 200 put the pointer at 860,
// 1060 and 1260, so the first step already leaves Src and the last one enters Dst.
TEST_F(UiTest, DragDeliversEnterExitDropInOrder) {
  Journal j;
  CreateImage(world, "Src", root(), {100, 100}, {-300, 0})->gameObject().AddComponent<Probe>(&j);
  CreateImage(world, "Dst", root(), {100, 100}, {300, 0})->gameObject().AddComponent<Probe>(&j);
  events.Drag({660, 540}, {1260, 540}, 3);
  // Src keeps getting drag events after the pointer has left it. On release the order is up, drop
  // on the target, then end, and no click follows a drag.
  const std::vector<std::string> expected = {"Src:enter", "Src:down", "Src:exit", "Src:begin", "Src:drag", "Src:drag",
                                             "Dst:enter", "Src:drag", "Src:up",   "Dst:drop",  "Src:end",  "Dst:exit"};
  EXPECT_EQ(j.lines, expected);

  j.lines.clear();
  events.Tap({1260, 540});  // a tap without movement is a click
  EXPECT_EQ(j.lines, (std::vector<std::string>{"Dst:enter", "Dst:down", "Dst:up", "Dst:click", "Dst:exit"}));
}

TEST_F(UiTest, TypingIntoAnInputField) {
  Image* image = CreateImage(world, "NameField", root(), {300, 50});
  auto* field = image->gameObject().AddComponent<InputField>();
  Text* label = CreateRect(world, "Text", &image->transform())->AddComponent<Text>();
  field->textComponent = label;
  field->characterLimit = 5;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
  field->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
  // Sets a starting text without an event, so "old" must not show up in the recorded changes.
  field->SetTextWithoutNotify("old");
  ASSERT_TRUE(events.TypeText("Canvas/NameField", "héllo!"));
  // Typing first clears the old text, hence the empty entry, then reports each accepted character.
  // The limit counts characters and not bytes: "héllo" is five characters but six bytes in UTF-8.
  // The "!" would be the sixth, so it is dropped without a change event.
  EXPECT_EQ(changes, (std::vector<std::string>{"", "h", "hé", "hél", "héll", "héllo"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"héllo"}));
  EXPECT_EQ(label->text(), "héllo");
  // Typing ends with the field deselected, matching the single end-edit event above.
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
  field->SetInteractable(false);
  EXPECT_FALSE(events.TypeText("Canvas/NameField", "x"));
}

}  // namespace event_system_test
