#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "shop/rewards/popup_reward_controller.hpp"
#include "shop/rewards/reward_items.hpp"
#include "tests/support/screens.hpp"

namespace popup_reward_test {

namespace {

using RovarkGenericInfor::RewardDetail;

constexpr const char* kPopup = "CanvasMenu/PopupReward";
constexpr const char* kRow = "CanvasMenu/PopupReward/RewardScrollView/Viewport/Content";
constexpr const char* kFirstValue = "CanvasMenu/PopupReward/RewardScrollView/Viewport/Content/PopupRewardItem/TxtValue";

std::vector<RewardDetail> Coins(int count) {
  std::vector<RewardDetail> list(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    list[static_cast<std::size_t>(i)].type = 1;
    list[static_cast<std::size_t>(i)].value = 100 * (i + 1);
  }
  return list;
}

struct PopupRewardTest : ::testing::Test {
  eng::World world;
  PopupRewardController* popup = nullptr;

  void SetUp() override {
    eng::Log::SetEnabled(false);
    cbtest::AddScreen(world, "shop/popup_reward.json");
    eng::GameObject* object = cbtest::At(world, kPopup);
    popup = object ? object->GetComponent<PopupRewardController>() : nullptr;
    ASSERT_TRUE(popup);
  }
  void TearDown() override { eng::Log::SetEnabled(true); }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) world.Step(1.0f / 60);
  }
  float RowX() { return cbtest::At(world, kRow)->transform().localPosition().x; }
  eng::ui::ScrollRect* Scroll() {
    return cbtest::At(world, "CanvasMenu/PopupReward/RewardScrollView")->GetComponent<eng::ui::ScrollRect>();
  }
};

TEST_F(PopupRewardTest, RowMovesAndScrollingByRewardCount) {
  // cell 280 + spacing 20: half a cell is 150.
  struct Case {
    int rewards;
    float rowShift;  // total left move of the row once every item is placed
    bool scrolls;
  };
  const std::vector<Case> cases = {
      {1, -150, false},  // no move before the first item, half a cell at the end
      {3, -450, false},  // half a cell before the second and third, half at the end
      {5, -750, false},  // three halves, a whole cell before the fifth, no final move
      {6, -1050, true},  // a whole cell before the sixth; clamped scrolling at the end
  };
  for (const Case& c : cases) {
    popup->GenerateReward(Coins(c.rewards), 0);
    ASSERT_TRUE(cbtest::ActiveAt(world, kPopup));
    EXPECT_FALSE(Scroll()->horizontal) << "no scrolling while the items fly in";
    Seconds(0.5f + 0.75f * static_cast<float>(c.rewards) - 0.2f);
    EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward/BtnConfirm")) << c.rewards;
    Seconds(1.0f);
    EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward/BtnConfirm")) << c.rewards;
    EXPECT_EQ(cbtest::ChildCountAt(world, kRow), c.rewards);
    EXPECT_NEAR(popup->targetContentX, c.rowShift, 0.01f) << c.rewards;
    // A scrolling row is kept inside its view by the clamped scroll view.
    if (!c.scrolls) {
      EXPECT_NEAR(RowX(), c.rowShift, 0.01f) << c.rewards;
    }
    EXPECT_EQ(Scroll()->horizontal, c.scrolls) << c.rewards;
    EXPECT_EQ(Scroll()->movementType, c.scrolls ? eng::ui::MovementType::Clamped : eng::ui::MovementType::Unrestricted);
    EXPECT_EQ(cbtest::TextAt(world, kFirstValue), "x100");

    popup->ClosePopupReward();
    world.Step(1.0f / 60);
    EXPECT_EQ(cbtest::ChildCountAt(world, kRow), 0);
    EXPECT_NEAR(RowX(), 0, 0.01f);
    EXPECT_NEAR(popup->targetContentX, 0, 0.01f);
    EXPECT_FALSE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward/BtnConfirm"));
    EXPECT_EQ(Scroll()->movementType, eng::ui::MovementType::Unrestricted);
  }
}

TEST_F(PopupRewardTest, LandingPlacesSkipTheSecondMarker) {
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 4}, {7, 4}};
  for (const auto& [i, place] : cases) EXPECT_EQ(PopupRewardController::LandingIndex(i), place) << i;

  // The first item flies from the start marker to the centre, then lands on marker 0.
  popup->GenerateReward(Coins(3), 0);
  Seconds(0.5f + 0.2f + 0.2f);
  eng::GameObject* flying = cbtest::At(world, "CanvasMenu/PopupReward/PopupRewardItem");
  ASSERT_TRUE(flying);
  EXPECT_NEAR(flying->transform().localPosition().y, 0, 0.01f) << "paused at the centre marker";
  EXPECT_NEAR(flying->transform().localScale().x, 1.5f, 0.01f);
  Seconds(0.4f);
  EXPECT_EQ(flying->transform().parent(), &cbtest::At(world, kRow)->transform()) << "filed into the row";
}

TEST_F(PopupRewardTest, HidingMidFlightClearsEveryItem) {
  popup->GenerateReward(Coins(4), 0);
  Seconds(0.5f + 0.75f + 0.3f);  // one item placed, the second in the air
  EXPECT_EQ(cbtest::ChildCountAt(world, kRow), 1);
  ASSERT_TRUE(world.FindObjectOfType<DailyRewardItem>());
  popup->ClosePopupReward();
  Seconds(0.1f);
  EXPECT_EQ(world.FindObjectOfType<DailyRewardItem>(true), nullptr) << "no item left behind";
  EXPECT_NEAR(RowX(), 0, 0.01f);
  Seconds(3);
  EXPECT_EQ(world.FindObjectOfType<DailyRewardItem>(true), nullptr) << "the flight ended with the hiding";
}

TEST_F(PopupRewardTest, EmptyListShowsNothingAndKeepsTheTitle) {
  cbtest::At(world, "CanvasMenu/PopupReward/TxtTitle")->GetComponent<eng::ui::Text>()->SetText("earlier");
  popup->GenerateReward({}, 0);
  EXPECT_FALSE(cbtest::ActiveAt(world, kPopup));
  EXPECT_EQ(cbtest::TextAt(world, "CanvasMenu/PopupReward/TxtTitle"), "earlier");
}

}  // namespace

}  // namespace popup_reward_test
