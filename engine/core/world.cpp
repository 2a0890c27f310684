/*
 * Owns the objects of one world and drives their lifecycle, frames, destruction and scene changes.
 * Step advances the clock, then runs the phases in a fixed order with destruction and scene
 * loading near the end. Destroying is staged: Destroy marks and queues, DestroyNow runs the
 * callbacks and detaches, and Compact frees the objects, so pointers held by a running pass are
 * not pulled away by Destroy. While building_ is above zero, activation only sets flags, and Build
 * wakes the finished objects afterwards. Lifecycle callbacks run through Guard, which logs an
 * exception and lets the frame go on.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <atomic>
#include <unistd.h>
#include <unordered_set>

#include "engine/core/log.hpp"

namespace eng {
namespace {
// One per thread, so worlds stepped on different threads do not disturb each other's choice.
thread_local World* t_current = nullptr;

std::filesystem::path FreshTempFolder() {
  static std::atomic<int> counter{0};
  // The process id separates processes and the counter separates worlds: process 812 gets names
  // ending in 812-0, then 812-1.
  auto base = std::filesystem::temp_directory_path() /
              ("carbattle-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(base);
  return base;
}
}  // namespace

World::World(WorldConfig config) : config_(std::move(config)), random_(config_.seed), routines_(*this) {
  if (config_.dataFolder.empty()) {
    config_.dataFolder = FreshTempFolder();
    // Only a folder made here is removed by the destructor; a configured one is left in place.
    ownsDataFolder_ = true;
  }
  std::error_code ec;
  std::filesystem::create_directories(config_.dataFolder, ec);
  app_.persistentDataPath = config_.dataFolder;
  app_.contentPath = config_.contentFolder;
  app_.device = config_.device;
  // The first world on a thread becomes current by itself; a later one does so through MakeCurrent
  // or while it steps.
  if (!t_current) t_current = this;
}

World::~World() {
  World* previous = t_current;
  // Teardown callbacks must find this world's slots through CurrentWorldSlots.
  t_current = this;
  // Tear the scene down with its lifecycle calls, then the services.
  auto roots = roots_;
  // Works on a copy, because DestroyNow removes entries from roots_.
  DestroyNow(roots);
  Compact();
  // Newest first, so a service can still use those added before it while it shuts down.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_[*it].reset();
  // Per-world values last: teardown code above may still read them.
  slots_.Clear();
  // Another world that was current is put back; this one must not stay behind as a dangling
  // pointer.
  t_current = previous == this ? nullptr : previous;
  if (ownsDataFolder_) {
    std::error_code ec;
    std::filesystem::remove_all(config_.dataFolder, ec);
  }
}

World* World::Current() { return t_current; }

WorldSlots& CurrentWorldSlots() {
  // Code that runs with no current world gets slots private to its thread.
  thread_local WorldSlots withoutWorld;
  return t_current ? t_current->slots() : withoutWorld;
}
void World::MakeCurrent() { t_current = this; }

template <class Fn>
void World::Guard(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed");
  }
}

void World::AddService(TypeId id, std::unique_ptr<Service> service) {
  // The type id is the index: id 5 in an empty table grows it to six places, the unused ones null.
  if (id >= services_.size()) services_.resize(id + 1);
  services_[id] = std::move(service);
  serviceOrder_.push_back(id);
}

// ---- objects -----------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* go = owned.get();
  objects_.push_back(std::move(owned));
  roots_.push_back(go);
  // Inside a build the object is only noted here; Build delivers its lifecycle later.
  if (building_ > 0) built_.push_back(go);
  if (parent) {
    // Keeps the local placement, so the new object is placed relative to the parent.
    go->transform_.SetParent(parent, false);
  }
  return go;
}

// Builds may nest. Inner ones add to the same built_ list, and only the outermost runs the
// lifecycle, so an Awake sees the whole assembled tree instead of a half-made one.
GameObject* World::Build(const std::function<GameObject*()>& builder) {
  ++building_;
  GameObject* root = nullptr;
  // If the builder throws, root stays null, but the count is still lowered and the objects already
  // made are still woken.
  Guard("building objects", [&] { root = builder(); });
  if (--building_ == 0) {
    // Lifecycle of everything built, in creation order (parents first).
    auto built = std::move(built_);
    // Left empty for builds started by the Awake calls below.
    built_.clear();
    for (auto* go : built) RefreshActive(go);
    for (auto* go : built) {
      if (!go->alive() || go->destroyPending_ || !go->activeInHierarchy_) continue;
      // Components added by an Awake in this loop lie beyond n and are not visited here.
      const std::size_t n = go->components_.size();
      for (std::size_t i = 0; i < n; ++i) {
        Component* c = go->components_[i].get();
        if (!go->activeInHierarchy_) break;
        Wake(c);
        // Checked after Wake, because Awake may disable the component, deactivate the object or
        // destroy either.
        if (c->enabled_ && go->activeInHierarchy_ && !c->destroyPending_) DeliverEnable(c);
      }
    }
  }
  return root;
}

GameObject* World::Instantiate(const Template& t, Transform* parent) {
  const auto builder = registry_.Template(t.name);
  if (!builder) {
    Log::Error("template \"" + t.name + "\" is not registered");
    return nullptr;
  }
  return Build([&]() -> GameObject* {
    GameObject* root = (*builder)(*this);
    // Attached inside the build, so Awake already sees the final parent.
    if (root && parent) root->transform_.SetParent(parent, false);
    return root;
  });
}

GameObject* World::Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  const auto builder = registry_.Template(t.name);
  if (!builder) {
    Log::Error("template \"" + t.name + "\" is not registered");
    return nullptr;
  }
  return Build([&]() -> GameObject* {
    GameObject* root = (*builder)(*this);
    if (root) {
      if (parent) root->transform_.SetParent(parent, false);
      // Must follow SetParent: the world position is converted through the parent, and attaching
      // afterwards would shift it.
      root->transform_.SetPosition(position);
      root->transform_.SetRotation(rotation);
    }
    return root;
  });
}

void World::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyPending_) return;
  if (delay > 0) {
    // Counts scaled time: a delay of 2 asked for at time 10 is due in the first frame whose time
    // reaches 12, and never while timeScale is 0. The object is not marked yet, so an immediate
    // Destroy still works in the meantime.
    delayedDestroy_.push_back({object, clock_.time + delay});
    return;
  }
  // Marks the object alone. Lookups by plain name or tag skip it at once, while its components
  // keep getting frame hooks until RunDestroys tears it down.
  object->destroyPending_ = true;
  pendingDestroy_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  // The mark ends this component's frame hooks at once; its OnDisable and OnDestroy come in
  // RunDestroys.
  component->destroyPending_ = true;
  pendingComponentDestroy_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = object->transform_.root();
  // The flag sits on the root because a scene load hands only roots to DestroyNow.
  root->owner_.persistent_ = true;
}

// Each frame hook has its own list, so a pass visits only components that use it. These lists hold
// plain pointers: DestroyComponentNow and Compact must clear them before the memory goes.
void World::Register(Component* c) {
  components_.push_back(c);
  if (c->frameHooks_ & kFixedUpdateHook) fixedUpdaters_.push_back(c);
  if (c->frameHooks_ & kUpdateHook) updaters_.push_back(c);
  if (c->frameHooks_ & kLateUpdateHook) lateUpdaters_.push_back(c);
}

void World::Wake(Component* c) {
  if (c->awakened_ || c->destroyPending_) return;
  // Set before the call, so an Awake that toggles its own object is not entered twice. An Awake
  // that throws is not repeated.
  c->awakened_ = true;
  Guard("Awake", [&] { c->Awake(); });
}

// Together with DeliverDisable this keeps the two callbacks paired: no second OnEnable without an
// OnDisable between, and no OnDisable without an earlier OnEnable. A component not yet awake is
// passed over.
void World::DeliverEnable(Component* c) {
  if (c->enableDelivered_ || !c->awakened_) return;
  c->enableDelivered_ = true;
  Guard("OnEnable", [&] { c->OnEnable(); });
  QueueStart(c);
}

void World::DeliverDisable(Component* c) {
  if (!c->enableDelivered_) return;
  c->enableDelivered_ = false;
  Guard("OnDisable", [&] { c->OnDisable(); });
}

void World::QueueStart(Component* c) {
  // Start runs once in a component's life, so enabling it again later queues nothing.
  if (c->started_ || c->startQueued_) return;
  c->startQueued_ = true;
  pendingStart_.emplace_back(c);
}

void World::RefreshActive(GameObject* object) {
  GameObject* parent = object->transform_.parent_ ? &object->transform_.parent_->owner_ : nullptr;
  bool now = object->activeSelf_ && (!parent || parent->activeInHierarchy_);
  // Callbacks follow a change of the effective state only: switching activeSelf_ under an inactive
  // parent changes nothing here.
  if (now == object->activeInHierarchy_) return;
  if (now) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

void World::Activate(GameObject* object) {
  // Pre-order: the object wakes and enables before its children.
  object->activeInHierarchy_ = true;
  // During a build only the flags are set, down the whole tree; Build wakes the components.
  if (building_ == 0) {
    const std::size_t n = object->components_.size();
    // Goes by index and checks the flag each turn, since a callback may add components or switch
    // the object off.
    for (std::size_t i = 0; i < n && object->activeInHierarchy_; ++i) {
      Component* c = object->components_[i].get();
      Wake(c);
      if (c->enabled_ && object->activeInHierarchy_ && !c->destroyPending_) DeliverEnable(c);
    }
  }
  // A copy, because callbacks may move children while the loop runs.
  auto children = object->transform_.children_;
  for (auto* child : children)
    if (object->activeInHierarchy_ && child->owner_.activeSelf_ && !child->owner_.activeInHierarchy_)
      Activate(&child->owner_);
}

void World::Deactivate(GameObject* object) {
  // Cleared before the callbacks, so an OnDisable already sees the object as inactive.
  object->activeInHierarchy_ = false;
  routines_.StopHostedBy(object);
  if (building_ == 0)
    for (std::size_t i = 0; i < object->components_.size(); ++i) DeliverDisable(object->components_[i].get());
  auto children = object->transform_.children_;
  for (auto* child : children)
    if (child->owner_.activeInHierarchy_) Deactivate(&child->owner_);
}

// A plain name is sought among all objects in creation order. A path must start at a root, and if
// one root of that name lacks the rest, the next root of the same name is tried.
GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto* r : roots_) {
      if (r->name_ != first || !r->activeInHierarchy_ || r->destroyPending_) continue;
      Transform* t = r->transform_.Find(nameOrPath.substr(slash + 1));
      // Transform::Find also returns inactive objects, so the result is filtered here.
      if (t && t->owner_.activeInHierarchy_) return &t->owner_;
    }
    return nullptr;
  }
  for (auto& o : objects_)
    if (o->name_ == nameOrPath && o->activeInHierarchy_ && !o->destroyPending_) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyPending_) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyPending_) out.push_back(o.get());
  return out;
}

// ---- frame ---------------------------------------------------------------

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

// Only empties the function, as RunHooks may be walking hooks_ by index; the entry is erased at
// the end of the next RunHooks.
void World::RemoveFrameHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void World::RunHooks(FramePhase phase) {
  // Hooks added during the pass wait for the next run of their phase.
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // a hook may add hooks
    Guard("frame hook", fn);
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void World::RunStarts() {
  // Starts may create objects whose Start is due too: repeat a bounded number of times.
  for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
    // Taken out as a batch, so components queued by a Start fall into the next round. What remains
    // after eight rounds waits for the next frame.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared before the checks; otherwise a component skipped as inactive could never be queued
      // again.
      c->startQueued_ = false;
      if (c->started_ || c->destroyPending_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again at its next enable
      c->started_ = true;
      Guard("Start", [&] { c->Start(); });
    }
  }
}

void World::RunFrameHook(std::vector<Component*>& list, void (Component::*hook)(), const char* what) {
  // Components added during the pass wait for their Start; the ones enabled
  // or disabled by an earlier hook are judged when their turn comes.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->started_ && c->enabled_ && !c->destroyPending_ && c->owner_->activeInHierarchy_)
      Guard(what, [&] { (c->*hook)(); });
  }
}

// Spends the frame's scaled time in equal steps and carries the rest over. With steps of 0.02, a
// frame of 0.05 runs two and leaves 0.01; a second such frame has 0.06 and runs three.
void World::RunFixedSteps() {
  fixedAccumulator_ += clock_.deltaTime;
  int steps = 0;
  // The tiny margin keeps rounding from delaying a step that is due, and the test for a positive
  // length prevents steps that use up no time.
  while (fixedAccumulator_ + 1e-9 >= clock_.fixedDeltaTime && clock_.fixedDeltaTime > 0 && steps < 16) {
    fixedAccumulator_ -= clock_.fixedDeltaTime;
    ++steps;
    clock_.inFixedStep = true;
    RunFrameHook(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
    RunHooks(FramePhase::Fixed);
    // Covers FixedUpdate and the Fixed hooks; the routines resumed next see it as false.
    clock_.inFixedStep = false;
    routines_.ResumeFixedStep();
  }
  // A frame at the default limit of 1/3 second holds 16 steps of 0.02; the remaining 0.013 is
  // dropped.
  if (steps == 16) fixedAccumulator_ = 0;  // far behind: drop the backlog
}

// Runs one whole frame. The order is a contract: Network hooks come before the Starts and updates,
// Starts before the first update of a component, and Send hooks after destruction. This world is
// current throughout, so callbacks find its slots.
void World::Step(float realDeltaSeconds) {
  World* previous = t_current;
  t_current = this;
  if (realDeltaSeconds < 0) realDeltaSeconds = 0;
  clock_.frameCount++;
  clock_.unscaledDeltaTime = realDeltaSeconds;
  // Limited before scaling: a real second at timeScale 2 advances time by 2/3, while unscaledTime
  // still grows by 1.
  clock_.deltaTime = std::min(realDeltaSeconds, clock_.maximumDeltaTime) * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  clock_.unscaledTime += realDeltaSeconds;
  clock_.realtimeSinceStartup += realDeltaSeconds;

  RunHooks(FramePhase::Network);
  RunStarts();
  RunFixedSteps();
  RunFrameHook(updaters_, &Component::Update, "Update");
  RunHooks(FramePhase::Update);
  routines_.ResumeFrame();
  RunFrameHook(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
  RunHooks(FramePhase::Late);
  routines_.ResumeEndOfFrame();
  RunDestroys();
  RunHooks(FramePhase::Send);
  // Last, when no pass over the component lists is under way, because it may free the whole scene.
  AdvanceSceneLoad();
  // A world stepped with none current stays current afterwards.
  t_current = previous ? previous : this;
}

// ---- destruction -------------------------------------------------------

void World::RunDestroys() {
  for (auto& d : delayedDestroy_)
    if (d.object && clock_.time >= d.at) Destroy(d.object.get());
  std::erase_if(delayedDestroy_, [&](const DelayedDestroy& d) { return !d.object || d.object->destroyPending_; });

  // OnDestroy handlers may destroy more: loop until nothing is pending.
  for (int round = 0; round < 16 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++round) {
    // The queues are emptied before any callback, so new requests go to the next round. After 16
    // rounds the remainder waits for the next frame.
    auto components = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyComponentNow(c);
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    std::vector<GameObject*> present;
    // Handles of objects already freed read as null and are dropped.
    for (auto& ref : objects)
      if (GameObject* go = ref.get()) present.push_back(go);
    DestroyNow(present);
  }
  if (needsCompact_) Compact();
}

// Routines stop before the callbacks so that none outlives its component. OnDestroy is reserved
// for components that had their Awake.
void World::DestroyComponentNow(Component* c) {
  c->destroyPending_ = true;
  routines_.StopAllOf(c);
  DeliverDisable(c);
  if (c->awakened_) Guard("OnDestroy", [&] { c->OnDestroy(); });
  auto& list = c->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    // The plain pointers must leave every list before the erase below frees the component.
    std::erase(components_, c);
    if (c->frameHooks_ & kFixedUpdateHook) std::erase(fixedUpdaters_, c);
    if (c->frameHooks_ & kUpdateHook) std::erase(updaters_, c);
    if (c->frameHooks_ & kLateUpdateHook) std::erase(lateUpdaters_, c);
    list.erase(it);  // frees the component: its handles read as absent
  }
}

void World::DestroyTree(GameObject* object) {
  object->destroyPending_ = true;
  // destroyPending_ may have been set long before by Destroy; this flag says the callbacks have
  // begun, and DestroyNow uses it to avoid a second teardown.
  object->tornDown_ = true;
  for (auto& c : object->components_) {
    // All components are marked before the first callback, so a handler sees its neighbours as
    // going too.
    c->destroyPending_ = true;
    routines_.StopAllOf(c.get());
  }
  routines_.StopHostedBy(object);
  // Every OnDisable on the object comes before its first OnDestroy, and the children follow after
  // both.
  for (auto& c : object->components_) DeliverDisable(c.get());
  for (auto& c : object->components_)
    if (c->awakened_) Guard("OnDestroy", [&] { c->OnDestroy(); });
  auto children = object->transform_.children_;
  for (auto* child : children) DestroyTree(&child->owner_);
}

void World::DestroyNow(std::span<GameObject* const> objects, bool keepPersistent) {
  // Each tree is torn down once (a child may come after its parent), then its
  // root is detached; the roots among them leave the root list in one sweep.
  // The memory goes in Compact.
  std::vector<GameObject*> leavingRoots;
  for (GameObject* object : objects) {
    if (!object->alive() || object->tornDown_ || (keepPersistent && object->persistent_)) continue;
    DestroyTree(object);
    Transform& t = object->transform_;
    if (t.parent_) {
      // Only the top of the torn tree is cut loose; the objects below keep their parent links,
      // which Compact climbs.
      t.parent_->RemoveChild(&t);
      t.parent_ = nullptr;
    } else {
      leavingRoots.push_back(object);
    }
    needsCompact_ = true;
  }
  if (leavingRoots.size() == 1) {
    std::erase(roots_, leavingRoots.front());
  } else if (!leavingRoots.empty()) {
    // With many roots leaving, a set allows one pass over roots_ instead of one per object.
    const std::unordered_set<GameObject*> leaving(leavingRoots.begin(), leavingRoots.end());
    std::erase_if(roots_, [&](GameObject* r) { return leaving.contains(r); });
  }
}

void World::Compact() {
  needsCompact_ = false;
  // Needs both marks: a component pending under a living owner is left to DestroyComponentNow,
  // which frees it.
  auto gone = [](Component* c) { return c->destroyPending_ && c->owner_->destroyPending_; };
  // The lists are cleared while the components still exist, because the test reads them.
  std::erase_if(components_, gone);
  std::erase_if(fixedUpdaters_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
  // Free children before parents so no object outlives its parent's memory.
  std::vector<std::unique_ptr<GameObject>> dead;
  std::erase_if(objects_, [&](std::unique_ptr<GameObject>& o) {
    if (!o->destroyPending_) return false;
    bool detached = true;
    for (Transform* p = o->transform_.parent_; p; p = p->parent_)
      if (!p->owner_.destroyPending_) detached = false;
    // A marked object under a living ancestor stays: its parent still points to it until
    // DestroyNow detaches it.
    if (!detached) return false;
    // Only moved out here, so destructors run after erase_if has finished with objects_.
    dead.push_back(std::move(o));
    return true;
  });
  for (auto it = dead.rbegin(); it != dead.rend(); ++it) it->reset();
}

// ---- scenes ------------------------------------------------------------

void World::LoadScene(std::string_view name) {
  // Just records the request, which Step carries out at its end; a later request replaces one
  // still waiting. The null operation means there is no progress to wait for.
  sceneLoad_ = std::make_unique<SceneLoad>(SceneLoad{std::string(name), nullptr});
}

AsyncOp World::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  sceneLoad_ = std::make_unique<SceneLoad>(SceneLoad{std::string(name), op});
  return op;
}

void World::AdvanceSceneLoad() {
  if (!sceneLoad_) return;
  if (sceneLoad_->op) {
    auto& op = *sceneLoad_->op;
    // Loading takes a few frames, then waits at 0.9 for activation.
    if (op.progress() < 0.9f) {
      // From 0 the progress goes 0.3, 0.6, 0.9 over three frames, so the scene can change in the
      // fourth at the earliest.
      op.SetProgress(std::min(0.9f, op.progress() + 0.3f));
      return;
    }
    if (!op.allowSceneActivation) return;
  }
  // Moved out first, so a load requested by the new scene's own code is kept for a later frame.
  auto load = std::move(sceneLoad_);
  PerformSceneLoad(load->name);
  // Completes even when the scene name is unknown, so a waiter is released either way.
  if (load->op) load->op->Complete();
}

void World::PerformSceneLoad(const std::string& name) {
  const auto builder = registry_.Scene(name);
  if (!builder) {
    Log::Error("scene \"" + name + "\" is not registered");
    // Returns before anything is torn down: the old scene stays as it was.
    return;
  }
  auto roots = roots_;
  // Persistent roots survive with everything below them.
  DestroyNow(roots, true);
  Compact();
  // Set before the build, so the Awake calls of the new scene read the new name.
  activeScene_ = name;
  Build([&]() -> GameObject* {
    (*builder)(*this);
    return nullptr;
  });
  // Copied because a callback may add or remove callbacks. They run after the new scene's Awake
  // and OnEnable calls, while its Starts wait for the next frame.
  auto callbacks = sceneLoaded_;
  for (auto& entry : callbacks) Guard("scene loaded", [&] { entry.second(name); });
}

int World::OnSceneLoaded(std::function<void(const std::string&)> callback) {
  sceneLoaded_.emplace_back(nextSceneCallbackId_, std::move(callback));
  return nextSceneCallbackId_++;
}

void World::RemoveSceneLoaded(int id) {
  std::erase_if(sceneLoaded_, [&](auto& p) { return p.first == id; });
}

int World::OnHierarchyChanged(HierarchyListener listener) {
  hierarchyListeners_.emplace_back(nextHierarchyListenerId_, std::move(listener));
  return nextHierarchyListenerId_++;
}

void World::RemoveHierarchyChanged(int id) {
  std::erase_if(hierarchyListeners_, [&](auto& p) { return p.first == id; });
}

void World::HierarchyChanged(Transform& moved, Transform* oldParent) {
  // By index, each listener copied: a listener may add or remove listeners.
  for (std::size_t i = 0; i < hierarchyListeners_.size(); ++i) {
    // The size is read again each turn, so a listener added meanwhile hears of this move too.
    auto listener = hierarchyListeners_[i].second;
    Guard("hierarchy changed", [&] { listener(moved, oldParent); });
  }
}

// ---- application -------------------------------------------------------

void World::SetApplicationPause(bool paused) {
  // A copy, since a callback may create components. Disabled ones are told as well, provided they
  // had their Awake.
  auto all = components_;
  for (auto* c : all)
    if (!c->destroyPending_ && c->awakened_) Guard("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::Quit() {
  if (app_.quitRequested) return;
  // Set before the callbacks, so a Quit from inside one returns at once and each component is told
  // a single time.
  app_.quitRequested = true;
  auto all = components_;
  for (auto* c : all)
    if (!c->destroyPending_ && c->awakened_) Guard("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

}  // namespace eng
