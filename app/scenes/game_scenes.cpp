/*
 * Prepares a world for loading the game's scenes. It first registers the components' field tables
 * module by module, then has the description files read, and passes their errors back to the
 * caller unchanged.
 */
#include "app/scenes/game_scenes.hpp"

#include "app/app_components.hpp"
#include "bots/bot_components.hpp"
#include "car/car_components.hpp"
#include "car/car_profile_components.hpp"
#include "combat/combat_components.hpp"
#include "common/common_components.hpp"
#include "data/menu/menu_components.hpp"
#include "engine/scene/description.hpp"
#include "match/match_components.hpp"
#include "menu/menu_components.hpp"
#include "net/net_components.hpp"
#include "shop/shop_components.hpp"
#include "social/social_components.hpp"

std::vector<std::string> RegisterGameScenes(const std::filesystem::path& contentFolder) {
  RegisterCommonComponents();
  RegisterDataComponents();
  RegisterNetComponents();
  RegisterMenuComponents();
  RegisterShopComponents();
  RegisterSocialComponents();
  RegisterMatchComponents();
  RegisterCarComponents();
  RegisterCarProfileComponents();
  RegisterCombatComponents();
  RegisterBotComponents();
  RegisterAppComponents();
  // All three folders go into one call, so a refused animator is reported in the same list as
  // refused scenes and templates.
  return eng::scene::RegisterDescriptions(
      {contentFolder / "animators", contentFolder / "scenes", contentFolder / "templates"});
}
