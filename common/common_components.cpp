#include "common/common_components.hpp"

#include "common/in_app_purchase.hpp"
#include "common/localization_manager.hpp"
#include "common/stars/star_custom.hpp"
#include "common/stars/star_item.hpp"
#include "engine/scene/describe.hpp"

void RegisterCommonComponents() {
  // Loads the shipped texts itself; the scene only places it.
  eng::scene::Describe<LocalizationManager>("LocalizationManager");
  // Registers the store products once they are known; the scene only places it.
  eng::scene::Describe<InAppPurchase>("InAppPurchase");
  eng::scene::Describe<StarCustom>("StarCustom")
      .Field<&StarCustom::ImgStarsWhite>()
      .Field<&StarCustom::ImgStarsYelow>();
  eng::scene::Describe<StarItem>("StarItem")
      .Field<&StarItem::imgGold>()
      .Field<&StarItem::imgRankDown>()
      .Field<&StarItem::imgRankUp>();
}
