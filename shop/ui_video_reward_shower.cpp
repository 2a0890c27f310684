/*
 * Shows the stored reward's gems, and the button while countNumber is below limit; without a
 * record nothing changes.
 */
#include "shop/ui_video_reward_shower.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"

void UIVideoRewardShower::BindVideoRewardData() {
  const auto& info = MenuData::_menuData->uiVideoRewardInfo;
  if (!info) return;
  screen::ShowText(txtGems, std::to_string(info->valueGems));
  screen::Show(btnVideoReward, info->countNumber < info->limit);
}
