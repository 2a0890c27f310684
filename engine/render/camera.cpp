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

namespace {

// The world's enabled cameras and its main camera as the last look over the
// world found them. A look is taken when one is asked for after a camera was
// enabled or disabled or a scene loaded; until then they are read as kept.
class WorldCameras : public Service {
 public:
  explicit WorldCameras(World& world) : world_(world) {
    sceneLoaded_ = world_.OnSceneLoaded([this](const std::string&) { stale_ = true; });
  }
  ~WorldCameras() override { world_.RemoveSceneLoaded(sceneLoaded_); }

  void MarkStale() { stale_ = true; }

  Camera* Main() {
    if (!stale_) {
      Camera* kept = main_.get();
      if (!kept || IsMain(*kept)) return kept;
    }
    Look();
    return main_.get();
  }

  std::vector<Camera*> All() {
    if (stale_ || !AllEnabled()) Look();
    std::vector<Camera*> out;
    out.reserve(all_.size());
    for (const Ref<Camera>& ref : all_) out.push_back(ref.get());
    return out;
  }

 private:
  static bool IsMain(const Camera& c) {
    return c.isActiveAndEnabled() && c.gameObject().CompareTag(Camera::kMainCameraTag);
  }
  // Every kept camera is still there and enabled (a camera disabled before it
  // was first enabled tells nobody).
  bool AllEnabled() const {
    for (const Ref<Camera>& ref : all_)
      if (!ref || !ref->isActiveAndEnabled()) return false;
    return true;
  }
  void Look() {
    stale_ = false;
    main_.reset();
    all_.clear();
    for (Camera* c : world_.FindObjectsOfType<Camera>()) {
      all_.emplace_back(c);
      if (!main_ && c->gameObject().CompareTag(Camera::kMainCameraTag)) main_ = c;
    }
  }

  World& world_;
  int sceneLoaded_ = 0;
  bool stale_ = true;
  Ref<Camera> main_;
  std::vector<Ref<Camera>> all_;
};

// The world's kept cameras. They are a cache the world owns, not part of what
// a const world shows, so a const world may fill them.
WorldCameras& CamerasOf(const World& world) { return const_cast<World&>(world).service<WorldCameras>(); }

}  // namespace

void Camera::OnEnable() {
  if (auto* cameras = world().findService<WorldCameras>()) cameras->MarkStale();
}

void Camera::OnDisable() {
  if (auto* cameras = world().findService<WorldCameras>()) cameras->MarkStale();
}

std::vector<Camera*> Camera::allCameras(const World& world) { return CamerasOf(world).All(); }

Camera* Camera::main(const World& world) { return CamerasOf(world).Main(); }

Camera* Camera::main() {
  World* w = World::Current();
  return w ? main(*w) : nullptr;
}

Camera* Camera::FindByName(const World& world, std::string_view name) {
  GameObject* go = world.Find(name);
  return go ? go->GetComponent<Camera>() : nullptr;
}

}  // namespace eng
