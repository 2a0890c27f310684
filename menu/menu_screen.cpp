#include "menu/menu_screen.hpp"

#include <map>
#include <utility>

#include "engine/scene/describe.hpp"

namespace menu_screen {

std::optional<eng::scene::RuleFault> CheckTable(const eng::scene::DescribedComponent&,
                                                const std::vector<eng::scene::DescribedComponent>& all) {
  std::map<std::int64_t, const eng::scene::DescribedComponent*> declared;
  for (const auto& c : all) {
    if (c.type->name != "MenuScreen") continue;
    const eng::scene::Value* index = c.Field("index");
    if (!index || !index->isInteger()) return eng::scene::RuleFault{&c, "a menu screen needs its \"index\""};
    if (!declared.emplace(index->integer(), &c).second)
      return eng::scene::RuleFault{&c, "two screens declare index " + std::to_string(index->integer()) + " (also " +
                                           *declared[index->integer()]->entry + ")"};
  }
  std::int64_t expected = 0;
  for (const auto& [index, at] : declared) {
    if (index != expected)
      return eng::scene::RuleFault{at, "screen index " + std::to_string(expected) + " is declared by no screen"};
    ++expected;
  }
  for (const Opening& opening : kOpenings)
    if (!declared.contains(opening.screen))
      return eng::scene::RuleFault{nullptr, "opening \"" + std::string(opening.operation) + "\" shows screen " +
                                                std::to_string(opening.screen) + ", which no screen declares"};
  return std::nullopt;
}

}  // namespace menu_screen

void RegisterMenuScreen() {
  eng::scene::Describe<MenuScreen>("MenuScreen")
      .Single()
      .Field<&MenuScreen::index>()
      .Field<&MenuScreen::name>()
      .Setter<std::string>("tab", [](MenuScreen& s, std::string tab) { s.tab = std::move(tab); })
      .Field<&MenuScreen::topOn>()
      .Field<&MenuScreen::topOff>()
      .Setter<std::string>("title", [](MenuScreen& s, std::string title) { s.title = std::move(title); });
}
