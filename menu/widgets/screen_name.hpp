#pragma once
// The screen a logged button press belongs to. The analytics log records the
// value by its name (ScreenNameText).
#include <optional>
#include <string_view>

enum class ScreenName {
  menu_main = 0,
  menu_achievement,
  menu_achievement_weekly,
  menu_achievement_achievement,
  menu_achievement_trophies,
  menu_rank,
  menu_rank_team_match,
  menu_rank_free_fight,
  menu_carlist,
  menu_friend,
  menu_friend_add_friend,
  menu_mail,
  menu_mail_reward_gift,
  menu_mail_inbox,
  menu_shop,
  menu_shop_daily_car,
  menu_shop_gem_coin,
  menu_shop_chest,
  menu_shop_confirm,
  menu_setting,
  menu_setting_gen,
  menu_auto,
  menu_profile,
  menu_choose_mode,
  menu_car_infor,
  menu_garage,
  menu_create_team_match,
  menu_create_team_match_friend,
  menu_bonus,
  menu_invite_room,
  menu_popup_box,
  menu_popup_daily_login,
  menu_popup_reward_daily_login,
  free_fight,
  team_match,
  gift_code,
};

// The logged name of a screen; none for a value outside the table.
std::optional<std::string_view> ScreenNameText(ScreenName screen);
