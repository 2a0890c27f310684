#include "engine/ui/rect_transform_utility.hpp"

#include <cmath>

namespace eng::ui::RectTransformUtility {

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint) {
  if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return std::nullopt;
  const Transform& t = rect.transform();
  (void)rect.GetWorldCorners();  // brings the local positions of the chain up to date
  const Vector3 normal = t.rotation() * Vector3::back();
  const Vector3 origin{screenPoint.x, screenPoint.y, -10000.0f};
  const Vector3 dir = Vector3::forward();
  const float denom = Vector3::Dot(dir, normal);
  if (std::fabs(denom) < 1e-6f) return std::nullopt;
  const float dist = Vector3::Dot(t.position() - origin, normal) / denom;
  if (dist < 0) return std::nullopt;
  return origin + dir * dist;
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint) {
  auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint);
  if (!world) return std::nullopt;
  Vector3 local = rect.transform().InverseTransformPoint(*world);
  return Vector2{local.x, local.y};
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
  return local && rect.rect().Contains(*local);
}

}  // namespace eng::ui::RectTransformUtility
