#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {

UiSystem::UiSystem(World& world) : world_(world) {
  hook_ = world_.AddFrameHook(FramePhase::Late, [this] { LateStep(); });
  // Layout components enabled before the UI step was made.
  for (Component* c : world_.FindObjectsOfType<Component>()) Watch(c);
  hierarchyListener_ = world_.OnHierarchyChanged([this](Transform& moved, Transform* oldParent) {
    if (oldParent) MarkForLayout(*oldParent);
    MarkForLayout(moved);
  });
}

UiSystem::~UiSystem() {
  world_.RemoveFrameHook(hook_);
  world_.RemoveHierarchyChanged(hierarchyListener_);
}

namespace {
// The top rectangle of the tree holding t (the highest rectangle above it or
// at it, as the pass finds trees from the scene's roots), or nullptr.
RectTransform* TreeTop(const Transform& t) {
  RectTransform* top = nullptr;
  for (const Transform* at = &t; at; at = at->parent())
    if (auto* rt = RectTransform::Of(*at)) top = rt;
  return top;
}

// Lays out the trees below t (every tree when called on each root); counts them.
void LayoutTrees(Transform& t, int& trees) {
  if (!t.gameObject().activeInHierarchy()) return;
  if (auto* rt = RectTransform::Of(t)) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    ++trees;
    return;
  }
  auto children = t.children();
  for (auto* c : children) LayoutTrees(*c, trees);
}
}  // namespace

void UiSystem::MarkForLayout(const Transform& t) {
  if (everything_) return;
  RectTransform* top = TreeTop(t);
  if (!top) return;
  for (const Ref<Component>& r : changed_)
    if (r.get() == top) return;
  changed_.emplace_back(top);
}

void MarkForLayout(const Component& c) {
  if (auto* ui = c.world().findService<UiSystem>()) ui->MarkForLayout(c.transform());
}

void UiSystem::RebuildLayout() {
  everything_ = false;
  changed_.clear();
  treesLaidOut_ = 0;
  auto roots = world_.roots();
  for (auto* r : roots) LayoutTrees(r->transform(), treesLaidOut_);
}

void UiSystem::LayOutChanged() {
  // What this pass moves marks its tree again, for the next frame's pass.
  auto changed = std::move(changed_);
  changed_.clear();
  treesLaidOut_ = 0;
  for (const Ref<Component>& ref : changed) {
    auto* top = static_cast<RectTransform*>(ref.get());
    if (!top) continue;
    const GameObject& go = top->gameObject();
    if (!go.activeInHierarchy() || go.destroyPending()) continue;
    if (TreeTop(top->transform()) != top) {
      // Moved into another tree since it was marked: that tree is laid out.
      MarkForLayout(top->transform());
      continue;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(*top);
    ++treesLaidOut_;
  }
}

void UiSystem::CompareWatched() {
  for (const Ref<Component>& ref : watched_) {
    Component* c = ref.get();
    if (!c) continue;
    auto* watch = ComponentAs<LayoutSettingsWatch>(c);
    const std::uint64_t digest = watch->LayoutSettingsDigest();
    if (digest == watch->seenDigest_) continue;
    watch->seenDigest_ = digest;
    MarkForLayout(c->transform());
  }
  std::erase_if(watched_, [](const Ref<Component>& r) { return !r; });
}

void UiSystem::LateStep() {
  CompareWatched();
  if (everything_) {
    RebuildLayout();
  } else {
    LayOutChanged();
  }
  const float dt = world_.clock().unscaledDeltaTime;
  auto list = late_;
  for (auto& ref : list) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* u = ComponentAs<UiLateUpdater>(c)) u->UiLateUpdate(dt);
  }
  std::erase_if(late_, [](const Ref<Component>& r) { return !r; });
}

void UiSystem::Watch(Component* c) {
  auto* watch = ComponentAs<LayoutSettingsWatch>(c);
  if (!watch) return;
  for (auto& r : watched_)
    if (r.get() == c) return;
  watch->seenDigest_ = watch->LayoutSettingsDigest();
  watched_.emplace_back(c);
  MarkForLayout(c->transform());
}

void UiSystem::Unwatch(Component* c) {
  std::erase_if(watched_, [c](const Ref<Component>& r) { return !r || r.get() == c; });
  MarkForLayout(c->transform());
}

void UiSystem::AddLateUpdater(Component* c) {
  for (auto& r : late_)
    if (r.get() == c) return;
  late_.emplace_back(c);
}

void UiSystem::RemoveLateUpdater(Component* c) {
  std::erase_if(late_, [c](const Ref<Component>& r) { return !r || r.get() == c; });
}

}  // namespace eng::ui
