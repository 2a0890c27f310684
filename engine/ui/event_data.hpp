#pragma once
// Data handed to UI event handlers.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/math/vector.hpp"

namespace eng::ui {

class EventSystem;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector2 screenPosition;
  int sortingOrder = 0;
  int depth = 0;  // draw order: higher is on top within one sorting order
  bool isValid() const { return static_cast<bool>(gameObject); }
};

struct BaseEventData {
  EventSystem* eventSystem = nullptr;
  bool used = false;
  void Use() { used = true; }
  GameObject* selectedObject() const;
};

enum class InputButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;       // screen position now
  Vector2 delta;          // movement since the last event
  Vector2 pressPosition;  // screen position of the press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // top object under the pointer
  Ref<GameObject> pointerPress;     // object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // object hit at the press
  Ref<GameObject> pointerDrag;      // object that takes the drag
  std::vector<Ref<GameObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  bool pressed = false;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace eng::ui
