/*
 * Describes the scene components of data/ to the engine by name. CarID and PurchaseID expose their
 * members directly, while the star pictures of MenuData need setters, because they live in its
 * store and are built from a sprite name.
 */
#include "data/menu/menu_components.hpp"

#include "data/menu/menu_data.hpp"
#include "data/records/car_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/scene/describe.hpp"

void RegisterDataComponents() {
  // store() reaches the object's own store, which exists from construction, so these setters do
  // not depend on Start having bound it.
  eng::scene::Describe<MenuData>("MenuData")
      .Setter<std::string>(
          "spriteSilveStar",
          [](MenuData& d, std::string name) { d.store().spriteSilveStar = eng::ui::Sprite{std::move(name)}; })
      .Setter<std::string>("spriteGoldStar", [](MenuData& d, std::string name) {
        d.store().spriteGoldStar = eng::ui::Sprite{std::move(name)};
      });
  eng::scene::Describe<CarID>("CarID").Field<&CarID::carID>();
  eng::scene::Describe<PurchaseID>("PurchaseID")
      .Field<&PurchaseID::purchaseID>()
      .Field<&PurchaseID::purchaseType>()
      .Field<&PurchaseID::purchaseValue>()
      .Field<&PurchaseID::rewardType>()
      .Field<&PurchaseID::rewardValue>();
}
