/*
 * Loads the menu shell and the reward popup screen into one world, hands the shell a gem reward
 * and a chest reward, and steps the world until the popup has laid them out. The picture names and
 * the confirm button are then read from the scene by path.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "menu/ui_control.hpp"
#include "tests/support/screens.hpp"

namespace popup_reward_shell_test {

namespace {

// The menu shell hands rewards to the reward popup, whose items draw with the
// shell's own picture tables.
TEST(PopupRewardShellTest, ShowPopupRewardFliesItemsDrawnFromTheShellsTables) {
  eng::World world;
  eng::Log::SetEnabled(false);
  cbtest::AddScreen(world, "menu/ui_control.json");
  cbtest::AddScreen(world, "shop/popup_reward.json");
  UIcontrol* shell = UIcontrol::_uiControl.get();
  ASSERT_TRUE(shell);

  RovarkGenericInfor::RewardDetail gems;
  gems.type = 2;
  gems.value = 1500;
  RovarkGenericInfor::RewardDetail chest;
  chest.type = 4;
  chest.value = 1;
  chest.boxType = 5;
  // The gems, type 2 with value 1500, are expected to draw as gem_pile_2, and the chest, type 4
  // with boxType 5, as chest_diamond.
  shell->ShowPopupReward({gems, chest}, 0);
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward"));
  // 150 steps of 1/60 s make 2.5 s of world time, by which both items and the confirm button must
  // be in place.
  for (int i = 0; i < 150; ++i) world.Step(1.0f / 60);

  eng::GameObject* row = cbtest::At(world, "CanvasMenu/PopupReward/RewardScrollView/Viewport/Content");
  ASSERT_TRUE(row);
  ASSERT_EQ(row->transform().childCount(), 2);
  std::vector<std::string> shown;
  for (int i = 0; i < 2; ++i) {
    const eng::Transform* picture = row->transform().GetChild(i)->Find("ImgReward");
    ASSERT_TRUE(picture);
    shown.push_back(picture->gameObject().GetComponent<eng::ui::Image>()->sprite().name);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"gem_pile_2", "chest_diamond"}));
  EXPECT_TRUE(cbtest::ActiveAt(world, "CanvasMenu/PopupReward/BtnConfirm"));

  shell->ShowPopupReward({}, 0);  // an empty list changes nothing
  EXPECT_EQ(row->transform().childCount(), 2);
  eng::Log::SetEnabled(true);
}

}  // namespace

}  // namespace popup_reward_shell_test
