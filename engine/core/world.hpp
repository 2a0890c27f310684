#pragma once
// One client's world: its scene objects, clock, routines, scenes and
// per-world services. Each client thread has one current world.
//
// One frame (Step) runs, in order: network hooks; pending Start calls; fixed
// steps (FixedUpdate, then physics hooks, then fixed-step waits); Update;
// update hooks; routines; LateUpdate; late hooks; end-of-frame routines;
// deferred destroys; send hooks; a pending scene change.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/async_operation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world_slots.hpp"
#include "engine/math/random.hpp"

namespace eng {

enum class FramePhase { Network, Fixed, Update, Late, Send };

// Base of per-world services (physics, navigation, preferences, ...).
class Service {
 public:
  virtual ~Service() = default;
};

struct WorldConfig {
  std::filesystem::path dataFolder;     // empty: a fresh temporary folder
  std::filesystem::path contentFolder;  // shipped resources
  std::uint32_t seed = 12345;
  DeviceInfo device;
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of this thread (set by the constructor when none is, or by MakeCurrent).
  static World* Current();
  void MakeCurrent();

  // Objects.
  GameObject* CreateObject(std::string name = "New Game Object", Transform* parent = nullptr);
  // Builds a registered template; nullptr (logged) when the template is missing.
  GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  // Builds a subtree with lifecycle calls held back until the builder returns
  // (as a loading scene or template does); objects made inactive stay asleep.
  GameObject* Build(const std::function<GameObject*()>& builder);
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // Finding (active objects only unless said otherwise).
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto* c : components_)
      if (auto* t = ComponentAs<T>(c))
        if (Usable(c, includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto* c : components_)
      if (auto* t = ComponentAs<T>(c))
        if (Usable(c, includeInactive)) out.push_back(t);
    return out;
  }
  const std::vector<GameObject*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // Frames.
  void Step(float realDeltaSeconds);
  FrameClock& clock() { return clock_; }
  const FrameClock& clock() const { return clock_; }
  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);

  // Scenes: a load replaces every object that is not persistent. A single
  // load happens at the end of this frame; an asynchronous one climbs to 0.9
  // and waits there while its activation is held back.
  void LoadScene(std::string_view name);
  AsyncOp LoadSceneAsync(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  int OnSceneLoaded(std::function<void(const std::string&)> callback);
  void RemoveSceneLoaded(int id);

  // Calls listener after an object moved in the hierarchy (another parent,
  // or another place among its siblings), with its parent before the move.
  using HierarchyListener = std::function<void(Transform& moved, Transform* oldParent)>;
  int OnHierarchyChanged(HierarchyListener listener);
  void RemoveHierarchyChanged(int id);

  // Application events.
  void SetApplicationPause(bool paused);
  void Quit();

  RoutineScheduler& routines() { return routines_; }
  Random& random() { return random_; }
  Layers& layers() { return layers_; }
  // This world's scenes and templates (see registry.hpp).
  Registry& registry() { return registry_; }
  Application& app() { return app_; }
  // The values of this world's PerWorld declarations (see per_world.hpp).
  WorldSlots& slots() { return slots_; }

  template <class T>
  T& service() {
    if (Service* found = FindService(TypeIdOf<T>())) return static_cast<T&>(*found);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    AddService(TypeIdOf<T>(), std::move(owned));
    return ref;
  }
  template <class T>
  T* findService() {
    return static_cast<T*>(FindService(TypeIdOf<T>()));
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  Service* FindService(TypeId id) const { return id < services_.size() ? services_[id].get() : nullptr; }
  void AddService(TypeId id, std::unique_ptr<Service> service);
  static bool Usable(const Component* c, bool includeInactive) {
    return !c->destroyPending_ && (includeInactive || c->isActiveAndEnabled());
  }
  // Lifecycle plumbing.
  void Register(Component* c);
  void RunFrameHook(std::vector<Component*>& list, void (Component::*hook)(), const char* what);
  void Activate(GameObject* object);    // subtree became active in hierarchy
  void Deactivate(GameObject* object);  // subtree became inactive
  void RefreshActive(GameObject* object);
  void Wake(Component* c);
  void DeliverEnable(Component* c);
  void DeliverDisable(Component* c);
  void QueueStart(Component* c);
  void RunStarts();
  void RunFixedSteps();
  void RunDestroys();
  void DestroyNow(std::span<GameObject* const> objects, bool keepPersistent = false);
  void DestroyTree(GameObject* object);
  void DestroyComponentNow(Component* c);
  void Compact();
  void RunHooks(FramePhase phase);
  void HierarchyChanged(Transform& moved, Transform* oldParent);
  void PerformSceneLoad(const std::string& name);
  void AdvanceSceneLoad();
  template <class Fn>
  void Guard(const char* what, Fn&& fn);

  WorldConfig config_;
  Application app_;
  FrameClock clock_;
  Random random_;
  Layers layers_;
  Registry registry_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;
  // Those that override a per-frame hook, in the same order.
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  int building_ = 0;
  std::vector<GameObject*> built_;
  bool needsCompact_ = false;
  double fixedAccumulator_ = 0;

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;

  std::string activeScene_;
  struct SceneLoad {
    std::string name;
    AsyncOp op;  // empty for a single load
  };
  std::unique_ptr<SceneLoad> sceneLoad_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> sceneLoaded_;
  int nextSceneCallbackId_ = 1;
  std::vector<std::pair<int, HierarchyListener>> hierarchyListeners_;
  int nextHierarchyListenerId_ = 1;

  // By the service class's type number; made in serviceOrder_'s order.
  std::vector<std::unique_ptr<Service>> services_;
  std::vector<TypeId> serviceOrder_;
  bool ownsDataFolder_ = false;
  WorldSlots slots_;
};

// Shorthands on the current world.
inline World& CurrentWorld() { return *World::Current(); }
inline const FrameClock& Time() { return World::Current()->clock(); }

}  // namespace eng
