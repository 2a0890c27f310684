#pragma once
// A screen's place in the menu's table, declared by the screen's own piece:
// its number (the one `UIcontrol::ActiveScreenMenu` takes), its name for the
// log, and the common steps of opening it: the bottom tab lit, the top bar's
// flags and the title shown, the back number stored, the lock in the team
// lobby, the bottom bar's state and the car-model rack. The shell's table is
// built from these declarations, and a description holding the shell is
// refused when two declare one number, a number is left out, or an opening
// finds no screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/scene/component_type.hpp"

class MenuScreen : public eng::Component {
 public:
  int index = -1;
  std::string name;
  // The bottom tab lit ("" none); unset: the opening leaves the bar alone.
  std::optional<std::string> tab;
  // Top-bar flags the opening sets and clears.
  std::vector<std::string> topOn, topOff;
  // The top-bar title shown, by its object's name ("" hides every title);
  // unset: the titles are left alone.
  std::optional<std::string> title;
  // The number stored under "KV_activeMenu" for the back button (see
  // UIcontrol::menuIndex); unset: the stored one is kept.
  std::optional<int> backIndex;
  // Refused while the stored number is the team lobby's.
  bool lobbyLocked = false;
  // The bottom bar's state played once the screen shows; unset: none.
  std::optional<std::string> bottomState;
  // Whether the car-model rack shows beside the screen.
  bool showCarModels = false;
};

// The numbers of the screens the shell's own code opens (stored preferences
// keep their own "KV_activeMenu" numbers, see UIcontrol::menuIndex). A screen
// opened only by its declaration needs none: a button opens it with
// `UIcontrol.ButtonShowScreen` and its number as the "argument".
namespace menu_screen {
inline constexpr int kTasks = 0, kHome = 1, kRank = 2, kShop = 3, kCollection = 4, kFriends = 5, kLobby = 6,
                     kModeChoice = 7, kCarInfor = 8, kInvitations = 9, kProfile = 10, kSetting = 11, kMail = 12,
                     kAutoBonus = 13, kGarage = 14;

// The shell's rule over a description holding it: the declared numbers run
// 0..n-1 once each, a tab screen (the shell puts it away by stopping its
// animator) has an Animator, and every named opening's screen and every
// button's opening by number (`ButtonShowScreen`) names a declared screen.
std::optional<eng::scene::RuleFault> CheckTable(const eng::scene::DescribedComponent& shell,
                                                const std::vector<eng::scene::DescribedComponent>& all);

}  // namespace menu_screen

void RegisterMenuScreen();
