// The menu's table of screens comes from the screens' own declarations: the
// shell lists them by their index whatever their order in the description,
// and a description holding the shell is refused when two screens declare
// one index, an index is left out, or an opening finds no declared screen.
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
#include "menu/ui_control.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace menu_screen_table_test {

namespace {

namespace fs = std::filesystem;

// A Menu-like scene: the shell and one bare screen per declared index (named
// S<index>, or `rename` for a repeat), written in the order given.
std::string ShellWithScreens(const std::string& scene, const std::vector<int>& indices) {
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
  return R"({"scene": ")" + scene + R"(", "objects": [{"name": "CanvasMenu", "children": [
    {"name": "UIcontrol", "components": [{"type": "UIcontrol", "fields": {"canvasMainMenu": "@CanvasMenu/CanvasMainMenu"}}]},
    {"name": "CanvasMainMenu", "children": [)" +
         screens + "]}]}]}";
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
  std::vector<int> reversed = Range(0, 15);
  std::reverse(reversed.begin(), reversed.end());
  ASSERT_EQ(RegisterScene(ShellWithScreens("Table.Sound", reversed)), std::vector<std::string>{});
  world.LoadScene("Table.Sound");
  world.Step(1.0f / 60.0f);
  UIcontrol* ui = UIcontrol::_uiControl.get();
  ASSERT_TRUE(ui);
  ASSERT_EQ(ui->screenMenu.size(), 15u);
  for (int i = 0; i < 15; ++i) {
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
    std::string error;
  };
  std::vector<int> doubled = Range(0, 15);
  doubled.insert(doubled.begin() + 5, 3);
  std::vector<int> gap = Range(0, 16);
  gap.erase(gap.begin() + 2);
  const Case cases[] = {
      {"two screens with one index", doubled,
       screens + "S3b: UIcontrol: two screens declare index 3 (also " + screens + "S3)"},
      {"an index the table leaves out", gap, screens + "S3: UIcontrol: screen index 2 is declared by no screen"},
      {"an opening with no declared screen", Range(0, 14),
       shell + ": UIcontrol: opening \"ButtonShowGarage\" shows screen 14, which no screen declares"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string scene = std::string("Table.") + c.what;
    EXPECT_EQ(RegisterScene(ShellWithScreens(scene, c.indices)),
              std::vector<std::string>{"content/scenes/A.json: " + c.error});
    EXPECT_FALSE(eng::SceneExists(scene));
  }
}

}  // namespace

}  // namespace menu_screen_table_test
