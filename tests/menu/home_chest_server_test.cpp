#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/support/deliver_replies.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/stand_in_server.hpp"

namespace home_chest_server_test {

namespace {

const std::string kHome = "CanvasMenu/CanvasMainMenu/TapMainMenu";

std::string SlotPath(int slot, const std::string& child = {}) {
  std::string path = kHome;
  path += "/ScrollView/ListBoxesItems/Slot";
  path += std::to_string(slot);
  if (!child.empty()) path += "/" + child;
  return path;
}

// The home screen against the stand-in server's default scenario, every
// request checked against the client's catalogue.
struct HomeChestServerTest : ::testing::Test {
  cbtest::StandInServer server{cbtest::StrictOptions()};
  eng::World world;
  MainMenu* home = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    *NetwowkData::uid = "u-chests";
    OSNet::NetManager::Instance().LoadEvents();
    OSNet::NetManager::Instance().Start(server.Url());
    cbtest::AddScreen(world, "menu/ui_control.json");
    cbtest::AddScreen(world, "menu/popup_open_box.json");
    UIcontrol::_uiControl->ActiveMainMenu();  // the menu canvas opens, and the home screen in it
    home = MainMenu::_mainMenu.get();
    ASSERT_TRUE(home);
  }
  void TearDown() override {
    OSNet::NetManager::Destroy();
    eng::Log::SetEnabled(true);
    EXPECT_TRUE(server.Violations().empty());
  }
  bool RunUntil(const std::function<bool()>& done) { return cbtest::PumpUntil(done, std::chrono::seconds(10), &world); }
  BoxBonusItem* Slot(int slot) { return cbtest::At(world, SlotPath(slot))->GetComponent<BoxBonusItem>(); }
  int Rows(const std::string& row) { return cbtest::ChildCountAt(world, kHome + "/TapBonuses/" + row); }
};

TEST_F(HomeChestServerTest, SlotsInEveryStateThenTheReadyChestOpensAndItsSlotEmpties) {
  OSNet::CSBoxList{*NetwowkData::uid}.Send();
  ASSERT_TRUE(RunUntil([&] { return home->listBonusBoxes.size() == 4; }));
  const struct {
    int state;
    bool counting, ready;
  } slots[] = {{0, false, false}, {1, true, false}, {1, false, true}, {2, false, false}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    BoxBonusItem* slot = Slot(i + 1);
    EXPECT_TRUE(slot->stateActiveBox);
    EXPECT_EQ(slot->state, slots[i].state);
    EXPECT_EQ(slot->counting(), slots[i].counting);
    EXPECT_EQ(cbtest::ActiveAt(world, SlotPath(i + 1, "TxtOpenNow")), slots[i].ready);
  }
  EXPECT_TRUE(*MainMenu::isCountDown);

  // The unlocking chest's details come back for its slot.
  Slot(2)->ClickOpenBox();
  const float before = Slot(2)->maxTime;
  ASSERT_TRUE(RunUntil([&] { return Slot(2)->gem > 0 && Slot(2)->remainTime > 0; }));
  EXPECT_EQ(Slot(2)->maxTime, before);

  // The ready chest opens by time: its five cards, gems and coins are revealed.
  Slot(3)->ClickOpenBox();
  ASSERT_TRUE(RunUntil([&] { return Rows("ItemsDown") > 0; }));
  EXPECT_EQ(Rows("ItemsUp"), 4);
  EXPECT_EQ(Rows("ItemsDown"), 3);

  // The next list no longer holds it.
  OSNet::CSBoxList{*NetwowkData::uid}.Send();
  ASSERT_TRUE(RunUntil([&] { return home->listBonusBoxes.size() == 3; }));
  EXPECT_FALSE(Slot(3)->stateActiveBox);
}

}  // namespace

}  // namespace home_chest_server_test
