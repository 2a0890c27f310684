#pragma once
// Canvas: the root of a UI tree (a root canvas in screen-space overlay takes
// the whole reference screen) or a nested canvas that may override the
// sorting order. CanvasGroup: alpha, interactable and blocksRaycasts for a
// whole subtree; nested groups combine unless a group ignores its parents.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace eng::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;
  int sortingOrder = 0;

  // No canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  // The sorting order that raycasts and drawing use: its own when it is a
  // root or overrides sorting, else its parent canvas's.
  int effectiveSortingOrder() const;
  // Screen-space canvases map world to screen as the identity.
  bool isScreenSpace() const;

  // Sizes a root screen-space canvas's rectangle to the screen.
  void DriveRect();
  void Awake() override;
  void OnEnable() override;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Combined over the enabled groups of the object and its parents.
  static bool AllowsInteraction(const GameObject& object);
  static bool BlocksRaycasts(const GameObject& object);
  static float CombinedAlpha(const GameObject& object);
};

// The object's RectTransform, added when missing (every UI component has one).
RectTransform& RequireRect(GameObject& object);

}  // namespace eng::ui
