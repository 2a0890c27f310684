#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace eng {
namespace {

bool ValidLayer(int layer) {
  if (layer >= 0 && layer < 32) return true;
  Log::Warning("camera: layer " + std::to_string(layer) + " is outside 0..31; ignored");
  return false;
}

}  // namespace

void Camera::AddLayer(int layer) {
  if (ValidLayer(layer)) cullingMask |= (1u << layer);
}

void Camera::RemoveLayer(int layer) {
  if (ValidLayer(layer)) cullingMask &= ~(1u << layer);
}

bool Camera::SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0; }

bool Camera::Sees(const GameObject& object) const { return object.activeInHierarchy() && SeesLayer(object.layer()); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 local = transform().InverseTransformPoint(world);
  const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * local.z;
  const float halfW = halfH * aspect();
  if (std::fabs(halfH) < 1e-12f) return {pixelWidth * 0.5f, pixelHeight * 0.5f, local.z};
  const float nx = local.x / halfW, ny = local.y / halfH;  // -1..1 inside the view
  return {(nx + 1) * 0.5f * pixelWidth, (ny + 1) * 0.5f * pixelHeight, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float nx = pixelWidth > 0 ? screen.x / pixelWidth * 2 - 1 : 0;
  const float ny = pixelHeight > 0 ? screen.y / pixelHeight * 2 - 1 : 0;
  const float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * screen.z;
  const float halfW = halfH * aspect();
  return transform().TransformPoint({nx * halfW, ny * halfH, screen.z});
}

std::vector<Camera*> Camera::allCameras(const World& world) { return world.FindObjectsOfType<Camera>(); }

Camera* Camera::main(const World& world) {
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->gameObject().CompareTag(kMainCameraTag)) return c;
  return nullptr;
}

Camera* Camera::main() {
  World* w = World::Current();
  return w ? main(*w) : nullptr;
}

Camera* Camera::FindByName(const World& world, std::string_view name) {
  GameObject* go = world.Find(name);
  return go ? go->GetComponent<Camera>() : nullptr;
}

}  // namespace eng
