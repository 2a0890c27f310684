// The field tables of the shop, the car collection, the car-detail panel and
// the skins carousel.
#include <string>
#include <vector>

#include "engine/scene/describe.hpp"
#include "shop/shop_components.hpp"
#include "shop/store/bg_item.hpp"
#include "shop/store/car_infor.hpp"
#include "shop/store/car_skin_slider.hpp"
#include "shop/store/shop.hpp"
#include "shop/store/shop_items.hpp"

namespace {

// A picture list written as names.
template <class C>
auto Sprites(std::vector<eng::ui::Sprite> C::*member) {
  // The lambda captures nothing but the pointer to member, so one helper serves every class that
  // keeps a sprite vector. The names arrive by value and are moved into SpritesNamed, and the
  // result replaces the whole list on the component instead of adding to it. Setting a list twice
  // therefore leaves just the second one.
  return [member](C& c, std::vector<std::string> names) { c.*member = eng::ui::SpritesNamed(std::move(names)); };
}

// Each entry ties a string to a member, and the compiler checks just one half of it. A wrong &S::
// name does not build, while a misspelled string builds and simply registers another name.
// Spellings such as pannelConfirmPurchase and itemBonuPrefab therefore have to be changed on both
// sides, and in whatever data uses the string, or not at all.
void DescribeShop() {
  using S = Shop;
  // The short alias S names the same class as the type given to Describe, so the entries chained
  // below all point into Shop.
  auto d = eng::scene::Describe<Shop>("Shop");
  // Three kinds of entry share this chain. Field binds a member as it is, Method binds a member
  // function, and Setter runs a function on the incoming value. The six sprite lists need Setter
  // because their value is a vector of names while the member holds eng::ui::Sprite objects.
  d.Field("controlGroup", &S::controlGroup)
      .Field("pannelConfirmPurchase", &S::pannelConfirmPurchase)
      .Field("borderNormal", &S::borderNormal)
      .Field("image1", &S::image1)
      .Field("borderRefresh", &S::borderRefresh)
      .Field("image2", &S::image2)
      .Field("borderNotification", &S::borderNotification)
      .Field("image3", &S::image3)
      .Field("titleBuyItem", &S::titleBuyItem)
      .Field("titleOpenChest", &S::titleOpenChest)
      .Field("panelDailyCar", &S::panelDailyCar)
      .Field("panelOpenChest", &S::panelOpenChest)
      .Field("panelGoShop", &S::panelGoShop)
      .Field("btnGoCoinGem", &S::btnGoCoinGem)
      .Field("objGoCoin", &S::objGoCoin)
      .Field("objGoGem", &S::objGoGem)
      .Field("btnBuy", &S::btnBuy)
      .Field("txtBuyPrice", &S::txtBuyPrice)
      .Field("imgBuyCurrency", &S::imgBuyCurrency)
      .Field("imgConfirmCar", &S::imgConfirmCar)
      .Field("imgConfirmCarCurrency", &S::imgConfirmCarCurrency)
      .Field("txtConfirmQuantity", &S::txtConfirmQuantity)
      .Field("txtConfirmProgress", &S::txtConfirmProgress)
      .Field("txtConfirmName", &S::txtConfirmName)
      .Field("imgConfirmChest", &S::imgConfirmChest)
      .Field("imgConfirmChestEffect", &S::imgConfirmChestEffect)
      .Field("imgConfirmChestCurrency", &S::imgConfirmChestCurrency)
      .Field("txtConfirmChestPrice", &S::txtConfirmChestPrice)
      .Field("txtConfirmChestCoins", &S::txtConfirmChestCoins)
      .Field("txtConfirmChestGems", &S::txtConfirmChestGems)
      .Field("txtConfirmChestCards", &S::txtConfirmChestCards)
      .Field("txtRefreshDescription", &S::txtRefreshDescription)
      .Field("txtRefreshPrice", &S::txtRefreshPrice)
      .Field("imgRefreshCurrency", &S::imgRefreshCurrency)
      .Field("tabDailyCar", &S::tabDailyCar)
      .Field("tabGemCoin", &S::tabGemCoin)
      .Field("tabChest", &S::tabChest)
      .Field("btnDailyCar", &S::btnDailyCar)
      .Field("btnGemCoin", &S::btnGemCoin)
      .Field("btnChest", &S::btnChest)
      .Field("listCarsParent", &S::listCarsParent)
      .Field("listCoinGemParent", &S::listCoinGemParent)
      .Field("listChestsParent", &S::listChestsParent)
      .Field("shopItemPrefab", &S::shopItemPrefab)
      .Field("shopGemCoinItemPrefab", &S::shopGemCoinItemPrefab)
      .Field("carScrollView", &S::carScrollView)
      .Field("btnRefresh", &S::btnRefresh)
      .Field("imgRefresh", &S::imgRefresh)
      .Field("txtRefreshGem", &S::txtRefreshGem)
      .Field("txtRefreshCount", &S::txtRefreshCount)
      .Field("txtNextRefresh", &S::txtNextRefresh)
      .Field("tapBonuses", &S::tapBonuses)
      .Field("btnClaim", &S::btnClaim)
      .Field("btnClaimDailyBox", &S::btnClaimDailyBox)
      .Field("btnClaimTrophyBox", &S::btnClaimTrophyBox)
      .Field("ListBoxes", &S::ListBoxes)
      .Field("itemBonuPrefab", &S::itemBonuPrefab)
      .Field("objItemsUpParent", &S::objItemsUpParent)
      .Field("objItemsDownParent", &S::objItemsDownParent)
      .Setter<std::vector<std::string>>("listCardCar", Sprites(&S::listCardCar))
      .Setter<std::vector<std::string>>("listCarEffect", Sprites(&S::listCarEffect))
      .Setter<std::vector<std::string>>("listChest", Sprites(&S::listChest))
      .Setter<std::vector<std::string>>("listChestEffect", Sprites(&S::listChestEffect))
      .Setter<std::vector<std::string>>("refreshSprites", Sprites(&S::refreshSprites))
      .Setter<std::vector<std::string>>("listPurchaseType", Sprites(&S::listPurchaseType))
      .Method("ConfirmBuyItem", &S::ConfirmBuyItem)
      .Method("CancelPurchaseItem", &S::CancelPurchaseItem)
      .Method("StartRefresh", &S::StartRefresh)
      .Method("RefreshDailyCarClicked", &S::RefreshDailyCarClicked)
      .Method("ButtonChangeTap", &S::ButtonChangeTap)
      .Method("GetMoreGemOrCoin", &S::GetMoreGemOrCoin)
      .Method("DisableBonusMenu", &S::DisableBonusMenu)
      .Method("ButtonPress", &S::ButtonPress);
}

// Four separate statements, one for each type, because a chain binds members of the single class
// named in its Describe call. Moving an entry from one chain to another means changing its pointer
// to member as well.
void DescribeShopItems() {
  // The three prefabs are separate members and not a list, so a further kind of item takes a new
  // member in ShopElement and a new entry here. Without the entry the member keeps its default as
  // far as this table goes.
  eng::scene::Describe<ShopElement>("ShopElement")
      .Field("listParent", &ShopElement::listParent)
      .Field("layout", &ShopElement::layout)
      .Field("shopCarPrefab", &ShopElement::shopCarPrefab)
      .Field("shopInAppPrefab", &ShopElement::shopInAppPrefab)
      .Field("shopChestPrefab", &ShopElement::shopChestPrefab)
      .Field("isShopCarAndChest", &ShopElement::isShopCarAndChest)
      .Method("ButtonRefresh", &ShopElement::ButtonRefresh);
  // buySprite is singular in name but holds a list. It goes through Sprites, which accepts just a
  // std::vector of eng::ui::Sprite, so its value is written as several names even when there is
  // one picture. The two buttons btnBuy and btnBuy2 are bound apart, while ButtonBuy is the one
  // method offered.
  eng::scene::Describe<ShopCarItem>("ShopCarItem")
      .Field("imgCar", &ShopCarItem::imgCar)
      .Field("imgCurrency", &ShopCarItem::imgCurrency)
      .Field("imgEffect", &ShopCarItem::imgEffect)
      .Field("currencyLayout", &ShopCarItem::currencyLayout)
      .Field("txtName", &ShopCarItem::txtName)
      .Field("txtPrice", &ShopCarItem::txtPrice)
      .Field("txtQuantity", &ShopCarItem::txtQuantity)
      .Field("txtProgress", &ShopCarItem::txtProgress)
      .Field("txtToBuy", &ShopCarItem::txtToBuy)
      .Field("btnBuy", &ShopCarItem::btnBuy)
      .Field("btnBuy2", &ShopCarItem::btnBuy2)
      .Setter<std::vector<std::string>>("buySprite", Sprites(&ShopCarItem::buySprite))
      .Method("ButtonBuy", &ShopCarItem::ButtonBuy);
  // The method here is ButtonBy, while ShopCarItem and ShopInAppItem offer ButtonBuy. A caller
  // that goes by the string needs the exact spelling for the type at hand, so the names cannot be
  // swapped between the items.
  eng::scene::Describe<ShopChestItem>("ShopChestItem")
      .Field("imgChest", &ShopChestItem::imgChest)
      .Field("imgEffect", &ShopChestItem::imgEffect)
      .Field("imgCurrency", &ShopChestItem::imgCurrency)
      .Field("currencyLayout", &ShopChestItem::currencyLayout)
      .Field("txtName", &ShopChestItem::txtName)
      .Field("txtPrice", &ShopChestItem::txtPrice)
      .Field("txtToBuy", &ShopChestItem::txtToBuy)
      .Method("ButtonBy", &ShopChestItem::ButtonBy);
  // Unlike the car and chest items, this one binds no currency image or layout and no txtName.
  // Code or data written for those two cannot be carried over by name without checking this
  // shorter set.
  eng::scene::Describe<ShopInAppItem>("ShopInAppItem")
      .Field("txtPrice", &ShopInAppItem::txtPrice)
      .Field("txtQuantity", &ShopInAppItem::txtQuantity)
      .Field("txtDescription", &ShopInAppItem::txtDescription)
      .Field("imgItem", &ShopInAppItem::imgItem)
      .Method("ButtonBuy", &ShopInAppItem::ButtonBuy);
}

// Covers the collection itself, BGSellected and the single car entry. The statements share no
// variable, so none of them relies on what another one returned.
void DescribeCollection() {
  // ButtonPress is also registered for Shop. Each entry points to the member function of its own
  // class, so changing one leaves the other as it was.
  eng::scene::Describe<BGItem>("BGItem")
      .Field("tapCarInfor", &BGItem::tapCarInfor)
      .Field("carsListParent", &BGItem::carsListParent)
      .Field("listFilterButtonsParent", &BGItem::listFilterButtonsParent)
      .Field("imgBackGround", &BGItem::imgBackGround)
      .Field("itemCarsParentPrefab", &BGItem::itemCarsParentPrefab)
      .Field("itemCarPrefab", &BGItem::itemCarPrefab)
      .Field("txtStars", &BGItem::txtStars)
      .Field("txtNewest", &BGItem::txtNewest)
      .Method("ButtonFilterClicked", &BGItem::ButtonFilterClicked)
      .Method("ButtonSortClicked", &BGItem::ButtonSortClicked)
      .Method("ButtonNextCar", &BGItem::ButtonNextCar)
      .Method("ButtonPreCar", &BGItem::ButtonPreCar)
      .Method("ButtonPress", &BGItem::ButtonPress);
  // Registered by name alone. With no Field, Setter or Method chained on, this table offers
  // nothing to set or call on the type, but the statement still has work to do: removing it would
  // take the name BGSellected out of the registration.
  eng::scene::Describe<BGSellected>("BGSellected");
  // listTxtColors is a plain Field although its name says list. The Setter route is used in these
  // tables for sprites given by name, where the value has to be converted before it is stored.
  eng::scene::Describe<CarItem>("CarItem")
      .Field("imgCar", &CarItem::imgCar)
      .Field("imgDisable", &CarItem::imgDisable)
      .Field("imgDura", &CarItem::imgDura)
      .Field("txtCarName", &CarItem::txtCarName)
      .Field("txtCarNumberUserOwn", &CarItem::txtCarNumberUserOwn)
      .Field("tfStars", &CarItem::tfStars)
      .Field("goFull", &CarItem::goFull)
      .Field("goNotFull", &CarItem::goNotFull)
      .Field("blinkGo", &CarItem::blinkGo)
      .Field("arrowGo", &CarItem::arrowGo)
      .Field("repairGo", &CarItem::repairGo)
      .Field("listTxtColors", &CarItem::listTxtColors)
      .Method("ButtonClicked", &CarItem::ButtonClicked);
}

// Describes the two skin types along with CarInfor. The alias C stands for CarInfor alone, so the
// later chains spell out their own class.
void DescribeCarInfor() {
  using C = CarInfor;
  // The skill members come in four families numbered 1 to 4: description, name, image and sprite
  // list. Each number is a member of its own and not an array element, so a fifth skill would take
  // four more members and four more entries, the last of them a Setter. The failed-upgrade panel
  // follows the same pattern with a text, a check and a button for each of coins, cars and level,
  // nine entries in all.
  eng::scene::Describe<CarInfor>("CarInfor")
      .Field("txtCarName", &C::txtCarName)
      .Field("txtCarDescription", &C::txtCarDescription)
      .Field("txtClassName", &C::txtClassName)
      .Field("txtDam", &C::txtDam)
      .Field("txtHP", &C::txtHP)
      .Field("txtSpeed", &C::txtSpeed)
      .Field("txtRank", &C::txtRank)
      .Field("txtSkillDescription1", &C::txtSkillDescription1)
      .Field("txtSkillDescription2", &C::txtSkillDescription2)
      .Field("txtSkillDescription3", &C::txtSkillDescription3)
      .Field("txtSkillDescription4", &C::txtSkillDescription4)
      .Field("txtCarNameDes1", &C::txtCarNameDes1)
      .Field("txtCarNameDes2", &C::txtCarNameDes2)
      .Field("txtCarNameDes3", &C::txtCarNameDes3)
      .Field("txtCarNameDes4", &C::txtCarNameDes4)
      .Field("imgSkill1", &C::imgSkill1)
      .Field("imgSkill2", &C::imgSkill2)
      .Field("imgSkill3", &C::imgSkill3)
      .Field("imgSkill4", &C::imgSkill4)
      .Setter<std::vector<std::string>>("listSkill1SPs", Sprites(&C::listSkill1SPs))
      .Setter<std::vector<std::string>>("listSkill2SPs", Sprites(&C::listSkill2SPs))
      .Setter<std::vector<std::string>>("listSkill3SPs", Sprites(&C::listSkill3SPs))
      .Setter<std::vector<std::string>>("listSkill4SPs", Sprites(&C::listSkill4SPs))
      .Field("txtCarNumber", &C::txtCarNumber)
      .Field("tfStars", &C::tfStars)
      .Field("listSkinsParent", &C::listSkinsParent)
      .Field("itemSkinPrefab", &C::itemSkinPrefab)
      .Field("buttonUpgrade", &C::buttonUpgrade)
      .Field("buttonPlay", &C::buttonPlay)
      .Field("buttonTrial", &C::buttonTrial)
      .Field("buttonPreCar", &C::buttonPreCar)
      .Field("buttonNextCar", &C::buttonNextCar)
      .Field("uiGrey", &C::uiGrey)
      .Field("effectUpgrade", &C::effectUpgrade)
      .Field("tabUpgradeFailed", &C::tabUpgradeFailed)
      .Field("txtCoinsUpgradeFailedTab", &C::txtCoinsUpgradeFailedTab)
      .Field("txtCarsUpgradeFailedTab", &C::txtCarsUpgradeFailedTab)
      .Field("txtLevelUpgradeFailedTab", &C::txtLevelUpgradeFailedTab)
      .Field("chkCoinsUpgradeFailedTab", &C::chkCoinsUpgradeFailedTab)
      .Field("chkCarsUpgradeFailedTab", &C::chkCarsUpgradeFailedTab)
      .Field("chkLevelUpgradeFailedTab", &C::chkLevelUpgradeFailedTab)
      .Field("buttonCoinsUpgradeFailedTab", &C::buttonCoinsUpgradeFailedTab)
      .Field("buttonCarsUpgradeFailedTab", &C::buttonCarsUpgradeFailedTab)
      .Field("buttonLevelUpgradeFailedTab", &C::buttonLevelUpgradeFailedTab)
      .Field("anim", &C::anim)
      .Method("UpgradeCarClicked", &C::UpgradeCarClicked)
      .Method("ButtonDemoClicked", &C::ButtonDemoClicked)
      .Method("ButtonNextCarClicked", &C::ButtonNextCarClicked)
      .Method("ButtonPreCarClicked", &C::ButtonPreCarClicked)
      .Method("ButtonShopNowClicked", &C::ButtonShopNowClicked)
      .Method("ButtonUpgradeCoinsCarsClicked", &C::ButtonUpgradeCoinsCarsClicked)
      .Method("ButtonUpgradeLevelClicked", &C::ButtonUpgradeLevelClicked)
      .Method("ButtonCloseUpgradeFailedPanelClicked", &C::ButtonCloseUpgradeFailedPanelClicked)
      .Method("ButtonInforClicked", &C::ButtonInforClicked)
      .Method("ButtonSkinsClicked", &C::ButtonSkinsClicked);
  // goNext and goPrev begin with a small letter, unlike the other method names in these tables.
  // The strings repeat the C++ names exactly and should be copied with that spelling.
  eng::scene::Describe<CarSkinSlider>("CarSkinSlider")
      .Field("viewport", &CarSkinSlider::viewport)
      .Field("scrollbar", &CarSkinSlider::scrollbar)
      .Field("colors", &CarSkinSlider::colors)
      .Method("goNext", &CarSkinSlider::goNext)
      .Method("goPrev", &CarSkinSlider::goPrev)
      .Method("UseChosen", &CarSkinSlider::UseChosen);
  // skinImage and borderImage are bound directly, without the conversion from names that the
  // sprite lists go through.
  eng::scene::Describe<SkinItem>("SkinItem")
      .Field("buttonUse", &SkinItem::buttonUse)
      .Field("skinImage", &SkinItem::skinImage)
      .Field("borderImage", &SkinItem::borderImage)
      .Field("toggle", &SkinItem::toggle)
      .Field("anim", &SkinItem::anim)
      .Method("ButtonUseSkinClicked", &SkinItem::ButtonUseSkinClicked);
}

}  // namespace

// The describing functions sit in an unnamed namespace, so other source files can reach these
// tables only through this call. It has to run before anything looks up one of the types by name.
// A new describing function must be called from here too, or its table is not made.
void RegisterShopScreenComponents() {
  // The four calls register eleven types: one, then four, three and three. They take no arguments
  // and hand nothing on to each other.
  DescribeShop();
  DescribeShopItems();
  DescribeCollection();
  DescribeCarInfor();
}
