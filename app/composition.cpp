/*
 * Runs the registration function of each feature in one fixed sequence, guarded so that it happens
 * once. Links that give one layer access to another come first, and the reactions follow, from the
 * store up to the menu.
 */
#include "app/composition.hpp"

#include "app/car_model_sources_link.hpp"
#include "app/car_sounds_link.hpp"
#include "app/chest_sources_link.hpp"
#include "app/menu_sounds_link.hpp"
#include "app/start_up_link.hpp"
#include "bots/bot_tutorial_damage.hpp"
#include "car/car_profile_components.hpp"
#include "car/own_car_controls_link.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/combat_reactions.hpp"
#include "combat/team_battle_view.hpp"
#include "data/menu/store_reactions.hpp"
#include "match/match_reactions.hpp"
#include "match/match_room_links.hpp"
#include "match/match_scene_link.hpp"
#include "menu/garage_menu_link.hpp"
#include "menu/launcher_menu_link.hpp"
#include "menu/localization_link.hpp"
#include "menu/menu_reactions.hpp"
#include "menu/menu_shell_link.hpp"
#include "menu/store_screens_link.hpp"
#include "net/event_log_link.hpp"
#include "shop/garage/auto_bonus_tour_link.hpp"
#include "shop/garage/video_reward_link.hpp"
#include "shop/shop_reactions.hpp"
#include "social/ranks/rank_link.hpp"
#include "social/social_reactions.hpp"

namespace {

// This can run before main, while other source files' globals are still being initialised, so a
// registration called here must not rely on a global that needs run-time initialisation elsewhere.
// A new feature adds its call at the place that fits its layer.
void Compose() {
  RegisterEventLogUserId();
  RegisterMenuShellLink();
  RegisterLauncherMenuLink();
  RegisterStartUpLink();
  RegisterCarModelSourcesLink();
  RegisterChestSourcesLink();
  RegisterMenuSoundsLink();
  RegisterCarSoundsLink();
  RegisterStoreScreensLink();
  RegisterLocalizationLink();
  RegisterMatchSceneLink();
  RegisterMatchRoomLinks();
  RegisterCarProfileView();
  RegisterCarCombatView();
  RegisterTeamBattleView();
  RegisterOwnCarControls();
  RegisterVideoRewardLink();
  RegisterAutoBonusTour();
  RegisterBotTutorialHits();
  RegisterGarageMenuLink();
  RegisterRankLink();
  RegisterStoreReactions();
  RegisterMatchReactions();
  RegisterCombatReactions();
  RegisterSocialReactions();
  RegisterShopReactions();
  RegisterMenuReactions();
}

}  // namespace

// Nothing called by Compose may call this function again, because re-entering the initialisation
// of the same static is undefined. If Compose throws, the static stays uninitialised and the next
// call runs the whole sequence again.
void RegisterGameReactions() {
  // Composed once per process, by the first caller (initialisation of a
  // function-local static is thread-safe).
  [[maybe_unused]] static const bool composed = (Compose(), true);
}
