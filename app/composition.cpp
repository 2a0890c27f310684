#include "app/composition.hpp"

#include <mutex>

#include "app/start_up_link.hpp"
#include "app/start_up_reactions.hpp"
#include "combat/combat_reactions.hpp"
#include "data/menu/store_reactions.hpp"
#include "match/match_reactions.hpp"
#include "match/match_scene_link.hpp"
#include "menu/localization_link.hpp"
#include "menu/menu_reactions.hpp"
#include "menu/menu_shell_link.hpp"
#include "menu/store_screens_link.hpp"
#include "net/event_log_link.hpp"
#include "shop/shop_reactions.hpp"
#include "social/social_reactions.hpp"

void RegisterGameReactions() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterEventLogUserId();
    RegisterMenuShellLink();
    RegisterStartUpLink();
    RegisterStoreScreensLink();
    RegisterLocalizationLink();
    RegisterMatchSceneLink();
    RegisterStoreReactions();
    RegisterMatchReactions();
    RegisterCombatReactions();
    RegisterSocialReactions();
    RegisterShopReactions();
    RegisterMenuReactions();
    RegisterStartUpReactions();
  });
}
