/*
 * Builds widgets in layers: CreateRect makes an object with a sized rectangle, CreateImage adds an
 * image to it, and most widget builders put their component on that same image object and then
 * connect child parts to its fields. Children have fixed names, so renaming one here breaks code
 * that looks it up by name. Parts that must follow their parent's size go through Stretch; the
 * others keep the size given at creation.
 */
#include "engine/ui/ui_factory.hpp"

namespace eng::ui {

GameObject* CreateCanvas(World& world, std::string name, int sortingOrder) {
  GameObject* go = world.CreateObject(std::move(name));
  RequireRect(*go);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->DriveRect();
  return go;
}

GameObject* CreateRect(World& world, std::string name, Transform* parent, Vector2 size, Vector2 anchoredPosition) {
  GameObject* go = world.CreateObject(std::move(name), parent);
  RectTransform& rt = RequireRect(*go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(anchoredPosition);
  return go;
}

Image* CreateImage(World& world, std::string name, Transform* parent, Vector2 size, Vector2 anchoredPosition) {
  return CreateRect(world, std::move(name), parent, size, anchoredPosition)->AddComponent<Image>();
}

Button* CreateButton(World& world, std::string name, Transform* parent, Vector2 size, Vector2 anchoredPosition) {
  // Image and button share one object, so the button's rectangle is also the image's.
  Image* image = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* button = image->gameObject().AddComponent<Button>();
  button->targetGraphic = image;
  return button;
}

Text* CreateText(World& world, std::string name, Transform* parent, std::string text, Vector2 size,
                 Vector2 anchoredPosition) {
  auto* label = CreateRect(world, std::move(name), parent, size, anchoredPosition)->AddComponent<Text>();
  label->SetText(std::move(text));
  return label;
}

Toggle* CreateToggle(World& world, std::string name, Transform* parent, ToggleGroup* group, Vector2 size,
                     Vector2 anchoredPosition) {
  Image* background = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* toggle = background->gameObject().AddComponent<Toggle>();
  toggle->targetGraphic = background;
  // The check mark takes the background's size once. It is not stretched, so resizing the
  // background later leaves it as it was.
  toggle->graphic = CreateImage(world, "Checkmark", &background->transform(), size);
  // Goes through SetGroup, since a toggle that is already enabled has passed its OnEnable without
  // a group and would not be registered otherwise.
  if (group) toggle->SetGroup(group);
  return toggle;
}

ToggleGroup* CreateToggleGroup(World& world, std::string name, Transform* parent, Vector2 size,
                               Vector2 anchoredPosition) {
  return CreateRect(world, std::move(name), parent, size, anchoredPosition)->AddComponent<ToggleGroup>();
}

namespace {
// A stretched child with a stretched child image: the track of a slider or scrollbar.
RectTransform& CreateTrack(World& world, Transform* parent, std::string area, std::string part) {
  GameObject* areaObject = CreateRect(world, std::move(area), parent);
  // Replaces the default 100 x 100 size, so the area follows the widget's rectangle.
  Stretch(RequireRect(*areaObject));
  Image* image = CreateImage(world, std::move(part), &areaObject->transform());
  // Full stretch is only the starting state: the owner's UpdateVisuals rewrites the anchors along
  // its axis, while the other axis stays stretched across the area.
  Stretch(image->rectTransform());
  return image->rectTransform();
}
}  // namespace

Slider* CreateSlider(World& world, std::string name, Transform* parent, Vector2 size, Vector2 anchoredPosition) {
  Image* background = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* slider = background->gameObject().AddComponent<Slider>();
  // Fill and handle each get an area of their own, as their anchors are fractions of their parent.
  // Pointer positions are measured in the handle's area.
  slider->fillRect = &CreateTrack(world, &background->transform(), "Fill Area", "Fill");
  RectTransform& handle = CreateTrack(world, &background->transform(), "Handle Slide Area", "Handle");
  // UpdateVisuals joins the handle's anchors along x, where the size delta then is the whole
  // width: a 160 x 20 slider gets a handle 20 wide. The 0 keeps it as high as its area.
  handle.SetSizeDelta({size.y, 0});
  slider->handleRect = &handle;
  // CreateTrack hands back only the rectangle, so the image is fetched from its object.
  slider->targetGraphic = handle.gameObject().GetComponent<Image>();
  return slider;
}

Scrollbar* CreateScrollbar(World& world, std::string name, Transform* parent, SliderDirection direction, Vector2 size,
                           Vector2 anchoredPosition) {
  Image* background = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* bar = background->gameObject().AddComponent<Scrollbar>();
  bar->direction = direction;
  // No size delta is set, unlike for the slider: a scrollbar handle gets its length from the
  // distance between its anchors, and an extra size would make it longer than size_ says.
  RectTransform& handle = CreateTrack(world, &background->transform(), "Sliding Area", "Handle");
  bar->handleRect = &handle;
  bar->targetGraphic = handle.gameObject().GetComponent<Image>();
  return bar;
}

ScrollRect* CreateScrollView(World& world, std::string name, Transform* parent, Vector2 size,
                             Vector2 anchoredPosition) {
  Image* frame = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* scroll = frame->gameObject().AddComponent<ScrollRect>();
  GameObject* viewport = &CreateImage(world, "Viewport", &frame->transform())->gameObject();
  Stretch(RequireRect(*viewport));
  GameObject* content = CreateRect(world, "Content", &viewport->transform());
  RectTransform& c = RequireRect(*content);
  // Both anchors lie on the viewport's top edge, from left to right. Along x the size delta is
  // then added to the viewport's width, while along y it is the height itself.
  c.SetAnchors({0, 1}, {1, 1});
  // With the pivot at the top, content that grows taller extends downward and its top edge stays
  // in place.
  c.SetPivot({0.5f, 1});
  // Starts exactly as high as the view, so there is nothing to scroll until the content is made
  // taller.
  c.SetSizeDelta({0, size.y});
  c.SetAnchoredPosition({0, 0});
  scroll->viewport = &RequireRect(*viewport);
  scroll->content = &c;
  scroll->horizontal = false;
  return scroll;
}

InputField* CreateInputField(World& world, std::string name, Transform* parent, Vector2 size,
                             Vector2 anchoredPosition) {
  Image* background = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* input = background->gameObject().AddComponent<InputField>();
  input->targetGraphic = background;
  // Both texts get the field's size at creation and do not follow a later resize, as they are not
  // stretched.
  Text* placeholder = CreateText(world, "Placeholder", &background->transform(), {}, size);
  Text* text = CreateText(world, "Text", &background->transform(), {}, size);
  input->placeholder = placeholder;
  input->textComponent = text;
  return input;
}

Dropdown* CreateDropdown(World& world, std::string name, Transform* parent, Vector2 size, Vector2 anchoredPosition) {
  Image* background = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* dropdown = background->gameObject().AddComponent<Dropdown>();
  dropdown->targetGraphic = background;
  dropdown->captionText = CreateText(world, "Label", &background->transform(), {}, size);
  return dropdown;
}

PageView* CreatePageView(World& world, std::string name, Transform* parent, Vector2 size, Vector2 anchoredPosition) {
  // Takes the vertical scroll view and turns it sideways, so the axis flags and the content's
  // anchors, pivot and size must all be set anew.
  ScrollRect* scroll = CreateScrollView(world, std::move(name), parent, size, anchoredPosition);
  scroll->horizontal = true;
  scroll->vertical = false;
  RectTransform& content = *scroll->content;
  // Now the left edge at full height: the size delta's x is the width itself, and y is added to
  // the viewport's height. A 600 x 300 view starts with content 600 wide, one page, and the left
  // pivot lets wider content extend to the right.
  content.SetAnchors({0, 0}, {0, 1});
  content.SetPivot({0, 0.5f});
  content.SetSizeDelta({size.x, 0});
  auto* pages = scroll->gameObject().AddComponent<PageView>();
  pages->scrollRect = scroll;
  return pages;
}

void Stretch(RectTransform& rt, Vector2 offsetMin, Vector2 offsetMax) {
  // With the anchors on the parent's corners, the offsets are distances from those corners. An
  // inset therefore needs a positive offsetMin and a negative offsetMax: {10, 10} and {-10, -10}
  // in a 200 x 100 parent give 180 x 80.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin(offsetMin);
  rt.SetOffsetMax(offsetMax);
}

}  // namespace eng::ui
