#pragma once
// The shell's named openings: each row is an operation of UIcontrol and the
// screen it shows, named once from its member. Every row a button may call
// becomes a method of the shell's field table, and the table check refuses a
// row whose screen no piece declares. A screen that needs no steps of its
// own has no row: buttons open it by its number (`ButtonShowScreen`).
#include <array>
#include <string_view>
#include <variant>

#include "engine/core/member_name.hpp"
#include "menu/menu_screen.hpp"
#include "menu/ui_control.hpp"

namespace menu_screen {

struct Opening {
  std::string_view operation;
  int screen;
  // How a button calls it: without argument, with the event's integer
  // "argument", or not at all (the game's code calls it with arguments a
  // button cannot give).
  std::variant<std::monostate, void (UIcontrol::*)(), void (UIcontrol::*)(int)> call;
};

// A row a button may call.
template <auto Member>
consteval Opening Callable(int screen) {
  return {eng::MemberName<Member>(), screen, Member};
}
// A row only the game's code calls.
template <auto Member>
consteval Opening CodeOnly(int screen) {
  return {eng::MemberName<Member>(), screen, std::monostate{}};
}

inline constexpr auto kOpenings = std::to_array<Opening>({
    Callable<&UIcontrol::ButtonShowAchievement>(kTasks),
    Callable<&UIcontrol::ButtonShowTrophy>(kTasks),
    Callable<&UIcontrol::ButtonShowHome>(kHome),
    Callable<&UIcontrol::ButtonShowRank>(kRank),
    Callable<&UIcontrol::ButtonShowShop>(kShop),
    Callable<&UIcontrol::ButtonShowCarList>(kCollection),
    Callable<&UIcontrol::ButtonShowFriendList>(kFriends),
    CodeOnly<&UIcontrol::ShowMainLobbyPanel>(kLobby),
    Callable<&UIcontrol::ButtonCreateMatch>(kModeChoice),
    CodeOnly<&UIcontrol::ButtonCarInfor>(kCarInfor),
    CodeOnly<&UIcontrol::ShowInvitedRooms>(kInvitations),
    Callable<&UIcontrol::ButtonShowFormProfile>(kProfile),
    Callable<&UIcontrol::ButtonShowFormSetting>(kSetting),
    Callable<&UIcontrol::ButtonShowMail>(kMail),
    Callable<&UIcontrol::ButtonShowAutoBonus>(kAutoBonus),
    Callable<&UIcontrol::ButtonShowGarage>(kGarage),
});

}  // namespace menu_screen
