#pragma once
// Shorthands for scene builders and tests: UI objects with their rectangle set.
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {

// A root screen-space overlay canvas covering the reference screen.
GameObject* CreateCanvas(World& world, std::string name = "Canvas", int sortingOrder = 0);
// A UI object under `parent` with centred anchors, a size and an anchored position.
GameObject* CreateRect(World& world, std::string name, Transform* parent, Vector2 size = {100, 100},
                       Vector2 anchoredPosition = {});
// The same with an Image (a raycast target).
Image* CreateImage(World& world, std::string name, Transform* parent, Vector2 size = {100, 100},
                   Vector2 anchoredPosition = {});
// An image with a Button whose target graphic it is.
Button* CreateButton(World& world, std::string name, Transform* parent, Vector2 size = {160, 60},
                     Vector2 anchoredPosition = {});
// Stretches a rectangle over its parent, inset by the offsets.
void Stretch(RectTransform& rt, Vector2 offsetMin = {}, Vector2 offsetMax = {});

}  // namespace eng::ui
