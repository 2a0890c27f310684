#pragma once
// Shorthands for scene builders and tests: UI objects with their rectangle set.
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/page_view.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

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
// A UI object with a Text.
Text* CreateText(World& world, std::string name, Transform* parent, std::string text = {}, Vector2 size = {160, 30},
                 Vector2 anchoredPosition = {});
// An image with a Toggle, its check mark a child image ("Checkmark"), in `group` when given.
Toggle* CreateToggle(World& world, std::string name, Transform* parent, ToggleGroup* group = nullptr,
                     Vector2 size = {40, 40}, Vector2 anchoredPosition = {});
// An object holding a ToggleGroup.
ToggleGroup* CreateToggleGroup(World& world, std::string name, Transform* parent, Vector2 size = {100, 100},
                               Vector2 anchoredPosition = {});
// A background image with a Slider, its fill ("Fill Area/Fill") and handle ("Handle Slide Area/Handle").
Slider* CreateSlider(World& world, std::string name, Transform* parent, Vector2 size = {160, 20},
                     Vector2 anchoredPosition = {});
// A background image with a Scrollbar and its handle ("Sliding Area/Handle").
Scrollbar* CreateScrollbar(World& world, std::string name, Transform* parent, SliderDirection direction,
                           Vector2 size = {20, 160}, Vector2 anchoredPosition = {});
// An image with a ScrollRect over a child "Viewport" holding "Content" (anchored at the top,
// stretched across the view); scrolls vertically.
ScrollRect* CreateScrollView(World& world, std::string name, Transform* parent, Vector2 size = {200, 200},
                             Vector2 anchoredPosition = {});
// An image with an InputField, its "Text" and "Placeholder" children.
InputField* CreateInputField(World& world, std::string name, Transform* parent, Vector2 size = {160, 30},
                             Vector2 anchoredPosition = {});
// An image with a Dropdown and its caption ("Label").
Dropdown* CreateDropdown(World& world, std::string name, Transform* parent, Vector2 size = {160, 30},
                         Vector2 anchoredPosition = {});
// A UI object with a layout group (Horizontal, Vertical or Grid) or a LayoutElement.
template <class Layout>
requires std::is_base_of_v<LayoutGroup, Layout> || std::is_same_v<Layout, LayoutElement> Layout* CreateLayout(
    World& world, std::string name, Transform* parent, Vector2 size = {100, 100}, Vector2 anchoredPosition = {}) {
  return CreateRect(world, std::move(name), parent, size, anchoredPosition)->AddComponent<Layout>();
}
// A horizontal scroll view whose content's children are the pages, with a PageView on it.
PageView* CreatePageView(World& world, std::string name, Transform* parent, Vector2 size = {600, 300},
                         Vector2 anchoredPosition = {});
// Stretches a rectangle over its parent, inset by the offsets.
void Stretch(RectTransform& rt, Vector2 offsetMin = {}, Vector2 offsetMax = {});

}  // namespace eng::ui
