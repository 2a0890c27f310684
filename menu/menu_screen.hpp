#pragma once
// A screen's place in the menu's table, declared by the screen's own piece:
// its number (the one `UIcontrol::ActiveScreenMenu` takes), its name for the
// log, and the common steps of opening it: the bottom tab lit, the top bar's
// flags and the title shown. The shell's table is built from these
// declarations, and a description holding the shell is refused when two
// declare one number, a number is left out, or an opening finds no screen.
#include <array>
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
};

// The menu's screen numbers (stored preferences keep their own "KV_activeMenu"
// numbers, see UIcontrol::menuIndex).
namespace menu_screen {
inline constexpr int kTasks = 0, kHome = 1, kRank = 2, kShop = 3, kCollection = 4, kFriends = 5, kLobby = 6,
                     kModeChoice = 7, kCarInfor = 8, kInvitations = 9, kProfile = 10, kSetting = 11, kMail = 12,
                     kAutoBonus = 13, kGarage = 14;

// The shell's opening operations and the screen each opens.
struct Opening {
  std::string_view operation;
  int screen;
};
inline constexpr std::array<Opening, 16> kOpenings = {{{"ButtonShowAchievement", kTasks},
                                                       {"ButtonShowHome", kHome},
                                                       {"ButtonShowRank", kRank},
                                                       {"ButtonShowShop", kShop},
                                                       {"ButtonShowCarList", kCollection},
                                                       {"ButtonShowFriendList", kFriends},
                                                       {"ShowMainLobbyPanel", kLobby},
                                                       {"ButtonCreateMatch", kModeChoice},
                                                       {"ButtonCarInfor", kCarInfor},
                                                       {"ShowInvitedRooms", kInvitations},
                                                       {"ButtonShowFormProfile", kProfile},
                                                       {"ButtonShowFormSetting", kSetting},
                                                       {"ButtonShowMail", kMail},
                                                       {"ButtonShowAutoBonus", kAutoBonus},
                                                       {"ButtonShowGarage", kGarage},
                                                       {"ButtonShowTrophy", kTasks}}};

// The shell's rule over a description holding it: the declared numbers run
// 0..n-1 once each, and every opening's screen is declared.
std::optional<eng::scene::RuleFault> CheckTable(const eng::scene::DescribedComponent& shell,
                                                const std::vector<eng::scene::DescribedComponent>& all);

}  // namespace menu_screen

void RegisterMenuScreen();
