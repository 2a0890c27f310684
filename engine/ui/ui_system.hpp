#pragma once
// Per-world UI service: the screen size, and the once-a-frame UI step that
// runs after LateUpdate (the late frame hook): the layout pass over every
// active UI tree, then the widgets that follow the layout (scroll views and
// the custom lists), in the order they were enabled.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"

namespace eng::ui {

// A component that wants a call after each frame's layout pass.
class UiLateUpdater {
 public:
  virtual ~UiLateUpdater() = default;
  virtual void UiLateUpdate(float unscaledDeltaTime) = 0;
};

class UiSystem : public Service {
 public:
  // The reference screen: landscape, and the size every root canvas takes.
  static constexpr Vector2 kReferenceScreen{1920, 1080};

  explicit UiSystem(World& world);
  ~UiSystem() override;

  World& world() const { return world_; }
  Vector2 screenSize() const { return screen_; }

  // Runs the layout pass over every active UI tree now (as the frame does).
  void RebuildLayout();
  // The frame's UI step: layout, then the late updaters.
  void LateStep();

  void AddLateUpdater(Component* c);
  void RemoveLateUpdater(Component* c);

 private:
  World& world_;
  Vector2 screen_ = kReferenceScreen;
  int hook_ = 0;
  std::vector<Ref<Component>> late_;
};

}  // namespace eng::ui
