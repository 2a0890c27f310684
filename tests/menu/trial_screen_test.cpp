// A new menu screen made only of its own files, with no change to the shell:
// its piece and declaration, its component and the description that adds it
// and one home button to the shipped menu (tests/menu/trial/). The button
// opens it by its declared number, a reply delivered from the stand-in
// server fills its rows, and the shell hides it again though it has no
// animator.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/description.hpp"
#include "engine/ui/button.hpp"
#include "net/net_manager.hpp"
#include "tests/menu/shipped_menu.hpp"
#include "tests/menu/trial_rows_screen.hpp"
#include "tests/support/deliver_replies.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_server.hpp"

namespace trial_screen_test {

namespace {

using cbtest::InMenuCanvas;
using Json = nlohmann::ordered_json;

const std::string kTrial = InMenuCanvas("TrialRows");

struct TrialScreenTest : cbtest::ShippedMenu {
  cbtest::StandInServer server{cbtest::StrictOptions()};

  void BuildMenu() override {
    cbtest::RegisterShippedScenes();
    trial::RegisterTrialRows();
    const auto folder = std::filesystem::path(CB_CONTENT_DIR).parent_path() / "tests" / "menu" / "trial";
    ASSERT_EQ(eng::scene::RegisterDescriptions(folder), std::vector<std::string>{});
    ASSERT_TRUE(world.Instantiate(eng::Template{"TrialMenu"}));
  }
  void SetUp() override {
    ShippedMenu::SetUp();
    OSNet::NetManager& net = OSNet::NetManager::Instance();
    net.Start(server.Url());
    net.Register(std::make_unique<trial::SCTrialRows>());
    ASSERT_TRUE(cbtest::PumpUntil([&] { return server.Clients().size() == 1; }));
  }
  void TearDown() override {
    OSNet::NetManager::Destroy();
    ShippedMenu::TearDown();
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> texts;
    for (const char* row : {"/Row0", "/Row1", "/Row2"}) texts.push_back(cbtest::TextAt(world, kTrial + row));
    return texts;
  }
  // Pushes the reply and delivers it, with the menu's frames running.
  bool Deliver(const Json& rows, const std::vector<std::string>& shown) {
    server.Push("trial_rows", {{"status", 1}, {"rows", rows}});
    return cbtest::PumpUntil([&] { return Rows() == shown; }, std::chrono::seconds(10), &world);
  }
};

TEST_F(TrialScreenTest, TheHomeButtonOpensItAReplyFillsItsRowsAndTheShellHidesItAgain) {
  EXPECT_FALSE(cbtest::ActiveAt(world, kTrial));
  ASSERT_TRUE(cbtest::At(world, InMenuCanvas("TapMainMenu/BtnTrialRows"))->GetComponent<eng::ui::Button>()->Press());
  Run(0.05);
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TrialRows"});
  EXPECT_TRUE(Top("isTab"));
  EXPECT_FALSE(Top("isHome"));

  EXPECT_TRUE(Deliver({"first", "second", "third"}, {"first", "second", "third"}));
  // A shorter list empties the rows past it; a longer one shows its first three.
  EXPECT_TRUE(Deliver({"only"}, {"only", "", ""}));
  EXPECT_TRUE(Deliver({"a", "b", "c", "d"}, {"a", "b", "c"}));

  ui->ButtonShowHome();
  EXPECT_FALSE(cbtest::ActiveAt(world, kTrial));
  EXPECT_EQ(ShowingScreens(), std::vector<std::string>{"TapMainMenu"});
}

}  // namespace

}  // namespace trial_screen_test
