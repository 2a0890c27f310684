#pragma once
// Per-world UI service: the screen size, and the once-a-frame UI step that
// runs after LateUpdate (the late frame hook): the layout pass over the
// active UI trees that changed, then the widgets that follow the layout
// (scroll views and the custom lists), in the order they were enabled.
//
// A tree (a top rectangle and everything below it) is laid out when one of
// its rectangles changed size, anchors, pivot or place, a text or picture in
// it changed, an object or a layout component in it was switched on or off,
// an object moved in or out of it, or a layout component's settings changed
// (compared once a frame). What the pass itself moves is looked at again in
// the next frame's pass, until a pass changes nothing; an idle screen lays
// out nothing.
#include <bit>
#include <cstdint>
#include <type_traits>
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

// A layout component whose public settings the UI step compares once a frame:
// a change marks its tree for layout.
class LayoutSettingsWatch {
 public:
  virtual ~LayoutSettingsWatch() = default;
  // A digest of every setting that changes the layout.
  virtual std::uint64_t LayoutSettingsDigest() const = 0;

 private:
  friend class UiSystem;
  std::uint64_t seenDigest_ = 0;
};

// A digest of setting values (numbers, flags, enumerations) for LayoutSettingsDigest.
template <class... Values>
std::uint64_t DigestOf(const Values&... values) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  auto bits = [](const auto& v) -> std::uint64_t {
    using V = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<V, float>) {
      return std::bit_cast<std::uint32_t>(v);
    } else {
      return static_cast<std::uint64_t>(v);
    }
  };
  (mix(bits(values)), ...);
  return h;
}

class UiSystem : public Service {
 public:
  // The reference screen: landscape, and the size every root canvas takes.
  static constexpr Vector2 kReferenceScreen{1920, 1080};

  explicit UiSystem(World& world);
  ~UiSystem() override;

  World& world() const { return world_; }
  Vector2 screenSize() const { return screen_; }

  // Runs the layout pass over every active UI tree now, changed or not.
  void RebuildLayout();
  // The frame's UI step: layout of the changed trees, then the late updaters.
  void LateStep();
  // The trees the last pass laid out.
  int treesLaidOut() const { return treesLaidOut_; }

  // The tree holding this object is laid out in the next pass.
  void MarkForLayout(const Transform& t);
  // Settings compared once a frame while the component is enabled.
  void Watch(Component* c);
  void Unwatch(Component* c);

  void AddLateUpdater(Component* c);
  void RemoveLateUpdater(Component* c);

 private:
  void LayOutChanged();
  void CompareWatched();

  World& world_;
  Vector2 screen_ = kReferenceScreen;
  int hook_ = 0;
  int hierarchyListener_ = 0;
  bool everything_ = true;  // the first pass lays out every tree
  int treesLaidOut_ = 0;
  std::vector<Ref<Component>> changed_;  // top rectangles of the changed trees
  std::vector<Ref<Component>> watched_;
  std::vector<Ref<Component>> late_;
};

// Marks the component's tree for the next layout pass of its world's UI step
// (nothing when the world has no UI step yet: its first pass lays out all).
void MarkForLayout(const Component& c);

}  // namespace eng::ui
