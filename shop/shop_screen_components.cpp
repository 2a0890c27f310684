// The field tables of the shop, the car collection, the car-detail panel and
// the skins carousel.
#include <string>
#include <vector>

#include "engine/scene/describe.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/car_skin_slider.hpp"
#include "shop/shop.hpp"
#include "shop/shop_components.hpp"
#include "shop/shop_items.hpp"

namespace {

// A picture list written as names.
template <class C>
auto Sprites(std::vector<eng::ui::Sprite> C::*member) {
  // The member pointer is captured by value, so the returned function stays valid after this
  // helper has returned. C is deduced from the pointer: Sprites(&S::listChest) gives a setter that
  // takes a Shop and overwrites its listChest. Each call replaces the whole list.
  return [member](C& c, std::vector<std::string> names) { c.*member = eng::ui::SpritesNamed(std::move(names)); };
}

// Has internal linkage like the other Describe functions in this namespace, so code outside this
// file gets to the table through RegisterShopScreenComponents alone.
void DescribeShop() {
  using S = Shop;
  // The result of Describe is kept in a local and the chain starts from it, while the other
  // entries chain straight from the call. The alias S is local to this function and only shortens
  // the pointers.
  auto d = eng::scene::Describe<Shop>("Shop");
  // Widgets and prefabs are bound by pointer, and the six picture lists near the end go through
  // Sprites because they arrive as names. In those six the string key and the pointer are written
  // separately and must be kept in step by hand. Among the methods, GetMoreGemOrCoin takes an int,
  // the tab, which it stores in moreTab, so a scene call to it has to supply that number.
  d.Field<&S::controlGroup>()
      .Field<&S::pannelConfirmPurchase>()
      .Field<&S::borderNormal>()
      .Field<&S::image1>()
      .Field<&S::borderRefresh>()
      .Field<&S::image2>()
      .Field<&S::borderNotification>()
      .Field<&S::image3>()
      .Field<&S::titleBuyItem>()
      .Field<&S::titleOpenChest>()
      .Field<&S::panelDailyCar>()
      .Field<&S::panelOpenChest>()
      .Field<&S::panelGoShop>()
      .Field<&S::btnGoCoinGem>()
      .Field<&S::objGoCoin>()
      .Field<&S::objGoGem>()
      .Field<&S::btnBuy>()
      .Field<&S::txtBuyPrice>()
      .Field<&S::imgBuyCurrency>()
      .Field<&S::imgConfirmCar>()
      .Field<&S::imgConfirmCarCurrency>()
      .Field<&S::txtConfirmQuantity>()
      .Field<&S::txtConfirmProgress>()
      .Field<&S::txtConfirmName>()
      .Field<&S::imgConfirmChest>()
      .Field<&S::imgConfirmChestEffect>()
      .Field<&S::imgConfirmChestCurrency>()
      .Field<&S::txtConfirmChestPrice>()
      .Field<&S::txtConfirmChestCoins>()
      .Field<&S::txtConfirmChestGems>()
      .Field<&S::txtConfirmChestCards>()
      .Field<&S::txtRefreshDescription>()
      .Field<&S::txtRefreshPrice>()
      .Field<&S::imgRefreshCurrency>()
      .Field<&S::tabDailyCar>()
      .Field<&S::tabGemCoin>()
      .Field<&S::tabChest>()
      .Field<&S::btnDailyCar>()
      .Field<&S::btnGemCoin>()
      .Field<&S::btnChest>()
      .Field<&S::listCarsParent>()
      .Field<&S::listCoinGemParent>()
      .Field<&S::listChestsParent>()
      .Field<&S::shopItemPrefab>()
      .Field<&S::shopGemCoinItemPrefab>()
      .Field<&S::carScrollView>()
      .Field<&S::btnRefresh>()
      .Field<&S::imgRefresh>()
      .Field<&S::txtRefreshGem>()
      .Field<&S::txtRefreshCount>()
      .Field<&S::txtNextRefresh>()
      .Field<&S::tapBonuses>()
      .Field<&S::btnClaim>()
      .Field<&S::btnClaimDailyBox>()
      .Field<&S::btnClaimTrophyBox>()
      .Field<&S::ListBoxes>()
      .Field<&S::itemBonuPrefab>()
      .Field<&S::objItemsUpParent>()
      .Field<&S::objItemsDownParent>()
      .Setter<std::vector<std::string>>("listCardCar", Sprites(&S::listCardCar))
      .Setter<std::vector<std::string>>("listCarEffect", Sprites(&S::listCarEffect))
      .Setter<std::vector<std::string>>("listChest", Sprites(&S::listChest))
      .Setter<std::vector<std::string>>("listChestEffect", Sprites(&S::listChestEffect))
      .Setter<std::vector<std::string>>("refreshSprites", Sprites(&S::refreshSprites))
      .Setter<std::vector<std::string>>("listPurchaseType", Sprites(&S::listPurchaseType))
      .Method<&S::ConfirmBuyItem>()
      .Method<&S::CancelPurchaseItem>()
      .Method<&S::StartRefresh>()
      .Method<&S::RefreshDailyCarClicked>()
      .Method<&S::ButtonChangeTap>()
      .Method<&S::GetMoreGemOrCoin>()
      .Method<&S::DisableBonusMenu>()
      .Method<&S::ButtonPress>();
}

// Covers the grid container and the three kinds of item as four separate types. Members with equal
// names, such as txtPrice, are bound once per type, so a change to one item's entry leaves the
// others alone.
void DescribeShopItems() {
  // Three item prefabs are bound side by side together with the isShopCarAndChest switch, so one
  // component type can be configured for different grids in the scene.
  eng::scene::Describe<ShopElement>("ShopElement")
      .Field<&ShopElement::listParent>()
      .Field<&ShopElement::layout>()
      .Field<&ShopElement::shopCarPrefab>()
      .Field<&ShopElement::shopInAppPrefab>()
      .Field<&ShopElement::shopChestPrefab>()
      .Field<&ShopElement::isShopCarAndChest>()
      .Method<&ShopElement::ButtonRefresh>();
  // Both btnBuy and btnBuy2 are bound as objects, yet the entry exposes a single purchase handler,
  // ButtonBuy. buySprite is a list, so it goes through Sprites and not through Field.
  eng::scene::Describe<ShopCarItem>("ShopCarItem")
      .Field<&ShopCarItem::imgCar>()
      .Field<&ShopCarItem::imgCurrency>()
      .Field<&ShopCarItem::imgEffect>()
      .Field<&ShopCarItem::currencyLayout>()
      .Field<&ShopCarItem::txtName>()
      .Field<&ShopCarItem::txtPrice>()
      .Field<&ShopCarItem::txtQuantity>()
      .Field<&ShopCarItem::txtProgress>()
      .Field<&ShopCarItem::txtToBuy>()
      .Field<&ShopCarItem::btnBuy>()
      .Field<&ShopCarItem::btnBuy2>()
      .Setter<std::vector<std::string>>("buySprite", Sprites(&ShopCarItem::buySprite))
      .Method<&ShopCarItem::ButtonBuy>();
  // The handler here is ButtonBy, while the car and in-app items use ButtonBuy. The pointer has to
  // follow the member's own spelling, and a scene button for a chest cannot reuse the name from
  // the other items.
  eng::scene::Describe<ShopChestItem>("ShopChestItem")
      .Field<&ShopChestItem::imgChest>()
      .Field<&ShopChestItem::imgEffect>()
      .Field<&ShopChestItem::imgCurrency>()
      .Field<&ShopChestItem::currencyLayout>()
      .Field<&ShopChestItem::txtName>()
      .Field<&ShopChestItem::txtPrice>()
      .Field<&ShopChestItem::txtToBuy>()
      .Method<&ShopChestItem::ButtonBy>();
  eng::scene::Describe<ShopInAppItem>("ShopInAppItem")
      .Field<&ShopInAppItem::txtPrice>()
      .Field<&ShopInAppItem::txtQuantity>()
      .Field<&ShopInAppItem::txtDescription>()
      .Field<&ShopInAppItem::imgItem>()
      .Method<&ShopInAppItem::ButtonBuy>();
}

// Describes the screen and its cards together because BGItem creates the cards: it instantiates
// itemCarsParentPrefab for a row and itemCarPrefab for each card in it, and a made object without
// a CarItem component is left unfilled.
void DescribeCollection() {
  // ButtonFilterClicked and ButtonSortClicked take an int, so their scene buttons must pass the
  // class or the sort key. The next and previous handlers take nothing. rowItemsNumber and the
  // label colours are not in this table, so the scene cannot set them through it.
  eng::scene::Describe<BGItem>("BGItem")
      .Field<&BGItem::tapCarInfor>()
      .Field<&BGItem::carsListParent>()
      .Field<&BGItem::listFilterButtonsParent>()
      .Field<&BGItem::imgBackGround>()
      .Field<&BGItem::itemCarsParentPrefab>()
      .Field<&BGItem::itemCarPrefab>()
      .Field<&BGItem::txtStars>()
      .Field<&BGItem::txtNewest>()
      .Method<&BGItem::ButtonFilterClicked>()
      .Method<&BGItem::ButtonSortClicked>()
      .Method<&BGItem::ButtonNextCar>()
      .Method<&BGItem::ButtonPreCar>()
      .Method<&BGItem::ButtonPress>();
  // Registers the name alone, with no member to fill and no method to call.
  eng::scene::Describe<BGSellected>("BGSellected");
  // listTxtColors is read by position in CarItem::InitUserInfor: 0 for a sufficient count, 1 for a
  // short one and 2 for the required number. A scene that reorders the list swaps those colours,
  // and a missing entry falls back to white.
  eng::scene::Describe<CarItem>("CarItem")
      .Field<&CarItem::imgCar>()
      .Field<&CarItem::imgDisable>()
      .Field<&CarItem::imgDura>()
      .Field<&CarItem::txtCarName>()
      .Field<&CarItem::txtCarNumberUserOwn>()
      .Field<&CarItem::tfStars>()
      .Field<&CarItem::goFull>()
      .Field<&CarItem::goNotFull>()
      .Field<&CarItem::blinkGo>()
      .Field<&CarItem::arrowGo>()
      .Field<&CarItem::repairGo>()
      .Field<&CarItem::listTxtColors>()
      .Method<&CarItem::ButtonClicked>();
}

void DescribeCarInfor() {
  using C = CarInfor;
  // The four skills use numbered members instead of arrays, so a fifth would need a new line in
  // each group: description, name, image and picture list. The picture lists go through Sprites,
  // where pairing the key "listSkill1SPs" with &C::listSkill2SPs would still compile and fill the
  // wrong skill.
  eng::scene::Describe<CarInfor>("CarInfor")
      .Field<&C::txtCarName>()
      .Field<&C::txtCarDescription>()
      .Field<&C::txtClassName>()
      .Field<&C::txtDam>()
      .Field<&C::txtHP>()
      .Field<&C::txtSpeed>()
      .Field<&C::txtRank>()
      .Field<&C::txtSkillDescription1>()
      .Field<&C::txtSkillDescription2>()
      .Field<&C::txtSkillDescription3>()
      .Field<&C::txtSkillDescription4>()
      .Field<&C::txtCarNameDes1>()
      .Field<&C::txtCarNameDes2>()
      .Field<&C::txtCarNameDes3>()
      .Field<&C::txtCarNameDes4>()
      .Field<&C::imgSkill1>()
      .Field<&C::imgSkill2>()
      .Field<&C::imgSkill3>()
      .Field<&C::imgSkill4>()
      .Setter<std::vector<std::string>>("listSkill1SPs", Sprites(&C::listSkill1SPs))
      .Setter<std::vector<std::string>>("listSkill2SPs", Sprites(&C::listSkill2SPs))
      .Setter<std::vector<std::string>>("listSkill3SPs", Sprites(&C::listSkill3SPs))
      .Setter<std::vector<std::string>>("listSkill4SPs", Sprites(&C::listSkill4SPs))
      .Field<&C::txtCarNumber>()
      .Field<&C::tfStars>()
      .Field<&C::listSkinsParent>()
      .Field<&C::itemSkinPrefab>()
      .Field<&C::buttonUpgrade>()
      .Field<&C::buttonPlay>()
      .Field<&C::buttonTrial>()
      .Field<&C::buttonPreCar>()
      .Field<&C::buttonNextCar>()
      .Field<&C::uiGrey>()
      .Field<&C::effectUpgrade>()
      .Field<&C::tabUpgradeFailed>()
      .Field<&C::txtCoinsUpgradeFailedTab>()
      .Field<&C::txtCarsUpgradeFailedTab>()
      .Field<&C::txtLevelUpgradeFailedTab>()
      .Field<&C::chkCoinsUpgradeFailedTab>()
      .Field<&C::chkCarsUpgradeFailedTab>()
      .Field<&C::chkLevelUpgradeFailedTab>()
      .Field<&C::buttonCoinsUpgradeFailedTab>()
      .Field<&C::buttonCarsUpgradeFailedTab>()
      .Field<&C::buttonLevelUpgradeFailedTab>()
      .Field<&C::anim>()
      .Method<&C::UpgradeCarClicked>()
      .Method<&C::ButtonDemoClicked>()
      .Method<&C::ButtonNextCarClicked>()
      .Method<&C::ButtonPreCarClicked>()
      .Method<&C::ButtonShopNowClicked>()
      .Method<&C::ButtonUpgradeCoinsCarsClicked>()
      .Method<&C::ButtonUpgradeLevelClicked>()
      .Method<&C::ButtonCloseUpgradeFailedPanelClicked>()
      .Method<&C::ButtonInforClicked>()
      .Method<&C::ButtonSkinsClicked>();
  // UseChosen is exposed on the slider while SkinItem below has its own ButtonUseSkinClicked, so
  // scene data can bind a use action to either component.
  eng::scene::Describe<CarSkinSlider>("CarSkinSlider")
      .Field<&CarSkinSlider::viewport>()
      .Field<&CarSkinSlider::scrollbar>()
      .Field<&CarSkinSlider::colors>()
      .Method<&CarSkinSlider::goNext>()
      .Method<&CarSkinSlider::goPrev>()
      .Method<&CarSkinSlider::UseChosen>();
  // Describes one skin entry apart from the slider. Its button, images, toggle and animation are
  // bound per item, so each instance carries its own references.
  eng::scene::Describe<SkinItem>("SkinItem")
      .Field<&SkinItem::buttonUse>()
      .Field<&SkinItem::skinImage>()
      .Field<&SkinItem::borderImage>()
      .Field<&SkinItem::toggle>()
      .Field<&SkinItem::anim>()
      .Method<&SkinItem::ButtonUseSkinClicked>();
}

}  // namespace

// The four calls cover eleven types, and no type appears in two of them. A new table in the
// namespace above takes effect only once it is called from here, and the compiler's
// unused-function warning is the only other hint that the call was left out.
void RegisterShopScreenComponents() {
  DescribeShop();
  DescribeShopItems();
  DescribeCollection();
  DescribeCarInfor();
}
