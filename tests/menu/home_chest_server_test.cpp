#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/sc_match.hpp"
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

  // The chest text of the reply to a battle's end, once it has arrived.
  template <class Reply, class Request>
  std::string ChestOfBattleEnd(const char* event, const Request& request) {
    auto* reply = dynamic_cast<Reply*>(OSNet::NetManager::Instance().Registered(event));
    if (!reply) return ADD_FAILURE() << "no reply class for " << event, "";
    reply->coin = -1;
    request.Send();
    if (!RunUntil([&] { return reply->coin >= 0; })) return ADD_FAILURE() << "no " << event << " reply", "";
    return rec::TextString(reply->box);
  }
  std::string FreeForAllEnd(int kills) {
    return ChestOfBattleEnd<OSNet::SCEndBattle>(
        "endbattle", OSNet::CSEndBattle{*NetwowkData::uid, 9, 1, 300, 0, 0, 0, 0, 0, kills, 0, 90});
  }
  std::string TeamEnd(int result) {
    return ChestOfBattleEnd<OSNet::SCTeamEndBattle>(
        "team_endbattle", OSNet::CSTeamEndBattle{*NetwowkData::uid, 1, result, "[]", false, false});
  }
  // Back home: the menu fills itself in, and its first request lists the chest slots.
  void BackHome() {
    home->listBonusBoxes.clear();
    UIcontrol::_uiControl->InitInfor("Driver", "", std::make_shared<GameData>());
  }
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

TEST_F(HomeChestServerTest, AChestABattleWinsIsInTheFirstFreeSlotBackHomeAndNoneWhileEverySlotIsTaken) {
  // Every slot taken: the battle's end wins no chest, and home lists the same four.
  EXPECT_EQ(FreeForAllEnd(3), "");
  EXPECT_EQ(TeamEnd(1), "");
  BackHome();
  ASSERT_TRUE(RunUntil([&] { return home->listBonusBoxes.size() == 4; }));
  ASSERT_EQ(server.WaitForReceived("boxlist").back().data, (nlohmann::ordered_json{{"uid", "u-chests"}}));
  EXPECT_EQ(Slot(3)->typeBox, 4);

  // The ready chest of slot 3 opens: the slot empties.
  Slot(3)->ClickOpenBox();
  ASSERT_TRUE(RunUntil([&] { return Rows("ItemsDown") > 0; }));
  EXPECT_EQ(FreeForAllEnd(2), "") << "two kills win no chest";

  // Three kills win a wooden chest, announced in its slot, the first free one.
  const auto chest = nlohmann::json::parse(FreeForAllEnd(3));
  EXPECT_EQ(chest.at("slotId"), 3);
  EXPECT_EQ(chest.at("type"), 1);
  BackHome();
  ASSERT_TRUE(RunUntil([&] { return home->listBonusBoxes.size() == 4; }));
  BoxBonusItem* won = Slot(3);
  EXPECT_TRUE(won->stateActiveBox);
  EXPECT_EQ(won->typeBox, 1);
  EXPECT_EQ(won->state, 0) << "closed, to be unlocked";
  EXPECT_GT(won->maxTime, 0);
  EXPECT_EQ(won->remainTime, won->maxTime);
  EXPECT_EQ(won->gem, won->maxGem) << "its price at its full time";
  EXPECT_EQ(Slot(1)->typeBox, 1);
  EXPECT_EQ(Slot(2)->typeBox, 3) << "the other slots keep their chests";
  EXPECT_EQ(Slot(4)->typeBox, 5);

  // The slots are full again: a won team battle brings coins and no chest.
  EXPECT_EQ(TeamEnd(1), "");
}

}  // namespace

}  // namespace home_chest_server_test
