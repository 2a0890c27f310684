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
  Image* image = CreateImage(world, std::move(name), parent, size, anchoredPosition);
  auto* button = image->gameObject().AddComponent<Button>();
  button->targetGraphic = image;
  return button;
}

void Stretch(RectTransform& rt, Vector2 offsetMin, Vector2 offsetMax) {
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetOffsetMin(offsetMin);
  rt.SetOffsetMax(offsetMax);
}

}  // namespace eng::ui
