/*
 * Checks that the screens declared in a scene description form a complete menu table, and
 * describes the MenuScreen component they are declared with. CheckTable first collects the screens
 * by number, then tests that set for gaps, and last compares it with the openings written in code
 * and those written in button events. The first fault found ends the check and is returned; an
 * empty result means the table is accepted.
 */
#include "menu/menu_screen.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/scene/describe.hpp"
#include "menu/menu_openings.hpp"

namespace menu_screen {

namespace {

using eng::scene::DescribedComponent;
using eng::scene::RuleFault;
using eng::scene::Value;

// The object's own name, the last step of its entry ("objects/A/B" → "B").
std::string_view ObjectName(const DescribedComponent& c) {
  const std::string_view entry = *c.entry;
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole entry is the name. The
  // view points into the component's entry text and must not outlive it.
  return entry.substr(entry.rfind('/') + 1);
}

// Two components sit on the same object when both entry and file match; the entry alone is not
// taken as enough.
bool HasComponent(const std::vector<DescribedComponent>& all, const DescribedComponent& on, std::string_view type) {
  return std::any_of(all.begin(), all.end(), [&](const DescribedComponent& c) {
    return c.type->name == type && *c.entry == *on.entry && *c.file == *on.file;
  });
}

// A tab screen stays active when put away: without an animator to stop, it
// would never leave the screen.
std::optional<RuleFault> CheckTabAnimator(const DescribedComponent& screen,
                                          const std::vector<DescribedComponent>& all) {
  const std::string_view name = ObjectName(screen);
  const auto& tabs = UIcontrol::arrayActiveTapsNames;
  if (std::find(tabs.begin(), tabs.end(), name) == tabs.end() || HasComponent(all, screen, "Animator"))
    return std::nullopt;
  return RuleFault{&screen, "tab screen \"" + std::string(name) +
                                "\" has no Animator: the shell puts a tab screen away by stopping its animator"};
}

// The screen numbers the event entries of `c` open through `ButtonShowScreen`.
std::optional<RuleFault> CheckOpeningsByNumber(const DescribedComponent& c,
                                               const std::map<std::int64_t, const DescribedComponent*>& declared) {
  // Must match the shell's registered name and its method name, joined by a dot.
  static constexpr std::string_view kCall = "UIcontrol.ButtonShowScreen";
  for (const auto& [field, value] : *c.fields) {
    // Event entries are looked for in array fields only, and within them only in objects.
    if (!value.isArray()) continue;
    for (const Value& entry : value.array()) {
      const Value* call = entry.isObject() ? entry.Find("call") : nullptr;
      if (!call || !call->isString() || call->string() != kCall) continue;
      const Value* argument = entry.Find("argument");
      if (!argument || !argument->isInteger()) continue;  // the call's own check refuses it
      if (!declared.contains(argument->integer()))
        return RuleFault{&c, field->name + ": \"ButtonShowScreen\" opens screen " +
                                 std::to_string(argument->integer()) + ", which no screen declares"};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<RuleFault> CheckTable(const DescribedComponent&, const std::vector<DescribedComponent>& all) {
  // Ordered by number, which the search for gaps below relies on.
  std::map<std::int64_t, const DescribedComponent*> declared;
  for (const auto& c : all) {
    if (c.type->name != "MenuScreen") continue;
    const Value* index = c.Field("index");
    if (!index || !index->isInteger()) return RuleFault{&c, "a menu screen needs its \"index\""};
    // On a duplicate, emplace keeps the first screen, so the lookup in the message names the
    // earlier declaration.
    if (!declared.emplace(index->integer(), &c).second)
      return RuleFault{&c, "two screens declare index " + std::to_string(index->integer()) + " (also " +
                               *declared[index->integer()]->entry + ")"};
    if (auto fault = CheckTabAnimator(c, all)) return fault;
  }
  // With 0, 1 and 3 declared, the third step expects 2, meets 3 and reports 2 as missing. A
  // negative number sorts first and fails against 0. A number missing at the end leaves no gap
  // here.
  std::int64_t expected = 0;
  for (const auto& [index, at] : declared) {
    if (index != expected)
      return RuleFault{at, "screen index " + std::to_string(expected) + " is declared by no screen"};
    ++expected;
  }
  // Catches a missing last number too: without screen 14 the run 0 to 13 has no gap, but the
  // ButtonShowGarage row fails. The fault names no component, since the row lives in code.
  for (const Opening& opening : kOpenings)
    if (!declared.contains(opening.screen))
      return RuleFault{nullptr, "opening \"" + std::string(opening.operation) + "\" shows screen " +
                                    std::to_string(opening.screen) + ", which no screen declares"};
  for (const auto& c : all)
    if (auto fault = CheckOpeningsByNumber(c, declared)) return fault;
  return std::nullopt;
}

}  // namespace menu_screen

void RegisterMenuScreen() {
  // The setters fill optional members, so a key left out keeps them unset, which differs from an
  // empty string.
  eng::scene::Describe<MenuScreen>("MenuScreen")
      .Single()
      .Field<&MenuScreen::index>()
      .Field<&MenuScreen::name>()
      .Setter<std::string>("tab", [](MenuScreen& s, std::string tab) { s.tab = std::move(tab); })
      .Field<&MenuScreen::topOn>()
      .Field<&MenuScreen::topOff>()
      .Setter<std::string>("title", [](MenuScreen& s, std::string title) { s.title = std::move(title); })
      .Setter<int>("backIndex", [](MenuScreen& s, int index) { s.backIndex = index; })
      .Field<&MenuScreen::lobbyLocked>()
      .Setter<std::string>("bottomState", [](MenuScreen& s, std::string state) { s.bottomState = std::move(state); })
      .Field<&MenuScreen::showCarModels>();
}
