// The field tables of the engine's non-UI components.
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller_registry.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/describe.hpp"
#include "engine/scene/engine_components.hpp"

namespace eng::scene {
namespace {

// T has to derive from Collider, whose setters are bound here.
template <class T>
void ColliderFields(Describe<T>& d) {
  // No template keyword is needed, since Property is called without explicit template arguments.
  d.Property("isTrigger", &Collider::SetTrigger).Property("center", &Collider::SetCenter);
}

// Shared by the line, mesh, skinned mesh and sprite renderers, so a field added here appears in
// all four tables.
template <class T>
void RendererFields(Describe<T>& d) {
  d.template Field<&Renderer::sortingOrder>()
      .template Field<&Renderer::sortingLayerName>()
      .template Field<&Renderer::visibleToCameras>();
}

// A curve written as [value] (one constant) or [lower, upper] (two constants).
MinMaxCurve CurveOf(const std::vector<float>& v) {
  // Values after the second are ignored: [1, 2, 3] gives the constants 1 and 2.
  if (v.size() >= 2) return {v[0], v[1]};
  // An empty list gives a default curve and not an error, and [0.5] gives the single constant 0.5.
  // The check also keeps v[0] from being read on an empty vector.
  return v.empty() ? MinMaxCurve{} : MinMaxCurve{v[0]};
}

// The particle settings sit inside the main, emission and shape members. A pointer to member
// cannot reach into a nested member, so each entry is a Setter with its own lambda, and the curve
// entries pass their numbers through CurveOf.
void RegisterEffectComponents() {
  Describe<ParticleSystem>("ParticleSystem")
      .Setter<std::vector<float>>("startSize",
                                  [](ParticleSystem& p, std::vector<float> v) { p.main.startSize = CurveOf(v); })
      .Setter<bool>("startSize3D", [](ParticleSystem& p, bool on) { p.main.startSize3D = on; })
      .Setter<std::vector<float>>("startSizeX",
                                  [](ParticleSystem& p, std::vector<float> v) { p.main.startSizeX = CurveOf(v); })
      .Setter<std::vector<float>>("startSizeY",
                                  [](ParticleSystem& p, std::vector<float> v) { p.main.startSizeY = CurveOf(v); })
      .Setter<std::vector<float>>("startSizeZ",
                                  [](ParticleSystem& p, std::vector<float> v) { p.main.startSizeZ = CurveOf(v); })
      .Setter<std::vector<float>>("startLifetime",
                                  [](ParticleSystem& p, std::vector<float> v) { p.main.startLifetime = CurveOf(v); })
      .Setter<std::vector<float>>("rateOverTime",
                                  [](ParticleSystem& p, std::vector<float> v) { p.emission.rateOverTime = CurveOf(v); })
      .Setter<float>("shapeRadius", [](ParticleSystem& p, float r) { p.shape.radius = r; })
      .Setter<Vector3>("shapeScale", [](ParticleSystem& p, Vector3 s) { p.shape.scale = s; })
      .Setter<bool>("loop", [](ParticleSystem& p, bool loop) { p.main.loop = loop; })
      .Setter<float>("duration", [](ParticleSystem& p, float seconds) { p.main.duration = seconds; })
      .Setter<int>("stopAction", [](ParticleSystem& p, int action) {
        // The number is checked before the cast. One outside the range, such as -1, leaves the
        // current action in place and reports nothing. The bound relies on Callback being the last
        // enumerator, so an action added after it needs a new bound.
        if (action >= 0 && action <= static_cast<int>(ParticleStopAction::Callback))
          p.main.stopAction = static_cast<ParticleStopAction>(action);
      });
  Describe<LightningBolt>("LightningBolt").Field<&LightningBolt::startObject>().Field<&LightningBolt::endObject>();
  // Held in a local because RendererFields takes the table by reference; the line's own fields
  // follow on the same table.
  auto line = Describe<LineRenderer>("LineRenderer");
  RendererFields(line);
  line.Field<&LineRenderer::useWorldSpace>().Field<&LineRenderer::startWidth>().Field<&LineRenderer::endWidth>();
}

}  // namespace

// Also registers the effect components, so callers need no separate call for them.
void RegisterWorldComponents() {
  RegisterEffectComponents();
  // All camera entries are plain members, so filling them in runs no camera code.
  Describe<Camera>("Camera")
      .Field<&Camera::cullingMask>()
      .Field<&Camera::backgroundColor>()
      .Field<&Camera::fieldOfView>()
      .Field<&Camera::nearClipPlane>()
      .Field<&Camera::farClipPlane>()
      .Field<&Camera::orthographic>()
      .Field<&Camera::orthographicSize>()
      .Field<&Camera::depth>();
  {
    auto mesh = Describe<MeshRenderer>("MeshRenderer");
    RendererFields(mesh);
    // The mesh is bound separately for the plain and the skinned renderer, as it is not among the
    // shared renderer fields.
    mesh.Field<&MeshRenderer::mesh>();
    auto skinned = Describe<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RendererFields(skinned);
    skinned.Field<&SkinnedMeshRenderer::mesh>();
    auto sprite = Describe<SpriteRenderer>("SpriteRenderer");
    RendererFields(sprite);
    sprite.Field<&SpriteRenderer::sprite>()
        .Field<&SpriteRenderer::color>()
        .Field<&SpriteRenderer::flipX>()
        .Field<&SpriteRenderer::flipY>();
  }
  {
    auto box = Describe<BoxCollider>("BoxCollider");
    ColliderFields(box);
    // The dimensions of each shape go through setters, as the shared collider entries do, so a
    // change always passes through the collider's own code.
    box.Property("size", &BoxCollider::SetSize);
    auto sphere = Describe<SphereCollider>("SphereCollider");
    ColliderFields(sphere);
    sphere.Property("radius", &SphereCollider::SetRadius);
    auto capsule = Describe<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule);
    capsule.Property("radius", &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::SetDirection);
  }
  // Every entry goes through a setter, so no body state is written behind the component's back.
  Describe<Rigidbody>("Rigidbody")
      .Property("isKinematic", &Rigidbody::SetKinematic)
      .Property("useGravity", &Rigidbody::SetUseGravity)
      .Property("mass", &Rigidbody::SetMass)
      .Property("drag", &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::SetAngularDrag)
      .Property("constraints", &Rigidbody::SetConstraints)
      .Property("freezeRotation", &Rigidbody::SetFreezeRotation);
  Describe<Animator>("Animator")
      .Field<&Animator::speed>()
      .Field<&Animator::keepStateOnDisable>()
      .Field<&Animator::unscaledTime>()
      .Setter<ControllerName>("controller", [](Animator& a, const ControllerName& c) {
        // An empty name passes nullptr without asking the registry. Any other name is looked up
        // when the setter runs, so the controller has to be registered by then to be found.
        a.SetController(c.name.empty() ? nullptr : FindAnimatorController(c.name));
      });
  // Volume and pitch go through setters, the three flags are plain members, and the playback calls
  // are exposed as methods.
  Describe<AudioSource>("AudioSource")
      .Field<&AudioSource::mute>()
      .Field<&AudioSource::loop>()
      .Field<&AudioSource::playOnAwake>()
      .Property("volume", &AudioSource::SetVolume)
      .Property("pitch", &AudioSource::SetPitch)
      .Method<&AudioSource::Play>()
      .Method<&AudioSource::Stop>()
      .Method<&AudioSource::Pause>()
      .Method<&AudioSource::UnPause>();
}

// The joint entry point, which fills in the UI tables first and then the world tables.
void RegisterEngineComponents() {
  RegisterUiComponents();
  RegisterWorldComponents();
}

}  // namespace eng::scene
