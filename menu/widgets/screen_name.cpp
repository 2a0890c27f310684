/*
 * Turns a screen value into its text by using the value as an index into a fixed table; a value
 * outside the table gives no text, which callers must handle.
 */
#include "menu/widgets/screen_name.hpp"

#include <array>
#include <cstddef>

namespace {

// Indexed by the enum's value.
constexpr std::array<std::string_view, 36> kScreenNames = {
    "menu_main",
    "menu_achievement",
    "menu_achievement_weekly",
    "menu_achievement_achievement",
    "menu_achievement_trophies",
    "menu_rank",
    "menu_rank_team_match",
    "menu_rank_free_fight",
    "menu_carlist",
    "menu_friend",
    "menu_friend_add_friend",
    "menu_mail",
    "menu_mail_reward_gift",
    "menu_mail_inbox",
    "menu_shop",
    "menu_shop_daily_car",
    "menu_shop_gem_coin",
    "menu_shop_chest",
    "menu_shop_confirm",
    "menu_setting",
    "menu_setting_gen",
    "menu_auto",
    "menu_profile",
    "menu_choose_mode",
    "menu_car_infor",
    "menu_garage",
    "menu_create_team_match",
    "menu_create_team_match_friend",
    "menu_bonus",
    "menu_invite_room",
    "menu_popup_box",
    "menu_popup_daily_login",
    "menu_popup_reward_daily_login",
    "free_fight",
    "team_match",
    "gift_code",
};
// Ties the declared size of 36 to the enum, whose gift_code must be 35. The order of the strings
// isn't checked: a new screen needs its text at the same position as its enum value.
static_assert(kScreenNames.size() == static_cast<std::size_t>(ScreenName::gift_code) + 1);

}  // namespace

std::optional<std::string_view> ScreenNameText(ScreenName screen) {
  const auto value = static_cast<int>(screen);
  // An enum can hold a number that has no enumerator: 35 still finds a name, 36 or -1 returns
  // nothing.
  if (value < 0 || static_cast<std::size_t>(value) >= kScreenNames.size()) return std::nullopt;
  return kScreenNames[static_cast<std::size_t>(value)];
}
