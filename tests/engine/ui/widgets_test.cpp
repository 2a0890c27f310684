/*
 * Drives UI widgets through their own calls and through simulated presses, taps and drags, then
 * checks their state, their layout and what their listeners heard. The UiTest cases build objects
 * under the fixture's canvas and record notifications in local vectors, so the order and number of
 * events count as well as the final value. Frames are stepped where a result waits for the UI
 * step; the text test needs only a bare world.
 */
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace widgets_test {

using namespace eng;
using namespace eng::ui;

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
  GameObject* row = CreateRect(world, "Row", root(), {600, 100});
  auto* group = row->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    // x comes out as -200, 0 and 200, so the three 100-wide toggles sit apart inside the 600-wide
    // row.
    Image* img = CreateImage(world, "T" + std::to_string(i), &row->transform(), {100, 100}, {-200.0f + 200.0f * i, 0});
    auto* t = img->gameObject().AddComponent<Toggle>();
    t->SetGroup(group);
    t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Frames(1);  // the group's start turns the first toggle on
  EXPECT_TRUE(toggles[0]->isOn());
  // Drops what the start-up frame logged, so the next comparison sees the press alone.
  log.clear();
  EXPECT_TRUE(events.PressByPath("Canvas/Row/T2"));
  // The order matters: the toggle that was on reports off before the pressed one reports on.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
  log.clear();
  events.PressByPath("Canvas/Row/T2");  // the last one on stays on
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[0]->isOn() || toggles[1]->isOn());

  // With this set, pressing the only toggle that is on turns it off and leaves the group empty.
  group->allowSwitchOff = true;
  events.PressByPath("Canvas/Row/T2");
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[1]->SetIsOn(true);
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, SliderClampsRoundsAndReportsChanges) {
  Image* bg = CreateImage(world, "Slider", root(), {400, 40});
  auto* slider = bg->gameObject().AddComponent<Slider>();
  GameObject* fillArea = CreateRect(world, "Fill Area", &bg->transform());
  Stretch(RT(fillArea));
  GameObject* fill = CreateRect(world, "Fill", &fillArea->transform());
  Stretch(RT(fill));
  slider->fillRect = &RT(fill);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

  // 12.7 is clamped to 10, 3.4 rounds to 3, the new maximum pulls 3 down to 2, and NaN becomes 0:
  // five calls, four events.
  slider->SetValue(12.7f);
  slider->SetValue(10);  // unchanged: no event
  slider->SetValue(3.4f);
  slider->SetMaxValue(2);  // the value follows the new range
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(seen, (std::vector<float>{10, 3, 2, 0}));
  // No event is sent, yet the fill still follows: 1 in a range of 0 to 2 puts its right anchor at
  // 0.5.
  slider->SetValueWithoutNotify(1);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_NEAR(RT(fill).anchorMax().x, 0.5f, 1e-6f);

  slider->SetMaxValue(10);
  slider->SetWholeNumbers(false);
  // The 400-wide slider is centred on x = 960, so its left edge is at 760. The tap at 1060 is 300
  // along: 300 / 400 = 0.75, which is 7.5 of 10. Whole numbers must be off for 7.5 to survive.
  events.Tap({960 + 100, 540});  // three quarters along
  EXPECT_NEAR(slider->value(), 7.5f, 1e-4f);
  EXPECT_NEAR(RT(fill).anchorMax().x, 0.75f, 1e-6f);
}

namespace {
struct ScrollFixture {
  ScrollRect* scroll;
  RectTransform* content;
};
// A 400 x 300 vertical view over a 1000-high content anchored at its top.
ScrollFixture MakeVerticalScroll(World& w, Transform* parent) {
  Image* view = CreateImage(w, "Scroll", parent, {400, 300});
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  GameObject* content = CreateRect(w, "Content", &view->transform());
  RectTransform& c = *RectTransform::Of(*content);
  // The anchors span the view's width, so a size delta of 0 in x keeps the content as wide as the
  // view. With anchors and pivot both at the top, a y of 0 shows the start of the content and a
  // larger y scrolls down.
  c.SetAnchors({0, 1}, {1, 1});
  c.SetPivot({0.5f, 1});
  c.SetSizeDelta({0, 1000});
  c.SetAnchoredPosition({0, 0});
  scroll->content = &c;
  scroll->horizontal = false;
  // Clamping without inertia leaves the content exactly where a drag put it, so positions can be
  // checked at once.
  scroll->movementType = MovementType::Clamped;
  scroll->inertia = false;
  return {scroll, &c};
}
}  // namespace

TEST_F(UiTest, ScrollViewNormalizedPosition) {
  auto [scroll, content] = MakeVerticalScroll(world, root());
  std::vector<Vector2> changes;
  scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
  Frames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-5f);
  scroll->SetVerticalNormalizedPosition(0);
  // The content can travel 1000 - 300 = 700. Normalized 1 is the top (y = 0), 0 is the bottom (y =
  // 700), and 0.5 gives 350.
  EXPECT_VEC2(content->anchoredPosition(), 0, 700);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_VEC2(content->anchoredPosition(), 0, 350);
  EXPECT_TRUE(changes.empty());  // reported once, in the frame's UI step
  Frames(1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_VEC2(changes[0], 0, 0.5f);

  // A drag moves the content from where the drag began (past the 10 px threshold).
  events.Drag({960, 500}, {960, 600}, 4);
  // The pointer moves in four steps of 25 px. The first passes the threshold and becomes the
  // drag's start, so 75 px count: 350 + 75 = 425.
  EXPECT_VEC2(content->anchoredPosition(), 0, 425);
  // Clamped at the end of the content.
  events.Drag({960, 500}, {960, 900}, 4);
  EXPECT_VEC2(content->anchoredPosition(), 0, 700);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
}

TEST_F(UiTest, DropdownClampsItsValue) {
  auto* dd = CreateImage(world, "Dd", root())->gameObject().AddComponent<Dropdown>();
  Text* caption = CreateRect(world, "Label", &dd->transform())->AddComponent<Text>();
  dd->captionText = caption;
  std::vector<int> seen;
  dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  // Adding options shows the first one in the caption but sends no event, since seen later holds
  // just the two clamped values.
  dd->AddOptions(std::vector<std::string>{"English", "Tiếng Việt"});
  EXPECT_EQ(caption->text(), "English");
  dd->SetValue(5);
  dd->SetValue(-3);
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
  events.PressByPath("Canvas/Dd");
  EXPECT_TRUE(dd->isExpanded());
  dd->ChooseOption(1);
  EXPECT_FALSE(dd->isExpanded());
  EXPECT_EQ(caption->text(), "Tiếng Việt");
  // Unlike SetValue, which clamps, ChooseOption ignores an index out of range and keeps the
  // current value.
  dd->ChooseOption(9);  // refused, logged
  EXPECT_EQ(dd->value(), 1);
}

TEST(TextTest, RichTextTagsAreKeptAndFontSizeNeverNegative) {
  World w;
  Text* t = CreateRect(w, "T", nullptr)->AddComponent<Text>();
  t->SetText("<color=#FBE58D>35</color>/50");
  EXPECT_EQ(t->text(), "<color=#FBE58D>35</color>/50");
  EXPECT_EQ(t->visibleText(), "35/50");
  t->SetFontSize(-4);
  EXPECT_EQ(t->fontSize(), 0);
}

}  // namespace widgets_test
