#pragma once
// Screen, world and local conversions for screen-space overlay canvases,
// where a screen point (x, y) is the world point (x, y, 0).
#include <optional>

#include "engine/math/vector.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui::RectTransformUtility {

// The screen point of a world point: its x and y.
inline Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }

// The screen point, cast along +z onto the rectangle's plane, in the
// rectangle's local space; nothing when the plane is edge-on to the screen.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

}  // namespace eng::ui::RectTransformUtility
