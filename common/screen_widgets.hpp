#pragma once
// What a screen shows through its scene-supplied widgets: an object shown or
// hidden, a text, a badge with its count, a list or grid with one item object
// per entry. A missing widget shows nothing.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_factory.hpp"

namespace screen {

// The most item objects a list shows; longer lists show their first ones.
inline constexpr std::size_t kMaxListItems = 1000;

inline void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

inline void ShowText(const eng::Ref<eng::ui::Text>& text, std::string value) {
  if (eng::ui::Text* t = text.get()) t->SetText(std::move(value));
}

// The badge shows while `count` is above zero, with the count as its text.
inline void Badge(const eng::Ref<eng::GameObject>& badge, const eng::Ref<eng::ui::Text>& text, long long count) {
  Show(badge, count > 0);
  ShowText(text, count > 0 ? std::to_string(count) : std::string());
}

// Empties `container`: its items leave it at once and are destroyed at the
// end of the frame.
inline void Clear(eng::GameObject* container) {
  if (!container) return;
  eng::Transform& at = container->transform();
  while (at.childCount() > 0) {
    eng::GameObject& old = at.GetChild(at.childCount() - 1)->gameObject();
    old.transform().SetParent(nullptr, false);
    container->world().Destroy(&old);
  }
}

// Replaces the items of `container` with `count` objects named "Item 0",
// "Item 1", ...
inline void Fill(const eng::Ref<eng::GameObject>& container, std::size_t count) {
  eng::GameObject* list = container.get();
  if (!list) return;
  Clear(list);
  eng::Transform& at = list->transform();
  eng::World& world = list->world();
  const std::size_t shown = std::min(count, kMaxListItems);
  for (std::size_t i = 0; i < shown; ++i) eng::ui::CreateRect(world, "Item " + std::to_string(i), &at);
}

}  // namespace screen
