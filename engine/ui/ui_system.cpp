#include "engine/ui/ui_system.hpp"

#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {

UiSystem::UiSystem(World& world) : world_(world) {
  hook_ = world_.AddFrameHook(FramePhase::Late, [this] { LateStep(); });
}

UiSystem::~UiSystem() { world_.RemoveFrameHook(hook_); }

namespace {
void LayoutTrees(Transform& t) {
  if (!t.gameObject().activeInHierarchy()) return;
  if (auto* rt = RectTransform::Of(t)) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    return;
  }
  auto children = t.children();
  for (auto* c : children) LayoutTrees(*c);
}
}  // namespace

void UiSystem::RebuildLayout() {
  auto roots = world_.roots();
  for (auto* r : roots) LayoutTrees(r->transform());
}

void UiSystem::LateStep() {
  RebuildLayout();
  const float dt = world_.clock().unscaledDeltaTime;
  auto list = late_;
  for (auto& ref : list) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (auto* u = ComponentAs<UiLateUpdater>(c)) u->UiLateUpdate(dt);
  }
  std::erase_if(late_, [](const Ref<Component>& r) { return !r; });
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
