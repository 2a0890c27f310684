#include "data/menu/menu_components.hpp"

#include "data/menu/menu_data.hpp"
#include "engine/scene/describe.hpp"

void RegisterDataComponents() {
  eng::scene::Describe<MenuData>("MenuData")
      .Setter<std::string>(
          "spriteSilveStar",
          [](MenuData& d, std::string name) { d.store().spriteSilveStar = eng::ui::Sprite{std::move(name)}; })
      .Setter<std::string>("spriteGoldStar", [](MenuData& d, std::string name) {
        d.store().spriteGoldStar = eng::ui::Sprite{std::move(name)};
      });
}
