#pragma once
// A camera as state: what it would draw (culling mask of layers), its clear
// colour and projection. Screen points use pixels from the lower-left corner
// of a pixelWidth × pixelHeight screen, as the UI does.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"

namespace eng {

class World;
class GameObject;

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  std::uint32_t cullingMask = 0xFFFFFFFFu;
  Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float depth = 0;
  int pixelWidth = 1920;
  int pixelHeight = 1080;

  // Layers outside 0..31 are refused with a warning.
  void AddLayer(int layer);
  void RemoveLayer(int layer);
  bool SeesLayer(int layer) const;
  // The object's layer is in the mask and the object is active.
  bool Sees(const GameObject& object) const;

  float aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }
  // z of the result is the distance in front of the camera (negative behind it).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // screen.z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // The first enabled, active camera tagged "MainCamera"; nullptr when none.
  // The world keeps it (and its enabled cameras) from its last look, taken
  // again after a camera is enabled or disabled or a scene loads, or when the
  // kept one is no longer an enabled main camera; a tag changed on a camera
  // counts from the next of these.
  static Camera* main(const World& world);
  static Camera* main();  // of the current world
  // Every enabled, active camera.
  static std::vector<Camera*> allCameras(const World& world);
  // The camera on the active object of that name (or path); nullptr when none.
  static Camera* FindByName(const World& world, std::string_view name);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
