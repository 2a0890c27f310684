#pragma once
// The per-world event system: the selected object, UI raycasts over
// screen-space canvases, and pointer event dispatch (touch semantics: a
// pointer enters on press and exits on release).
//
// Raycasts: every active, enabled Graphic with raycastTarget under a
// screen-space canvas whose rectangle holds the point. A CanvasGroup with
// blocksRaycasts off, an ICanvasRaycastFilter on the graphic or its parents
// (up to the first canvas that overrides sorting) or the raycastFilter hook
// can refuse a hit. Hits are ordered by the canvas's effective sorting order
// (higher first), then by draw order (later in the hierarchy first).
//
// Injection (tests and the runner): pointer down/move/up by screen position,
// tap or press an object by path (a tap at the centre of its rectangle, so a
// panel on top takes it), drag over frames, typing into an input field.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/event_data.hpp"

namespace eng::ui {

enum class PressResult {
  Pressed,          // the tap reached the object (or one of its children)
  NotFound,         // no active object at that path
  NoRect,           // the object has no rectangle on a screen-space canvas
  Blocked,          // another object took the tap
  NotInteractable,  // it reached the object, whose selectable is not interactable
};

struct PressOutcome {
  PressResult result = PressResult::NotFound;
  std::string hitPath;  // path of the object that took the tap, if any
  explicit operator bool() const { return result == PressResult::Pressed; }
};

class EventSystem : public Service {
 public:
  explicit EventSystem(World& world);
  static EventSystem& Current() { return World::Current()->service<EventSystem>(); }

  bool enabled = true;          // off: injected pointer events are ignored
  int pixelDragThreshold = 10;  // movement before a drag begins (unless a handler turns it off)
  // Hook: return false to refuse a hit on that object at that screen point.
  std::function<bool(GameObject&, Vector2)> raycastFilter;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);

  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  RaycastResult Raycast(Vector2 screenPoint) const;
  // True while the pointer is pressed over a UI object.
  bool IsPointerOverGameObject(int pointerId = 0) const;

  // Pointer events, delivered at once.
  void PointerDown(Vector2 screenPoint, int pointerId = 0);
  void PointerMove(Vector2 screenPoint, int pointerId = 0);
  void PointerUp(Vector2 screenPoint, int pointerId = 0);
  void Tap(Vector2 screenPoint, int pointerId = 0);
  bool isPointerPressed(int pointerId = 0) const {
    return pointers_.count(pointerId) && pointers_.at(pointerId).pressed;
  }

  // A tap at the centre of the active object at that path ("Canvas/Panel/BtnPlay").
  PressOutcome PressByPath(std::string_view path);
  // True when such a tap would reach that object (or a child of it) now: it
  // is there, on a screen-space canvas, and nothing else takes the tap.
  bool TapReaches(std::string_view path) const;
  // The centre of the object's rectangle in screen space.
  std::optional<Vector2> ScreenCenterOf(std::string_view path) const;
  // Steps the world: call it between frames, never from inside one.
  // Press at `from`, step a frame, then per frame move a 1/frames part of the
  // way and step, then release at `to`. frames < 1 counts as 1.
  void Drag(Vector2 from, Vector2 to, int frames, float frameSeconds = 1.0f / 60.0f, int pointerId = 0);
  // The same from the centre of an object, by `delta`.
  bool DragByPath(std::string_view path, Vector2 delta, int frames, float frameSeconds = 1.0f / 60.0f);
  // Selects the input field at that path, types the text one character at a
  // time (replacing the old text when asked) and ends the edit when asked.
  bool TypeText(std::string_view path, std::string_view text, bool replace = true, bool endEdit = true);

 private:
  PointerEventData& Data(int pointerId);
  void HandleEnterExit(PointerEventData& e, GameObject* newEnter);
  void ExitAll(PointerEventData& e);

  World& world_;
  Ref<GameObject> selected_;
  bool selectionGuard_ = false;
  std::map<int, PointerEventData> pointers_;
};

}  // namespace eng::ui
