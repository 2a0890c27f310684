/*
 * Checks where layout groups place their children and how large a fitter makes the group. Each
 * test builds a group under the fixture's canvas, runs the layout, and compares the result with
 * numbers worked out by hand. The layout runs either through a forced rebuild of one rectangle or
 * through a normal frame. Positions are compared as upper-left corners with y downwards, which a
 * helper derives from the anchored position, size and pivot.
 */
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace layout_test {

using namespace eng;
using namespace eng::ui;

namespace {
using Grid = GridLayoutGroup;
struct GridCase {
  const char* name;
  Vector2 cell, spacing;
  RectOffset padding;
  TextAnchor alignment;
  Grid::Constraint constraint;
  int count;
  Grid::Corner corner;
  std::vector<Vector2> topLeft;  // each child's upper-left corner from the grid's upper-left, y downwards
};

// Assumes the child is anchored to the parent's upper-left corner, where y grows upwards. A 100 x
// 80 cell with a centre pivot at (55, -55) gives 55 - 50 = 5 and -(-55 + 40) = 15.
Vector2 TopLeftOffset(RectTransform& child) {
  Vector2 a = child.anchoredPosition(), s = child.sizeDelta(), p = child.pivot();
  return {a.x - s.x * p.x, -(a.y + s.y * (1 - p.y))};
}
}  // namespace

// A 500 x 400 grid with five children.
TEST_F(UiTest, GridLayoutPlacesCells) {
  // Padding reads left, right, top, bottom. In the first row four cells need 4 * 100 + 3 * 10 =
  // 430 of the 495 left, a fifth would need 540, so it wraps to y = 15 + 80 + 20 = 115. In the
  // second the block is 210 x 280, so it starts at (500 - 210) / 2 = 145 and (400 - 280) / 2 = 60.
  // In the third, two rows need three columns; the 320 x 180 block ends at 490 and 395, and
  // filling starts at its right column.
  const GridCase cases[] = {
      {"flexible, upper left",
       {100, 80},
       {10, 20},
       {5, 0, 15, 0},
       TextAnchor::UpperLeft,
       Grid::Constraint::Flexible,
       0,
       Grid::Corner::UpperLeft,
       {{5, 15}, {115, 15}, {225, 15}, {335, 15}, {5, 115}}},
      {"two columns, centred",
       {100, 80},
       {10, 20},
       {},
       TextAnchor::MiddleCenter,
       Grid::Constraint::FixedColumnCount,
       2,
       Grid::Corner::UpperLeft,
       {{145, 60}, {255, 60}, {145, 160}, {255, 160}, {145, 260}}},
      {"two rows from the right, lower right",
       {100, 80},
       {10, 20},
       {0, 10, 0, 5},
       TextAnchor::LowerRight,
       Grid::Constraint::FixedRowCount,
       2,
       Grid::Corner::UpperRight,
       {{390, 215}, {280, 215}, {170, 215}, {390, 315}, {280, 315}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = CreateRect(world, c.name, root(), {500, 400});
    auto* grid = g->AddComponent<Grid>();
    grid->cellSize = c.cell;
    grid->spacing = c.spacing;
    grid->padding = c.padding;
    grid->childAlignment = c.alignment;
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->startCorner = c.corner;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(&RT(CreateRect(world, "cell", &g->transform())));
    // Lays out this grid at once, so the checks below need no frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(g));
    for (std::size_t i = 0; i < kids.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_VEC2(TopLeftOffset(*kids[i]), c.topLeft[i].x, c.topLeft[i].y);
      EXPECT_VEC2(kids[i]->sizeDelta(), c.cell.x, c.cell.y);
    }
  }
}

// The fitter replaces the starting 10 x 10 with the grid's preferred size: 3 * 100 + 2 * 10 = 320
// wide and 3 * 50 + 2 * 10 + 10 = 180 high.
TEST_F(UiTest, FitterSizesAGridAndTheFramePassRunsIt) {
  GameObject* g = CreateRect(world, "G", root(), {10, 10});
  auto* grid = g->AddComponent<Grid>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 10};
  grid->padding = {0, 0, 5, 5};
  grid->constraint = Grid::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  auto* fit = g->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<GameObject*> kids;
  for (int i = 0; i < 7; ++i) kids.push_back(CreateRect(world, "cell", &g->transform()));
  Frames(1);
  EXPECT_VEC2(RT(g).rect().size(), 320, 180);  // 3 columns; 3 rows with padding 5 + 5
  kids[6]->SetActive(false);                   // inactive children leave the layout
  // Two cells must go to lose a row: seven or more cells need three rows, while five fit in two,
  // giving 2 * 50 + 10 + 10 = 120. The fixed column count keeps the width.
  kids[5]->SetActive(false);
  Frames(1);
  EXPECT_VEC2(RT(g).rect().size(), 320, 120);
}

TEST_F(UiTest, HorizontalGroupSharesSurplusAndSkipsIgnored) {
  GameObject* h = CreateRect(world, "H", root(), {400, 100});
  auto* group = h->AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 10, 0, 0};
  group->spacing = 10;
  group->childControlWidth = group->childForceExpandWidth = true;
  const float preferred[] = {50, 100, 50};
  std::vector<RectTransform*> kids;
  for (float w : preferred) {
    GameObject* k = CreateRect(world, "k", &h->transform(), {1, 100});
    k->AddComponent<LayoutElement>()->preferredW = w;
    kids.push_back(&RT(k));
  }
  GameObject* ignored = CreateRect(world, "ignored", &h->transform(), {7, 7}, {3, 3});
  ignored->AddComponent<LayoutElement>()->ignore = true;
  Frames(1);
  // Padding and two gaps leave 400 - 20 - 20 = 360. The preferred widths take 200, and the surplus
  // of 160 is split evenly, 53.333 each. The second child then starts at 10 + 103.333 + 10 =
  // 123.333.
  const float size[] = {103.333f, 153.333f, 103.333f}, left[] = {10, 123.333f, 286.667f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(kids[i]->rect().width, size[i], 1e-3f);
    EXPECT_NEAR(TopLeftOffset(*kids[i]).x, left[i], 1e-3f);
  }
  EXPECT_VEC2(RT(ignored).anchoredPosition(), 3, 3);
  // The preferred width is 200 + 20 + 20 = 240; the ignored child adds neither its width nor a
  // gap.
  EXPECT_NEAR(group->preferredWidth(), 240, 1e-3f);
}

}  // namespace layout_test
