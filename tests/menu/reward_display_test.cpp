/*
 * Drives the reward displays through the menu shell: reward popup, level-up popup, two-row card
 * panel, daily login, video message and floating gem label. The fixture gives each of its tests a
 * new world with both screens loaded. A test asks the shell for a display, moves world time on
 * with Run where a reveal or a wait needs it, and reads the result from the scene by path. Two
 * plain tests check the income text and the card split without a world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/menu/menu_data.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "menu/popups/popup_level_up_controller.hpp"
#include "menu/ui_control.hpp"
#include "shop/rewards/panel_reward_item_mail.hpp"
#include "shop/rewards/popup_reward_controller.hpp"
#include "shop/rewards/reward_items.hpp"
#include "tests/support/screens.hpp"

namespace reward_display_test {

namespace {

constexpr const char* kLevelUp = "CanvasMenu/PopupLevelUp";
constexpr const char* kInfo = "CanvasMenu/PopupLevelUp/PanelLevelUpInfor";

struct RewardDisplayTest : ::testing::Test {
  eng::World world;
  UIcontrol* shell = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    cbtest::AddScreen(world, "menu/ui_control.json");
    cbtest::AddScreen(world, "shop/popup_reward.json");
    shell = UIcontrol::_uiControl.get();
    ASSERT_TRUE(shell);
  }
  // SetUp turns logging off through a static switch, so it has to be turned back on for the tests
  // that follow.
  void TearDown() override { eng::Log::SetEnabled(true); }
  // Advances world time in fixed steps without waiting in real time. Run(0.1), for example, makes
  // two steps of 0.05 s.
  void Run(double seconds, float dt = 0.05f) {
    for (double t = 0; t < seconds; t += dt) world.Step(dt);
  }
  // A level-up from 4 to 5 with coin income 100 -> 120 per 3600 s.
  void LevelUp() { shell->ShowLevelUp(4, 5, 1, 2, 10, 15, 100, 120, 30, 45, 1, 3, 3600, 1800, 7200); }
  static RovarkGenericInfor::RewardDetail Gems(int value) {
    RovarkGenericInfor::RewardDetail gems;
    gems.type = 2;
    gems.value = value;
    return gems;
  }
};

TEST_F(RewardDisplayTest, LevelUpShowsOnlyAfterTheRewardPopupCloses) {
  shell->ShowPopupReward({Gems(50)}, 0);
  ASSERT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward"));
  LevelUp();
  // Far longer than the level-up needs when nothing is in its way, so a popup still hidden here is
  // really held back by the open reward popup.
  Run(3);
  EXPECT_FALSE(cbtest::ActiveAt(world, kLevelUp));

  // Hiding the object is enough to release the level-up. It does not need the confirm button.
  cbtest::At(world, "CanvasMenu/PopupReward")->SetActive(false);
  Run(0.1);
  ASSERT_TRUE(cbtest::ActiveAt(world, kLevelUp));
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PopupLevelUp/ScrollViewLevel/Viewport/Content/TxtPrevLevel"), "4");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PopupLevelUp/ScrollViewLevel/Viewport/Content/TxtCurLevel"), "5");
  // The labels show the gain as a difference: slots 1 to 2 give (+1), experience 30 to 45 gives
  // (+15) and car parts 1 to 3 give (+2).
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PopupLevelUp/PanelLevelUpInfor/TxtSlotIncrease"), "(+1)");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PopupLevelUp/PanelLevelUpInfor/TxtCoin"),
            "100<color=#1EF33C>(+20)</color>/3600s");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PopupLevelUp/PanelLevelUpInfor/TxtExp"),
            "30<color=#1EF33C>(+15)</color>/1800s");
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PopupLevelUp/PanelLevelUpInfor/TxtCarPart"),
            "1<color=#1EF33C>(+2)</color>/7200s");
}

TEST_F(RewardDisplayTest, LevelUpWithoutARewardPopupShowsAtOnce) {
  LevelUp();
  Run(0.1);
  EXPECT_TRUE(cbtest::ActiveAt(world, kLevelUp));
}

TEST_F(RewardDisplayTest, LevelUpRevealsItsInformationAndClosingResetsTheReveal) {
  auto* popup = cbtest::At(world, kLevelUp)->GetComponent<PopupLevelUpController>();
  ASSERT_TRUE(popup);
  LevelUp();
  // The information is still hidden 1.0 s after timeWait and shown 0.3 s later, so these two runs
  // hold the reveal to a narrow window.
  Run(popup->timeWait + 1.0);
  EXPECT_FALSE(cbtest::ActiveAt(world, kInfo));
  Run(0.3);
  EXPECT_TRUE(cbtest::ActiveAt(world, kInfo));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupLevelUp/BtnConfirm"));
  EXPECT_EQ(cbtest::At(world, "CanvasMenu/PopupLevelUp/SkullLevelUp")->transform().localPosition(),
            cbtest::At(world, "CanvasMenu/PopupLevelUp/TargetPosition")->transform().localPosition());

  popup->ClosePopup();
  EXPECT_FALSE(cbtest::ActiveAt(world, kLevelUp));
  EXPECT_FALSE(cbtest::ActiveAt(world, kInfo));
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PopupLevelUp/BtnConfirm"));
  EXPECT_FLOAT_EQ(popup->scrollViewLevel->verticalNormalizedPosition(), 1.0f);

  // A second showing starts from the same state and reveals again.
  LevelUp();
  // Without the reset in ClosePopup the information would already be visible at this point.
  Run(0.1);
  EXPECT_FALSE(cbtest::ActiveAt(world, kInfo));
  Run(popup->timeWait + 1.3);
  EXPECT_TRUE(cbtest::ActiveAt(world, kInfo));
}

// From the lowest to the highest int the gain is 4294967295, which does not fit a 32-bit signed
// int, so the subtraction needs a wider type. The lowest value is written as -2147483647 - 1
// because the literal 2147483648 is itself too large for an int.
TEST(PopupLevelUpTextTest, IncomeRowsShowThePreviousValueTheGainAndThePeriod) {
  EXPECT_EQ(PopupLevelUpController::IncomeText(100, 120, 3600), "100<color=#1EF33C>(+20)</color>/3600s");
  EXPECT_EQ(PopupLevelUpController::IncomeText(50, 60, 100), "50<color=#1EF33C>(+10)</color>/100s");
  // Server values at the ends of the range give their true difference.
  EXPECT_EQ(PopupLevelUpController::IncomeText(-2147483647 - 1, 2147483647, 1),
            "-2147483648<color=#1EF33C>(+4294967295)</color>/1s");
}

TEST(CardOpeningTest, UpperRowHoldsTheTabledShareOfTheCards) {
  // Pairs of total and upper row. Up to 7 cards the upper row holds total / 2 + 1 in whole
  // numbers, so 5 gives 3. 8 stays at 4, and the totals past the table, 9 and 20, give 1.
  const int expected[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 1}, {20, 1}};
  for (const auto& [total, up] : expected) EXPECT_EQ(UIcontrol::GetNumberCardUp(total), up) << total << " cards";
}

std::vector<RewardInfor> Cards(int n) {
  std::vector<RewardInfor> list;
  // Only the first reward has type 4, which becomes the special car card. The rest have type 1,
  // and the values run 10, 11, 12 and so on.
  for (int i = 0; i < n; ++i) list.push_back({.type = i == 0 ? 4 : 1, .value = 10 + i, .carID = 3});
  return list;
}

TEST_F(RewardDisplayTest, CardPanelSplitsTheItemsIntoTwoRows) {
  const struct { int items, up, down; } cases[] = {{5, 3, 2}, {9, 1, 8}, {1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    auto list = Cards(c.items);
    // The panel is not closed between the cases, so the counts also show that the cards of the
    // previous case are gone.
    shell->SetCanvas(true, list);
    Run(0.05);
    // SetCanvas takes the list by reference and empties it once the cards are taken over. When it
    // does not open the panel, the list is left as it was.
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelOpenCard"));
    EXPECT_EQ(cbtest::ChildCountAt(world, "CanvasMenu/PanelOpenCard/PanelCardUp"), c.up);
    EXPECT_EQ(cbtest::ChildCountAt(world, "CanvasMenu/PanelOpenCard/PanelCardDown"), c.down);
  }
  // The special car card comes first.
  EXPECT_TRUE(cbtest::At(world, "CanvasMenu/PanelOpenCard/PanelCardUp")
                  ->transform()
                  .GetChild(0)
                  ->gameObject()
                  .GetComponent<ItemSpecialOpenCard>());
}

TEST_F(RewardDisplayTest, CardPanelWithoutComboValueStaysHiddenAndKeepsTheList) {
  auto list = Cards(3);
  shell->SetCanvas(false, list);
  EXPECT_EQ(list.size(), 3u);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelOpenCard"));
}

TEST_F(RewardDisplayTest, CardPanelClosesAfterTheRevealOrAtTheEndOfItWhenTappedDuring) {
  auto list = Cards(4);  // 3 up, 1 down: 0.5 s then one card a second
  shell->SetCanvas(true, list);
  Run(1.0);
  // The panel stays open at this tap and closes by itself once the reveal has ended, within the
  // next 2 s.
  shell->ClosePanelOpenCard();  // tapped during the reveal: the rest show at once
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelOpenCard"));
  Run(2.0);
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelOpenCard"));
  // Both flags must be back to false, or the next opening would start as already revealed or
  // already tapped.
  EXPECT_FALSE(shell->isReadClose);
  EXPECT_FALSE(shell->isTapClose);

  // The first opening emptied the list, so it has to be filled again.
  list = Cards(2);
  shell->SetCanvas(true, list);
  Run(3.0);  // revealed, still open until tapped
  EXPECT_TRUE(shell->isReadClose);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelOpenCard"));
  // After the reveal the same call closes the panel at once, with no step of the world in between.
  shell->ClosePanelOpenCard();
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelOpenCard"));
}

TEST_F(RewardDisplayTest, DailyLoginFromAnotherScreenOpensTheHomeScreenFirst) {
  shell->ButtonShowRank();
  EXPECT_FALSE(cbtest::ScreenShown(world, "CanvasMenu/CanvasMainMenu/TapMainMenu"));
  shell->ShowDailyLogin();
  EXPECT_TRUE(cbtest::ScreenShown(world, "CanvasMenu/CanvasMainMenu/TapMainMenu"));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupDailyLogin"));
}

TEST_F(RewardDisplayTest, VideoRewardMessageAndTheFloatingGemLabel) {
  shell->ShowVideoRewardPopup("notify_video_failed");
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelVideoPopup"));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PanelVideoPopup/PanelPopupNotify"));
  shell->CloseVideoRewardNotify();
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelVideoPopup"));
  EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PanelVideoPopup/PanelPopupNotify"));

  auto video = std::make_shared<RovarkGenericInfor::UIVideoRewardInfo>();
  video->valueGems = 25;
  MenuData::_menuData->uiVideoRewardInfo = video;
  const eng::GameObject* canvas = cbtest::At(world, "CanvasMenu/CanvasMainMenu");
  // New children go to the end, so the count taken before the spawn is also the index of the new
  // label.
  const int before = canvas->transform().childCount();
  shell->SpawnVideoReward();
  ASSERT_EQ(canvas->transform().childCount(), before + 1);  // the label joins the menu canvas
  const eng::GameObject& label = canvas->transform().GetChild(before)->gameObject();
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(label.GetComponent<eng::ui::RectTransform>()->anchoredPosition(), eng::Vector2(0, -130));
  EXPECT_EQ(label.GetComponent<PanelRewardItemMail>()->txtValue->text(), "25");
}

// The close button of every reward display clicks as it closes.
TEST_F(RewardDisplayTest, EveryRewardDisplayClosesWithAClick) {
  // Plays are counted by clip name, so the click source needs a clip with a known name.
  shell->UIClick->clip = eng::MakeClip("ui_click", 0.1f);
  const auto press = [&](const char* path) {
    // ASSERT_TRUE leaves only this lambda, not the test, and it needs a function that returns
    // void.
    ASSERT_TRUE(cbtest::At(world, path)->GetComponent<eng::ui::Button>()->Press()) << path;
  };
  const struct {
    const char* display;
    std::function<void()> show;
    const char* button;
    const char* closed;
  } cases[] = {
      {"reward popup",
       [&] {
         shell->ShowPopupReward({Gems(5)}, 0);
         Run(2.0);  // the confirm button shows once the item has landed
       },
       "CanvasMenu/PopupReward/BtnConfirm", "CanvasMenu/PopupReward"},
      {"card panel",
       [&] {
         auto list = Cards(1);
         shell->SetCanvas(true, list);
         Run(3.0);  // revealed: a tap closes it
       },
       "CanvasMenu/PanelOpenCard", "CanvasMenu/PanelOpenCard"},
      {"video reward message", [&] { shell->ShowVideoRewardPopup("notify_video_failed"); },
       "CanvasMenu/PanelVideoPopup/PanelPopupNotify/BtnClose", "CanvasMenu/PanelVideoPopup"},
  };
  const eng::AudioService& audio = eng::AudioService::Of(world);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    c.show();
    // Counted after the display has opened, so sounds played while it opens do not matter and the
    // press must add exactly one click.
    const int before = audio.CountPlayed("ui_click");
    press(c.button);
    EXPECT_EQ(audio.CountPlayed("ui_click"), before + 1);
    EXPECT_FALSE(cbtest::ActiveAt(world, c.closed));
  }
}

}  // namespace

}  // namespace reward_display_test
