/*
 * Checks the paged carousel and the list that switches off rows outside its view. The page tests
 * share a fixture that builds a scroll rect, page dots and a next button, records page changes,
 * and runs one frame so that the view is ready. They then act through buttons or drags, let the
 * movement finish, and check that the chosen page is centred at x = 960. The list test builds its
 * own scroll view and compares row states as a string of ones and zeros.
 */
#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace scroll_widgets_test {

using namespace eng;
using namespace eng::ui;

namespace {
struct PagedFixture : UiTest {
  PageView* view = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Toggle*> dots;
  Button* next = nullptr;
  std::vector<int> changes;

  // Four 600-wide pages in a 600 x 300 view at the screen centre.
  void SetUp() override {
    Image* frame = CreateImage(world, "Carousel", root(), {600, 300});
    scroll = frame->gameObject().AddComponent<ScrollRect>();
    scroll->vertical = false;
    GameObject* content = CreateRect(world, "Content", &frame->transform());
    scroll->content = &RT(content);
    for (int i = 0; i < 4; ++i) CreateRect(world, "Page" + std::to_string(i), &content->transform());
    GameObject* dotRow = CreateRect(world, "Dots", root(), {200, 20}, {0, -200});
    for (int i = 0; i < 4; ++i)
      dots.push_back(CreateImage(world, "Dot", &dotRow->transform(), {10, 10})->gameObject().AddComponent<Toggle>());
    next = CreateButton(world, "Next", root(), {60, 60}, {400, 0});
    view = frame->gameObject().AddComponent<PageView>();
    view->pagination = dotRow;
    view->nextButton = next;
    // The starting page and the listener are set before the first frame, so the move to page 1 is
    // recorded in changes too.
    view->startingPage = 1;
    view->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
    Frames(1);
  }
  // Takes the child index as the page number, so content must hold nothing but pages, in order.
  float PageCentreX(int page) {
    return RT(&scroll->content->transform().GetChild(page)->gameObject()).worldRect().center().x;
  }
  // Runs enough frames for a page move to finish; the centre checks would otherwise read a
  // position still in motion.
  void Settle() { Frames(90); }
};
}  // namespace

TEST_F(PagedFixture, StartsOnItsPageAndMovesByButtons) {
  EXPECT_EQ(view->currentPage(), 1);
  EXPECT_NEAR(PageCentreX(1), 960, 1e-3f);
  EXPECT_TRUE(dots[1]->isOn());
  EXPECT_TRUE(events.PressByPath("Canvas/Next"));
  // The second press comes without a frame in between. The page number advances at once, to 3,
  // while the content only arrives after Settle.
  EXPECT_TRUE(events.PressByPath("Canvas/Next"));
  EXPECT_EQ(view->currentPage(), 3);
  EXPECT_FALSE(next->gameObject().activeSelf());  // no page after the last
  Settle();
  EXPECT_NEAR(PageCentreX(3), 960, 1e-3f);
  EXPECT_FALSE(view->isMoving());
  EXPECT_TRUE(dots[3]->isOn() && !dots[1]->isOn());
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
}

TEST_F(PagedFixture, DragEndSnapsToAPage) {
  struct Row {
    const char* name;
    float dragX;
    int page;
  };
  // The rows build on each other, each starting on the page the last one reached, so their order
  // matters. A drag of -60 is a tenth of a page and -150 a quarter; both are nearer to the old
  // page, yet the second turns it as a swipe. From page 2, 700 to the right is 700 / 600 = 1.17
  // pages back, at about 0.83, which is closest to page 1.
  const Row rows[] = {
      {"short drag snaps back", -60, 1},
      {"fast swipe turns one page", -150, 2},
      {"long drag back lands on the closest page", 700, 1},
      {"past the first page stops at it", 2000, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    events.Drag({960, 540}, {960 + r.dragX, 540}, 5);
    Settle();
    EXPECT_EQ(view->currentPage(), r.page);
    EXPECT_NEAR(PageCentreX(r.page), 960, 1e-3f);
  }
}

TEST_F(UiTest, OcclusionListSwitchesOffRowsOutsideTheView) {
  Image* frame = CreateImage(world, "Tasks", root(), {400, 300});
  auto* scroll = frame->gameObject().AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = MovementType::Clamped;
  GameObject* content = CreateRect(world, "Content", &frame->transform());
  RectTransform& c = RT(content);
  // Content is stretched across the view and hangs from its top edge, so the fitter makes it grow
  // downwards from row 0.
  c.SetAnchors({0, 1}, {1, 1});
  c.SetPivot({0.5f, 1});
  c.SetSizeDelta({0, 0});
  c.SetAnchoredPosition({0, 0});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->childControlWidth = column->childForceExpandWidth = true;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = &c;
  std::vector<GameObject*> rows;
  for (int i = 0; i < 10; ++i)
    rows.push_back(CreateRect(world, "Row" + std::to_string(i), &content->transform(), {0, 100}));
  auto* occlusion = frame->gameObject().AddComponent<OcclusionList>();
  // This frame lays out the rows and sizes the content before Init is called.
  Frames(1);
  occlusion->Init();
  // Gives one digit per row, first row first, with 1 for active.
  auto active = [&] {
    std::string s;
    for (auto* r : rows) s += r->activeSelf() ? '1' : '0';
    return s;
  };
  // Rows are 100 high and the view is 300, so three fit. The content must stay 10 * 100 = 1000
  // high; if the switched-off rows left the layout, it would shrink to 300.
  EXPECT_EQ(active(), "1110000000");
  EXPECT_NEAR(c.rect().height, 1000, 1e-3f);
  // Position 0 is the bottom end, which brings rows 7 to 9 into view.
  scroll->SetVerticalNormalizedPosition(0);
  Frames(1);
  EXPECT_EQ(active(), "0000000111");
  EXPECT_NEAR(c.rect().height, 1000, 1e-3f);  // the layout held while rows were off
  // Resetting makes the rows active again, wherever the view is scrolled to, and leaves the layout
  // group enabled.
  occlusion->ResetObjects();
  EXPECT_EQ(active(), "1111111111");
  EXPECT_TRUE(column->enabled());
}

}  // namespace scroll_widgets_test
