/*
 * Checks the text that durations turn into and the chest popup built from the shell and popup
 * screens. The popup tests share a fixture that loads both screens into a fresh world, gives the
 * user 100 gems and supplies a chest slot. They open the popup with a chest's time, price and
 * rewards, then read texts, visibility and button states back from the scene. The last test
 * presses both unlock buttons and follows them to the slot stored on the home, the requests sent
 * and the analytics events.
 */
#include <gtest/gtest.h>

#include "common/manage_event_log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/main_menu.hpp"
#include "menu/popups/duration_text.hpp"
#include "menu/popups/popup_manager.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "tests/support/screens.hpp"
#include "tests/support/sent_requests.hpp"

namespace popup_manager_test {

namespace {

// The largest unit present picks the format, and what is smaller than its second unit is cut off,
// not rounded: 3725 s is 1 h, 2 min and 5 s and reads "01h02". Days are not padded, while hours,
// minutes and seconds take two digits.
TEST(DurationTextTest, DaysAndHoursHoursAndMinutesOrMinutesAndSeconds) {
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {
      {86400 + 3600 + 60, "1d 01"},  // one day, one hour, one minute
      {3600 + 120 + 5, "01h02"},     // one hour, two minutes, five seconds
      {125, "02min05"},              // two minutes, five seconds
      {0, "00min00"},
      {59.9, "00min59"},                 // whole seconds
      {3 * 86400 + 23 * 3600, "3d 23"},  // hours stay within the day
      {-30, "00min00"},                  // a time already past reads as none
  };
  for (const auto& c : cases) EXPECT_EQ(duration_text::Format(c.seconds, "d", "h", "min"), c.shown) << c.seconds;
}

constexpr const char* kPanel = "CanvasMenu/PanelPopupOpenbox";

struct PopupManagerTest : ::testing::Test {
  eng::World world;
  cbtest::SentRequests sent;
  PopupManager* popup = nullptr;
  UIcontrol* shell = nullptr;
  BoxBonusItem* slot = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    *NetwowkData::uid = "user-3";
    cbtest::AddScreen(world, "menu/ui_control.json");
    cbtest::AddScreen(world, "menu/popup_open_box.json");
    shell = UIcontrol::_uiControl.get();
    popup = PopupManager::Instance();
    // A fatal failure here keeps the test body from running, so the tests use both pointers
    // without checking them.
    ASSERT_TRUE(shell && popup);
    slot = world.CreateObject("Slot")->AddComponent<BoxBonusItem>();
    slot->slotID = 2;
    slot->typeBox = 4;
    // This balance is what the price cases are measured against: 100 is the highest price that
    // leaves the gem button usable.
    shell->ShowTopBar("ann", 0, 100);  // 100 gems
  }
  // The log switch is static and outlives the fixture's world, so it is turned back on for the
  // tests that follow.
  void TearDown() override { eng::Log::SetEnabled(true); }
  std::string Text(const std::string& child) { return cbtest::TextAt(world, std::string(kPanel) + "/" + child); }
  bool Shown(const std::string& child) { return cbtest::ActiveAt(world, std::string(kPanel) + "/" + child); }
  bool GemButtonUsable() { return popup->btnPurchase->interactable(); }
  // A closed gold chest of slot 2: 1 h 2 min 5 s, coins 0..0, gems 5..10, no cards.
  void OpenClosed(int gemPrice) {
    // The zero card count and the 0..0 coin range are what hide those rows. The last argument is 1
    // for a closed chest; the unlocking chest below passes 0.
    popup->OpenpanelPopupUnlockBox(slot, {"chest_gold", {}}, {"fx_gold", {}}, 4, 3725, gemPrice, 0, 0, 0, 5, 10, 2, 1);
  }
};

TEST_F(PopupManagerTest, ClosedChestShowsOnlyTheRowsItHasAndItsFullTimeAndPrice) {
  OpenClosed(100);
  EXPECT_TRUE(cbtest::ActiveAt(world, kPanel));
  EXPECT_FALSE(popup->openPopUp);
  EXPECT_FALSE(Shown("TxtCoin"));
  EXPECT_TRUE(Shown("GemRow"));
  EXPECT_EQ(Text("GemRow/TxtGem"), "x5 - x10");
  EXPECT_FALSE(Shown("CardRow"));
  EXPECT_EQ(Text("TxtTimeUnlock"), "01h02");
  EXPECT_EQ(Text("BtnPurchase/TxtGemUnlock"), "100");
  EXPECT_TRUE(GemButtonUsable());  // an exact balance pays
  EXPECT_TRUE(Shown("BtnUnlocktime"));
  EXPECT_TRUE(popup->btnUnlocktime->interactable());
  EXPECT_FALSE(Shown("TxtInprogress"));
}

TEST_F(PopupManagerTest, GemButtonFollowsTheUsersGems) {
  const struct {
    int price;
    bool usable;
  } cases[] = {{99, true}, {100, true}, {101, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    popup->SetGemUnlock(c.price);
    EXPECT_EQ(GemButtonUsable(), c.usable);
    EXPECT_EQ(popup->imgbtnUnlockgem->sprite().name, c.usable ? "button_active" : "button_inactive");
  }
  // The loop's last price, 101, left the button unusable. Were -1 taken as a price, 100 gems would
  // cover it and the button would become usable.
  popup->SetTimeAndGem("00min30", -1);  // no price from the countdown: the button stays
  EXPECT_EQ(Text("TxtTimeUnlock"), "00min30");
  EXPECT_FALSE(GemButtonUsable());
}

TEST_F(PopupManagerTest, WhileAnotherChestUnlocksTheTimeButtonGivesWayToTheNote) {
  *MainMenu::isCountDown = true;
  // The countdown flag is static, so it is set before opening and cleared at the end; left on, it
  // would hide the time button in other tests. The price of 40 is within the balance, so the gem
  // button stays usable.
  OpenClosed(40);
  EXPECT_FALSE(Shown("BtnUnlocktime"));
  EXPECT_TRUE(Shown("TxtInprogress"));
  EXPECT_TRUE(GemButtonUsable());
  *MainMenu::isCountDown = false;
}

TEST_F(PopupManagerTest, UnlockingChestFeedsFromTheCountdownAndGoingHomeKeepsItOpen) {
  popup->OpenpanelPopupUnlockBox(slot, {}, {}, 4, 125, 0, 3, 10, 20, 0, 0, 2, 0);
  EXPECT_TRUE(popup->openPopUp);
  EXPECT_TRUE(Shown("TxtCoin"));
  EXPECT_EQ(Text("TxtCoin"), "x10 - x20");
  EXPECT_FALSE(Shown("GemRow"));
  EXPECT_EQ(Text("CardRow/TxtCard"), "x3");
  EXPECT_FALSE(popup->btnUnlocktime->interactable());
  shell->ButtonShowHome();  // going home hides the popup and leaves it fed
  EXPECT_FALSE(cbtest::ActiveAt(world, kPanel));
  EXPECT_TRUE(popup->openPopUp);
  // Hiding left the flag set; the explicit close is what clears it.
  popup->ClosepanelPopupOpenBox();
  EXPECT_FALSE(popup->openPopUp);
}

TEST_F(PopupManagerTest, UnlockButtonsAskTheServerForTheSlotAndClose) {
  auto& kit = world.service<plat::kits::AnalyticsKit>();
  auto* home = world.CreateObject("MainMenu")->AddComponent<MainMenu>();
  OpenClosed(100);
  popup->ClickUnlockTime();
  EXPECT_EQ(home->boxSlotID, 2);
  EXPECT_FALSE(cbtest::ActiveAt(world, kPanel));
  EXPECT_EQ(sent.Of("startopenbox"), (std::vector<nlohmann::ordered_json>{{{"uid", "user-3"}, {"slotId", 2}}}));

  // The time unlock closed the popup, so it is opened again for the gem unlock.
  OpenClosed(100);
  popup->ClickUnlockGem();
  EXPECT_EQ(home->typebox, 4);
  EXPECT_FALSE(cbtest::ActiveAt(world, kPanel));
  EXPECT_EQ(sent.Of("endopenbox"),
            (std::vector<nlohmann::ordered_json>{{{"uid", "user-3"}, {"slotId", 2}, {"type", 2}}}));
  // Each unlock is logged with the slot, the chest type and the gems paid: the
  // full price for a closed chest bought with gems.
  std::vector<std::vector<plat::kits::AnalyticsParameter>> unlocks;
  for (const auto& e : kit.events())
    if (e.name == "unlock_chest") unlocks.push_back(e.parameters);
  using P = plat::kits::AnalyticsParameter;
  // The order follows the clicks: the time unlock logs 0 gems although the chest was priced at
  // 100.
  EXPECT_EQ(unlocks, (std::vector<std::vector<P>>{{P("id", 2), P("type", 4), P("gem", 0)},
                                                  {P("id", 2), P("type", 4), P("gem", 100)}}));
}

}  // namespace

}  // namespace popup_manager_test
