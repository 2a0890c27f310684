/*
 * Works out which canvas and group settings govern an object by walking up its parents. A canvas
 * takes its root, sorting order and screen-space state from the chain above it, and only a root
 * canvas outside world space has its rect driven to the screen size. Answers are not cached, so
 * each query follows the current hierarchy.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::ui {

RectTransform& RequireRect(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

namespace {
Canvas* ParentCanvas(const Canvas& c) {
  // Starting at the parent keeps a canvas from finding itself.
  const Transform* p = c.transform().parent();
  return p ? p->gameObject().GetComponentInParent<Canvas>() : nullptr;
}
bool Live(const Component* c) { return c && c->enabled(); }
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(*c)) c = p;
  return c;
}

int Canvas::effectiveSortingOrder() const {
  const Canvas* c = this;
  // Stops at the nearest canvas that overrides sorting, or else at the root.
  while (!c->overrideSorting) {
    const Canvas* p = ParentCanvas(*c);
    if (!p) break;
    c = p;
  }
  return c->sortingOrder;
}

bool Canvas::isScreenSpace() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  return root->renderMode != RenderMode::WorldSpace;
}

void Canvas::DriveRect() {
  RectTransform& rt = RequireRect(gameObject());
  if (isRootCanvas() && renderMode != RenderMode::WorldSpace)
    rt.DriveAsScreen(world().service<UiSystem>().screenSize());
  else
    rt.ReleaseDrive();
}

void Canvas::Awake() { DriveRect(); }
void Canvas::OnEnable() { DriveRect(); }

// Visits enabled groups from the object upwards. The walk ends with false as soon as fn refuses a
// group, and an object without groups gives true.
template <class Fn>
static bool WalkGroups(const GameObject& object, Fn&& fn) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!Live(g)) continue;
      if (!fn(*g)) return false;
      stop |= g->ignoreParentGroups;
    }
    // Checked after the inner loop, so the other groups on the same object still count.
    if (stop) break;
  }
  return true;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  return WalkGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
  return WalkGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
  float a = 1;
  WalkGroups(object, [&](const CanvasGroup& g) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    a *= g.alpha;
    return true;
  });
  return a;
}

}  // namespace eng::ui
