// The menu's table of screens comes from the screens' own declarations: the
// shell lists them by their index whatever their order in the description,
// and a description holding the shell is refused when two screens declare
// one index, an index is left out, a tab screen has no animator, or an
// opening (named, or a button's by number) finds no declared screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/description.hpp"
#include "menu/menu_openings.hpp"
#include "menu/ui_control.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace menu_screen_table_test {

namespace {

namespace fs = std::filesystem;

// A Menu-like scene: the shell and one bare screen per declared index (named
// S<index>, S<index>b for a repeat), written in the order given, then `more`
// (objects of the menu canvas, written whole).
std::string ShellWithScreens(const std::string& scene, const std::vector<int>& indices, const std::string& more = "") {
  std::string screens;
  std::vector<int> seen;
  for (int index : indices) {
    const bool again = std::find(seen.begin(), seen.end(), index) != seen.end();
    seen.push_back(index);
    const std::string name = "S" + std::to_string(index) + (again ? "b" : "");
    if (!screens.empty()) screens += ", ";
    screens += R"({"name": ")" + name + R"(", "active": false, "components": [{"type": "MenuScreen", "fields": )" +
               R"({"index": )" + std::to_string(index) + R"(, "name": ")" + name + R"("}}]})";
  }
  if (!more.empty()) screens += (screens.empty() ? "" : ", ") + more;
  return R"({"scene": ")" + scene + R"(", "objects": [{"name": "CanvasMenu", "children": [
    {"name": "UIcontrol", "components": [{"type": "UIcontrol", "fields": {"canvasMainMenu": "@CanvasMenu/CanvasMainMenu"}}]},
    {"name": "CanvasMainMenu", "children": [)" +
         screens + "]}]}]}";
}

// The fewest screens a shell needs: every named opening's screen and those below it.
int ScreensTheOpeningsNeed() {
  int highest = -1;
  for (const auto& opening : menu_screen::kOpenings) highest = std::max(highest, opening.screen);
  return highest + 1;
}

// The first named opening of screen `number`.
std::string OpeningOf(int number) {
  for (const auto& opening : menu_screen::kOpenings)
    if (opening.screen == number) return std::string(opening.operation);
  return {};
}

// A menu-canvas object `name` declaring screen `index`, with an Animator or not.
std::string Screen(const std::string& name, int index, bool animator) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "MenuScreen", "fields": {"index": )" +
         std::to_string(index) + R"(, "name": ")" + name + R"("}})" + (animator ? R"(, {"type": "Animator"})" : "") +
         "]}";
}

// A button opening screen `index` by its number.
std::string ButtonOpening(int index) {
  return R"({"name": "BtnOpen", "components": [{"type": "Image"}, {"type": "Button", "fields": {"onClick": )"
         R"([{"target": "@CanvasMenu/UIcontrol", "call": "UIcontrol.ButtonShowScreen", "argument": )" +
         std::to_string(index) + "}]}}]}";
}

std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i < to; ++i) out.push_back(i);
  return out;
}

struct MenuScreenTableTest : ::testing::Test {
  eng::World world;
  fs::path root = fs::temp_directory_path() / ("cb-screens-" + std::to_string(getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());

  void SetUp() override {
    cbtest::RegisterShippedScenes();  // and every game component
    fs::remove_all(root);
    fs::create_directories(root / "content" / "scenes");
  }
  void TearDown() override { fs::remove_all(root); }

  std::vector<std::string> RegisterScene(const std::string& text) {
    std::ofstream(root / "content" / "scenes" / "A.json") << text;
    return eng::scene::RegisterDescriptions(root / "content" / "scenes");
  }
};

TEST_F(MenuScreenTableTest, TheShellListsTheDeclaredScreensByTheirIndex) {
  // One screen past the openings' own, and a tab screen with its animator.
  const int count = ScreensTheOpeningsNeed() + 1;
  std::vector<int> reversed = Range(0, count - 1);
  std::reverse(reversed.begin(), reversed.end());
  const std::string more = Screen("TapSetting", count - 1, true) + ", " + ButtonOpening(count - 1);
  ASSERT_EQ(RegisterScene(ShellWithScreens("Table.Sound", reversed, more)), std::vector<std::string>{});
  world.LoadScene("Table.Sound");
  world.Step(1.0f / 60.0f);
  UIcontrol* ui = UIcontrol::_uiControl.get();
  ASSERT_TRUE(ui);
  ASSERT_EQ(ui->screenMenu.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(ui->screenMenu[count - 1]->name(), "TapSetting");
  for (int i = 0; i < count - 1; ++i) {
    ASSERT_TRUE(ui->screenMenu[i]) << i;
    EXPECT_EQ(ui->screenMenu[i]->name(), "S" + std::to_string(i));
  }
}

TEST_F(MenuScreenTableTest, ABrokenTableIsRefusedNamingTheScreen) {
  const std::string shell = "objects/CanvasMenu/UIcontrol";
  const std::string screens = "objects/CanvasMenu/CanvasMainMenu/";
  struct Case {
    const char* what;
    std::vector<int> indices;
    std::string more;  // further objects of the menu canvas
    std::string error;
  };
  const int needed = ScreensTheOpeningsNeed();
  const std::string next = std::to_string(needed);
  std::vector<int> doubled = Range(0, needed);
  doubled.insert(doubled.begin() + 5, 3);
  std::vector<int> gap = Range(0, needed + 1);
  gap.erase(gap.begin() + 2);
  const std::string last = std::to_string(needed - 1);
  const Case cases[] = {
      {"two screens with one index", doubled, "",
       screens + "S3b: UIcontrol: two screens declare index 3 (also " + screens + "S3)"},
      {"an index the table leaves out", gap, "", screens + "S3: UIcontrol: screen index 2 is declared by no screen"},
      {"an opening with no declared screen", Range(0, needed - 1), "",
       shell + ": UIcontrol: opening \"" + OpeningOf(needed - 1) + "\" shows screen " + last +
           ", which no screen declares"},
      {"a tab screen without an animator", Range(0, needed), Screen("TapProfile", needed, false),
       screens + "TapProfile: UIcontrol: tab screen \"TapProfile\" has no Animator: the shell puts a tab screen "
                 "away by stopping its animator"},
      {"a button opening an undeclared number", Range(0, needed), ButtonOpening(needed),
       screens + "BtnOpen: UIcontrol: onClick: \"ButtonShowScreen\" opens screen " + next +
           ", which no screen declares"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string scene = std::string("Table.") + c.what;
    EXPECT_EQ(RegisterScene(ShellWithScreens(scene, c.indices, c.more)),
              std::vector<std::string>{"content/scenes/A.json: " + c.error});
    EXPECT_FALSE(eng::SceneExists(scene));
  }
}

}  // namespace

}  // namespace menu_screen_table_test
