// The frame's layout pass lays out only the trees that changed: each kind of
// change is laid out in the frame it happens in, with the result a full pass
// gives, and a screen where nothing changes lays out nothing.
#include <functional>
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace layout_marks_test {

using namespace eng;
using namespace eng::ui;

namespace {
// Runs a change from its Update, before the frame's UI step.
struct ChangeInUpdate : Component {
  std::function<void()> change;
  void Update() override {
    if (change) std::exchange(change, nullptr)();
  }
};

// A row of three labels sized by their text, and a second, idle canvas.
struct LayoutMarksTest : UiTest {
  GameObject* row = CreateRect(world, "Row", root(), {800, 40});
  HorizontalLayoutGroup* group = row->AddComponent<HorizontalLayoutGroup>();
  std::vector<Text*> labels;
  GameObject* other = CreateCanvas(world, "Other");
  ChangeInUpdate* updater = world.CreateObject("updater")->AddComponent<ChangeInUpdate>();
  UiSystem& ui = world.service<UiSystem>();

  LayoutMarksTest() {
    group->childControlWidth = true;
    group->spacing = 10;
    for (const char* text : {"ab", "cdef", "g"}) labels.push_back(CreateText(world, text, &row->transform(), text));
    CreateText(world, "idle", &other->transform(), "idle");
    Frames(3);
  }
  // Each label's left edge and width in the row.
  std::vector<float> Placement() {
    std::vector<float> out;
    for (Text* t : labels) {
      RectTransform& rt = RT(&t->gameObject());
      out.push_back(rt.anchoredPosition().x - rt.sizeDelta().x * rt.pivot().x);
      out.push_back(rt.rect().width);
    }
    return out;
  }
};
}  // namespace

TEST_F(LayoutMarksTest, AnIdleScreenLaysOutNothing) {
  Frames(1);
  EXPECT_EQ(ui.treesLaidOut(), 0);
  ui.RebuildLayout();
  EXPECT_GE(ui.treesLaidOut(), 2);  // a full pass: both canvases
  Frames(2);
  EXPECT_EQ(ui.treesLaidOut(), 0);
}

TEST_F(LayoutMarksTest, EachChangeIsLaidOutInItsFrameAsAFullPassWould) {
  struct Case {
    const char* name;
    std::function<void(LayoutMarksTest&)> change;
  };
  const Case cases[] = {
      {"text", [](LayoutMarksTest& t) { t.labels[0]->SetText("a longer text"); }},
      {"font size", [](LayoutMarksTest& t) { t.labels[1]->SetFontSize(30); }},
      {"object switched off", [](LayoutMarksTest& t) { t.labels[1]->gameObject().SetActive(false); }},
      {"text switched off", [](LayoutMarksTest& t) { t.labels[0]->SetEnabled(false); }},
      {"group setting", [](LayoutMarksTest& t) { t.group->spacing = 40; }},
      {"layout element added",
       [](LayoutMarksTest& t) { t.labels[2]->gameObject().AddComponent<LayoutElement>()->preferredW = 300; }},
      {"size",
       [](LayoutMarksTest& t) {
         t.RT(t.row).SetSizeDelta({200, 40});
       }},
      {"moved in", [](LayoutMarksTest& t) {
         Text* extra = CreateText(t.world, "extra", &t.other->transform(), "extra");
         t.Frames(1);
         extra->transform().SetParent(&t.row->transform(), false);
         extra->transform().SetAsFirstSibling();
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> before = Placement();
    c.change(*this);
    Frames(1);
    EXPECT_GE(ui.treesLaidOut(), 1);
    const std::vector<float> marked = Placement();
    EXPECT_NE(marked, before);
    ui.RebuildLayout();
    EXPECT_EQ(Placement(), marked);
    Frames(3);
    EXPECT_EQ(ui.treesLaidOut(), 0);
  }
}

TEST_F(LayoutMarksTest, ATextChangedInUpdateIsLaidOutInTheSameFrame) {
  const float width = RT(&labels[2]->gameObject()).rect().width;
  updater->change = [&] { labels[2]->SetText("ggggg"); };
  Frames(1);
  EXPECT_EQ(ui.treesLaidOut(), 1);
  EXPECT_NEAR(RT(&labels[2]->gameObject()).rect().width, width * 5, 1e-3f);
}

}  // namespace layout_marks_test
