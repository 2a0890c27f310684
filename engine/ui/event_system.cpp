/*
 * Turns screen positions into UI hits and handler calls, and drives whole gestures by object path.
 * A pointer's PointerEventData lives in pointers_ across its down, move and up calls, until the
 * release erases it. Each of these calls raycasts afresh and delivers its events before it
 * returns. Tap, Drag and PressByPath are built on the same calls, so they meet the same filters,
 * sorting and drag threshold as other input.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/ui/selectable.hpp"

namespace eng::ui {

GameObject* BaseEventData::selectedObject() const {
  return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

EventSystem::EventSystem(World& world) : world_(world) {}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // A select or deselect handler that changes the selection lands here; refusing it keeps one
  // change from nesting inside another.
  if (selectionGuard_) {
    Log::Warning("SetSelectedGameObject called while the selection is changing; ignored");
    return;
  }
  if (selected_.get() == go) return;
  selectionGuard_ = true;
  BaseEventData data;
  data.eventSystem = this;
  // During OnDeselect the old object is still the current selection; during OnSelect the new one
  // is.
  Execute<IDeselectHandler>(selected_.get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = go;
  Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
  selectionGuard_ = false;
}

namespace {

// The graphic's own refusals up its parents, stopping above a canvas that
// overrides sorting; canvas groups stop counting after one that ignores its parents.
bool PassesFilters(const GameObject& go, Vector2 screen) {
  bool ignoreGroups = false;
  for (const Transform* t = &go.transform(); t;) {
    // A canvas that overrides sorting ends the climb only after the rest of its object's
    // components are checked, so a filter or group beside it still counts.
    bool goOn = true;
    for (auto& c : t->gameObject().components()) {
      if (auto* canvas = ComponentAs<Canvas>(c.get()); canvas && canvas->enabled() && canvas->overrideSorting)
        goOn = false;
      auto* filter = ComponentAs<ICanvasRaycastFilter>(c.get());
      if (auto* group = ComponentAs<CanvasGroup>(c.get())) {
        if (!group->enabled() || ignoreGroups) continue;
        if (!group->blocksRaycasts) return false;
        // Groups higher up no longer count, but raycast filters higher up still do.
        if (group->ignoreParentGroups) ignoreGroups = true;
        continue;
      }
      if (filter && c->enabled() && !filter->IsRaycastLocationValid(screen)) return false;
    }
    t = goOn ? t->parent() : nullptr;
  }
  return true;
}

struct RaycastWalk {
  Vector2 screen;
  const std::function<bool(GameObject&, Vector2)>& hook;
  std::vector<RaycastResult>& out;
  int depth = 0;

  void Visit(GameObject& go) {
    if (!go.activeInHierarchy() || go.destroyPending()) return;
    // Numbers active objects parent first and across all roots, so an object later in the
    // hierarchy has a higher depth. Inactive subtrees take no numbers.
    ++depth;
    for (auto* g : go.GetComponents<Graphic>()) {
      if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
      Canvas* canvas = go.GetComponentInParent<Canvas>();
      if (!canvas || !canvas->enabled() || !canvas->isScreenSpace()) continue;
      auto* rt = RectTransform::Of(go);
      if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screen)) continue;
      if (!PassesFilters(go, screen)) continue;
      if (hook && !hook(go, screen)) continue;
      out.push_back({Ref<GameObject>(&go), screen, canvas->effectiveSortingOrder(), depth});
      break;
    }
    auto children = go.transform().children();
    for (auto* c : children) Visit(c->gameObject());
  }
};

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<RaycastResult> out;
  RaycastWalk walk{screenPoint, raycastFilter, out};
  auto roots = world_.roots();
  for (auto* r : roots) walk.Visit(*r);
  // Order 5 at depth 2 comes before order 0 at depth 9; depth decides only within one sorting
  // order.
  std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  return out;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  auto all = RaycastAll(screenPoint);
  return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pointerEnter;
}

PointerEventData& EventSystem::Data(int pointerId) {
  // Makes the record on the pointer's first event. std::map keeps this reference valid when a
  // handler adds another pointer.
  auto& d = pointers_[pointerId];
  d.eventSystem = this;
  d.pointerId = pointerId;
  d.used = false;
  return d;
}

namespace {
// Finds the nearest object that holds both in its subtree, which may be a or b itself. Null when
// either is null or they sit under different roots.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = &a->transform(); t; t = t->parent())
    for (Transform* u = &b->transform(); u; u = u->parent())
      if (t == u) return &t->gameObject();
  return nullptr;
}
void Forget(std::vector<Ref<GameObject>>& list, GameObject* go) {
  std::erase_if(list, [go](const Ref<GameObject>& r) { return !r || r.get() == go; });
}
}  // namespace

void EventSystem::ExitAll(PointerEventData& e) {
  auto hovered = e.hovered;
  for (auto& h : hovered) Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
  e.hovered.clear();
  e.pointerEnter = nullptr;
}

void EventSystem::HandleEnterExit(PointerEventData& e, GameObject* newEnter) {
  // Leaving all UI, or having no current object, exits whatever hovered still lists; a new object
  // is then entered below.
  if (!newEnter || !e.pointerEnter) {
    auto hovered = e.hovered;
    for (auto& h : hovered) Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
    e.hovered.clear();
    if (!newEnter) {
      e.pointerEnter = nullptr;
      return;
    }
  }
  if (e.pointerEnter.get() == newEnter) return;
  GameObject* common = CommonRoot(e.pointerEnter.get(), newEnter);
  if (GameObject* old = e.pointerEnter.get()) {
    // Going from Panel/A to Panel/B exits A and enters B, while Panel, the common root, gets
    // neither event. With no common root both climbs run to the top.
    for (Transform* t = &old->transform(); t && &t->gameObject() != common; t = t->parent()) {
      Execute<IPointerExitHandler>(&t->gameObject(), [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
      Forget(e.hovered, &t->gameObject());
    }
  }
  e.pointerEnter = newEnter;
  for (Transform* t = &newEnter->transform(); t && &t->gameObject() != common; t = t->parent()) {
    Execute<IPointerEnterHandler>(&t->gameObject(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
    e.hovered.emplace_back(&t->gameObject());
  }
}

void EventSystem::PointerDown(Vector2 screen, int pointerId) {
  if (!enabled) return;
  PointerEventData& e = Data(pointerId);
  e.pressed = true;
  e.delta = Vector2::zero();
  e.position = screen;
  e.pressPosition = screen;
  e.eligibleForClick = true;
  e.dragging = false;
  e.useDragThreshold = true;
  e.pointerCurrentRaycast = e.pointerPressRaycast = Raycast(screen);
  GameObject* over = e.pointerCurrentRaycast.gameObject.get();

  // Pressing elsewhere than the selection clears it.
  if (GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
  HandleEnterExit(e, over);

  // Runs after the old selection was cleared, so a selection made by a down handler is kept.
  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // An object with only a click handler must still become the press, or PointerUp could not click
  // it.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
  e.clickCount = 1;
  e.pointerPress = pressed;
  e.rawPointerPress = over;
  // Looked up separately from the press, so a button can hold the press while one of its parents
  // takes the drag.
  e.pointerDrag = GetEventHandler<IDragHandler>(over);
  // useDragThreshold was reset to true above, so a handler can clear it here to let the first
  // movement begin the drag.
  if (e.pointerDrag)
    Execute<IInitializePotentialDragHandler>(
        e.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::PointerMove(Vector2 screen, int pointerId) {
  if (!enabled) return;
  PointerEventData& e = Data(pointerId);
  e.delta = screen - e.position;
  e.position = screen;
  e.pointerCurrentRaycast = Raycast(screen);
  HandleEnterExit(e, e.pointerCurrentRaycast.gameObject.get());
  if (!e.pressed || !e.pointerDrag || !e.IsPointerMoving()) return;

  if (!e.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Measures from the press position, not the last event, and compares squares: with a threshold
    // of 10, a move of (6, 8) gives 100 >= 100 and begins the drag.
    if (!e.useDragThreshold || (e.pressPosition - e.position).sqrMagnitude() >= threshold * threshold) {
      Execute<IBeginDragHandler>(e.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
      e.dragging = true;
    }
  }
  if (!e.dragging) return;
  if (e.pointerPress && e.pointerPress.get() != e.pointerDrag.get()) {
    // A drag taken by another object cancels the press.
    Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // PointerUp then sends no click for the cancelled press. When one object holds both the press
    // and the drag, it stays eligible.
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(Vector2 screen, int pointerId) {
  if (!enabled) return;
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end() || !it->second.pressed) return;
  PointerEventData& e = Data(pointerId);
  e.delta = screen - e.position;
  e.position = screen;
  e.pointerCurrentRaycast = Raycast(screen);
  GameObject* over = e.pointerCurrentRaycast.gameObject.get();

  Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // A click needs the release to find the same click handler that holds the press, so sliding off
  // a button sends it OnPointerUp but no click.
  GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(over);
  if (e.pointerPress && e.pointerPress.get() == clickTarget && e.eligibleForClick)
    Execute<IPointerClickHandler>(e.pointerPress.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  else if (e.pointerDrag && e.dragging)
    ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  // OnEndDrag comes after OnDrop, and the drag fields are cleared only afterwards, so both
  // handlers can read them.
  if (e.pointerDrag && e.dragging)
    Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.pointerDrag = nullptr;
  e.pressed = false;
  ExitAll(e);  // a touch leaves when it is lifted
  // Must come last, because e refers to this entry.
  pointers_.erase(pointerId);
}

void EventSystem::Tap(Vector2 screen, int pointerId) {
  PointerDown(screen, pointerId);
  PointerUp(screen, pointerId);
}

std::optional<Vector2> EventSystem::ScreenCenterOf(std::string_view path) const {
  GameObject* go = world_.Find(path);
  if (!go) return std::nullopt;
  auto* rt = RectTransform::Of(*go);
  Canvas* canvas = go->GetComponentInParent<Canvas>();
  if (!rt || !canvas || !canvas->isScreenSpace()) return std::nullopt;
  // The midpoint of opposite corners: (100, 50) and (300, 150) give (200, 100).
  auto c = rt->GetWorldCorners();
  return RectTransformUtility::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
}

bool EventSystem::TapReaches(std::string_view path) const {
  GameObject* go = world_.Find(path);
  const auto center = go ? ScreenCenterOf(path) : std::nullopt;
  if (!center) return false;
  const RaycastResult hit = Raycast(*center);
  return hit.gameObject && (hit.gameObject.get() == go || hit.gameObject->transform().IsChildOf(&go->transform()));
}

PressOutcome EventSystem::PressByPath(std::string_view path) {
  PressOutcome out;
  GameObject* go = world_.Find(path);
  if (!go) {
    Log::Warning("press: no active object at \"" + std::string(path) + "\"");
    return out;
  }
  auto center = ScreenCenterOf(path);
  if (!center) {
    out.result = PressResult::NoRect;
    return out;
  }
  // The hit and the interactable state are read before the tap, since its handlers may move,
  // disable or destroy the object.
  RaycastResult hit = Raycast(*center);
  if (hit.gameObject) out.hitPath = hit.gameObject->transform().Path();
  const bool reaches =
      hit.gameObject && (hit.gameObject.get() == go || hit.gameObject->transform().IsChildOf(&go->transform()));
  auto* selectable = go->GetComponent<Selectable>();
  const bool interactable = !selectable || selectable->IsInteractable();
  // Sent even when another object is in the way, which then receives the tap.
  Tap(*center);
  if (!reaches) {
    out.result = PressResult::Blocked;
    Log::Info("press \"" + std::string(path) + "\" was taken by \"" + out.hitPath + "\"");
  } else {
    out.result = interactable ? PressResult::Pressed : PressResult::NotInteractable;
  }
  return out;
}

void EventSystem::Drag(Vector2 from, Vector2 to, int frames, float frameSeconds, int pointerId) {
  frames = std::max(frames, 1);
  PointerDown(from, pointerId);
  world_.Step(frameSeconds);
  for (int i = 1; i <= frames; ++i) {
    // From (0, 0) to (100, 0) in 4 frames the moves land at x = 25, 50, 75 and 100. The world
    // steps 5 times, the first for the press.
    PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), pointerId);
    world_.Step(frameSeconds);
  }
  PointerUp(to, pointerId);
}

bool EventSystem::DragByPath(std::string_view path, Vector2 delta, int frames, float frameSeconds) {
  auto center = ScreenCenterOf(path);
  if (!center) return false;
  Drag(*center, *center + delta, frames, frameSeconds);
  return true;
}

bool EventSystem::TypeText(std::string_view path, std::string_view text, bool replace, bool endEdit) {
  GameObject* go = world_.Find(path);
  InputField* field = go ? go->GetComponent<InputField>() : nullptr;
  if (!field || !field->isActiveAndEnabled() || !field->IsInteractable()) {
    Log::Warning("type: no interactable input field at \"" + std::string(path) + "\"");
    return false;
  }
  SetSelectedGameObject(go);
  if (replace) field->SetText("");
  for (std::size_t i = 0; i < text.size();) {
    // n grows over UTF-8 continuation bytes (10xxxxxx), so a two-byte character such as C3 A9 is
    // appended whole, not as two broken pieces.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    field->AppendText(text.substr(i, n));
    i += n;
  }
  // The edit ends through the selection: the object's deselect handlers run here.
  if (endEdit) SetSelectedGameObject(nullptr);
  return true;
}

}  // namespace eng::ui
