/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle, and how they
 * react when the parent or the transform changes. The fixture's canvas is 1920 x 1080 with its
 * centre at (960, 540), so the expected world values follow from that point. Local positions are
 * measured from the parent's centre to the child's pivot, with y upwards. The tests read results
 * straight after the setters, without running a frame.
 */
#include <vector>

#include "tests/engine/ui/ui_fixture.hpp"

namespace rect_transform_test {

using namespace eng;
using namespace eng::ui;

TEST_F(UiTest, RootCanvasIsTheReferenceScreen) {
  RectTransform& rt = RT(canvas);
  EXPECT_VEC2(rt.rect().size(), 1920, 1080);
  Vector3 p = canvas->transform().position();
  EXPECT_VEC2(Vector2(p.x, p.y), 960, 540);
  rt.SetSizeDelta({10, 10});  // the canvas owns its root rectangle
  EXPECT_VEC2(rt.rect().size(), 1920, 1080);
}

namespace {
// The first line of vectors holds the inputs; the second holds the expected size, the local
// position of the pivot and the world corners.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Vector2 size, local, worldMin, worldMax;
};
}  // namespace

// Child rectangles in a 400 x 200 parent at the screen centre.
TEST_F(UiTest, AnchorsPivotAndStretchGiveRectangles) {
  // The size is the anchor span of the parent plus sizeDelta, so "stretch" gives 400 - 20 = 380 by
  // 200 - 10 = 190. For "top-left" the anchor lies at (-200, 100) from the parent's centre, and
  // adding (5, -5) gives (-195, 95). In world space that is the corner (765, 635), and the height
  // of 30 puts the lower edge at 605.
  const AnchorCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {10, 20},
       {100, 50},
       {10, 20},
       {920, 535},
       {1020, 585}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {380, 190}, {0, 0}, {770, 445}, {1150, 635}},
      {"top-left", {0, 1}, {0, 1}, {0, 1}, {50, 30}, {5, -5}, {50, 30}, {-195, 95}, {765, 605}, {815, 635}},
      {"width stretch",
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0},
       {-40, 60},
       {0, 10},
       {360, 60},
       {0, 10},
       {780, 550},
       {1140, 610}},
      {"bottom-right", {1, 0}, {1, 0}, {1, 1}, {80, 40}, {-10, 10}, {80, 40}, {190, -90}, {1070, 410}, {1150, 450}},
  };
  GameObject* parent = CreateRect(world, "P", root(), {400, 200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = CreateRect(world, c.name, &parent->transform());
    RectTransform& rt = RT(go);
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchored);
    EXPECT_VEC2(rt.rect().size(), c.size.x, c.size.y);
    Vector3 lp = go->transform().localPosition();
    EXPECT_VEC2(Vector2(lp.x, lp.y), c.local.x, c.local.y);
    Rect w = rt.worldRect();
    EXPECT_VEC2(w.min(), c.worldMin.x, c.worldMin.y);
    EXPECT_VEC2(w.max(), c.worldMax.x, c.worldMax.y);
  }
}

TEST_F(UiTest, OffsetsAndParentResizeFollowTheAnchors) {
  GameObject* parent = CreateRect(world, "P", root(), {400, 200});
  RectTransform& stretched = RT(CreateRect(world, "S", &parent->transform()));
  // The offsets are distances of the lower-left and upper-right corners from their anchors. Their
  // difference is sizeDelta: -10 - 10 = -20 and -5 - 5 = -10.
  Stretch(stretched, {10, 5}, {-10, -5});
  EXPECT_VEC2(stretched.sizeDelta(), -20, -10);
  EXPECT_VEC2(stretched.offsetMin(), 10, 5);
  EXPECT_VEC2(stretched.offsetMax(), -10, -5);
  RectTransform& corner = RT(CreateRect(world, "C", &parent->transform(), {50, 30}));
  corner.SetAnchors({0, 1}, {0, 1});
  corner.SetPivot({0, 1});
  corner.SetAnchoredPosition({5, -5});

  // The children are not touched here; their rectangles must follow from the parent alone. Its
  // lower-left corner moves to (660, 390), so the stretched child starts at (670, 395), and its
  // size becomes 600 - 20 by 300 - 10.
  RT(parent).SetSizeDelta({600, 300});
  EXPECT_VEC2(stretched.rect().size(), 580, 290);
  EXPECT_VEC2(stretched.worldRect().min(), 670, 395);
  Vector3 lp = corner.transform().localPosition();
  EXPECT_VEC2(Vector2(lp.x, lp.y), -295, 145);  // stays 5 in from the moved corner
}

TEST_F(UiTest, LocalPositionAndAnchoredPositionStayOneValue) {
  GameObject* parent = CreateRect(world, "P", root(), {400, 200});
  RectTransform& rt = RT(CreateRect(world, "C", &parent->transform(), {50, 30}));
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetPivot({0, 1});
  rt.transform().SetLocalPosition({-100, 0, 0});  // code (or a tween) moves the transform
  // The anchored position is the local position minus the anchor point: (-100, 0) - (-200, 100) =
  // (100, -100).
  EXPECT_VEC2(rt.anchoredPosition(), 100, -100);

  // Re-parenting that keeps local values keeps the anchored position.
  GameObject* other = CreateRect(world, "Q", root(), {200, 100}, {300, 0});
  rt.SetAnchoredPosition({5, -5});
  // With false the anchored position is kept and the local one is worked out anew. The new
  // parent's upper-left corner is at (-100, 50) from its centre, so the result is (-95, 45).
  rt.transform().SetParent(&other->transform(), false);
  EXPECT_VEC2(rt.anchoredPosition(), 5, -5);
  Vector3 lp = rt.transform().localPosition();
  EXPECT_VEC2(Vector2(lp.x, lp.y), -95, 45);
}

TEST_F(UiTest, NonFiniteValuesAreRefused) {
  RectTransform& rt = RT(CreateRect(world, "C", root(), {50, 30}, {1, 2}));
  const int errors = Log::ErrorCount();
  // A vector is refused as a whole if one part is not finite: the height stays 30 although 1 was
  // valid. The same goes for the y of 0 below, and each refusal logs one error.
  rt.SetSizeDelta({std::nanf(""), 1});
  rt.SetAnchoredPosition({INFINITY, 0});
  EXPECT_EQ(Log::ErrorCount(), errors + 2);
  EXPECT_VEC2(rt.sizeDelta(), 50, 30);
  EXPECT_VEC2(rt.anchoredPosition(), 1, 2);
}

}  // namespace rect_transform_test
