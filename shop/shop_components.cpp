/*
 * Ties the garage, daily login, video reward, gift code and auto-bonus component types to the
 * string names that scene data uses for them. Each Describe call names one type, and the chain
 * after it lists the members to fill and the methods to expose. Members and methods are passed as
 * pointers, which the compiler checks, while pictures go through setters that turn names into
 * sprite values. Three other registration functions run first and cover the reward, shop screen
 * and offer groups.
 */
#include "shop/shop_components.hpp"

#include <string>
#include <vector>

#include "engine/scene/describe.hpp"
#include "shop/auto_bonus_car_control.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/auto_reward_item.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/car_selector.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/daily_login_item.hpp"
#include "shop/gara_slot.hpp"
#include "shop/garage_controller.hpp"
#include "shop/giftcode_control.hpp"
#include "shop/popup_package_iap.hpp"
#include "shop/rewards/reward_components.hpp"
#include "shop/shop.hpp"
#include "shop/show_rewarded_video_script.hpp"
#include "shop/ui_video_reward_shower.hpp"

// The entries in this body do not depend on one another, as each describes a separate type. A
// member or method named here must be accessible from this free function, so in practice it has to
// be public.
void RegisterShopComponents() {
  RegisterRewardComponents();
  // Defined in shop_screen_components.cpp, which holds the tables of the shop, collection,
  // car-detail and skin types. Entries for those types belong there, so that no type is described
  // twice.
  RegisterShopScreenComponents();
  RegisterOfferComponents();
  // Field receives nothing but a member pointer, so renaming or removing a member breaks the build
  // until its entry follows. The five methods at the end are bound the same way. Overloading one
  // of them would make its bare address ambiguous here.
  eng::scene::Describe<GarageController>("GarageController")
      .Field<&GarageController::txtLevel>()
      .Field<&GarageController::txtRepairSpeed>()
      .Field<&GarageController::txtDura>()
      .Field<&GarageController::txtFinishPrice>()
      .Field<&GarageController::txtCancel>()
      .Field<&GarageController::txtTimeVideoReward>()
      .Field<&GarageController::PanelGarageSlot>()
      .Field<&GarageController::PanelGarageSelect>()
      .Field<&GarageController::itemsCarsListParent>()
      .Field<&GarageController::listTxtFinish>()
      .Field<&GarageController::GaraSelectParent>()
      .Field<&GarageController::CarItem>()
      .Field<&GarageController::listGaraSlots>()
      .Field<&GarageController::imgDura>()
      .Field<&GarageController::btnCancel>()
      .Field<&GarageController::btnFinish>()
      .Field<&GarageController::btnRepair>()
      .Field<&GarageController::btnWatchVideo>()
      .Field<&GarageController::btnUpgradeGarage>()
      .Field<&GarageController::pnlConfirmPurchase>()
      .Field<&GarageController::pnlPurchaseGara>()
      .Field<&GarageController::txtMessage>()
      .Field<&GarageController::txtPrice>()
      .Field<&GarageController::imgPurchaseType>()
      .Field<&GarageController::btnBuy>()
      .Field<&GarageController::btnShop>()
      .Field<&GarageController::btnOK>()
      .Field<&GarageController::colsNum>()
      .Setter<std::string>("coinSp",
                           [](GarageController& c, std::string name) {
                             // The scene gives a picture as a plain string, so a setter builds the
                             // sprite value where a Field would need a matching type. The name
                             // becomes the first part and the second part starts out empty. The
                             // string arrives by value and can therefore be moved, not copied.
                             c.coinSp = {std::move(name), {}};
                           })
      .Setter<std::string>("gemSp",
                           [](GarageController& c, std::string name) {
                             // The key is a string literal that the compiler does not tie to the
                             // member. Pairing "gemSp" with c.coinSp would still build and would
                             // put the gem picture in the coin's place.
                             c.gemSp = {std::move(name), {}};
                           })
      .Method<&GarageController::ShowSlot>()
      .Method<&GarageController::ShowSlotEmpty>()
      .Method<&GarageController::UpgradeGarage>()
      .Method<&GarageController::ClosePurchaseGara>()
      .Method<&GarageController::ShowShop>();
  // slotId is filled like the widgets, so the slot's number is part of the scene data. The entry
  // exposes no method, so none of the slot's buttons can reach a GaraSlot handler through this
  // table.
  eng::scene::Describe<GaraSlot>("GaraSlot")
      .Field<&GaraSlot::slotId>()
      .Field<&GaraSlot::pnlLock>()
      .Field<&GaraSlot::pnlEmpty>()
      .Field<&GaraSlot::pnlSelected>()
      .Field<&GaraSlot::goToggle>()
      .Field<&GaraSlot::goFixing>()
      .Field<&GaraSlot::btnUnlock>()
      .Field<&GaraSlot::btnEmptySelect>()
      .Field<&GaraSlot::btnSelect>()
      .Field<&GaraSlot::txtRequire>()
      .Field<&GaraSlot::txtPercent>()
      .Field<&GaraSlot::txtCountDown>()
      .Field<&GaraSlot::imgCar>();
  // Requires takes its name as a string, so a misspelt "CarID" would still compile, unlike a wrong
  // member pointer in the lines below it.
  eng::scene::Describe<CarSelector>("CarSelector")
      .Requires("CarID")
      .Field<&CarSelector::imgCar>()
      .Field<&CarSelector::imgDura>()
      .Field<&CarSelector::imgRepairing>()
      .Field<&CarSelector::txtName>()
      .Field<&CarSelector::txtDura>()
      .Field<&CarSelector::Stars>()
      .Field<&CarSelector::panelSelected>()
      .Field<&CarSelector::grayMat>()
      .Method<&CarSelector::Select>();
  eng::scene::Describe<DailyLoginController>("DailyLoginController")
      .Field<&DailyLoginController::dailyContent>()
      .Field<&DailyLoginController::dailyLoginItem>()
      .Field<&DailyLoginController::btnCollect>()
      .Setter<std::string>("spActiveBtn",
                           [](DailyLoginController& c, std::string name) {
                             // Assigning the braces replaces the whole sprite value, so whatever
                             // its second part held before is dropped along with the old name.
                             c.spActiveBtn = {std::move(name), {}};
                           })
      .Setter<std::string>("spDeativeBtn",
                           [](DailyLoginController& c, std::string name) {
                             // The key repeats the member's spelling letter for letter. Changing
                             // the literal changes the name the scene has to use, even if the
                             // member stays as it is.
                             c.spDeativeBtn = {std::move(name), {}};
                           })
      .Method<&DailyLoginController::collectAllRewards>()
      .Method<&DailyLoginController::closeDailyLoginPopup>();
  eng::scene::Describe<DailyLoginItem>("DailyLoginItem")
      .Field<&DailyLoginItem::listBorders>()
      .Setter<std::vector<std::string>>("listSpHeader",
                                        [](DailyLoginItem& c, std::vector<std::string> names) {
                                          // SpritesNamed converts the whole list of names at once,
                                          // and the result replaces the old contents of
                                          // listSpHeader instead of being appended to them.
                                          c.listSpHeader = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Field<&DailyLoginItem::listColors>()
      .Field<&DailyLoginItem::imgResource>()
      .Field<&DailyLoginItem::imgCar>()
      .Field<&DailyLoginItem::imgTick>()
      .Field<&DailyLoginItem::imgCarBorder>()
      .Field<&DailyLoginItem::imgHeader>()
      .Field<&DailyLoginItem::txtAmount>()
      .Field<&DailyLoginItem::txtDay>()
      .Field<&DailyLoginItem::txtDayLabel>()
      .Field<&DailyLoginItem::grayscaleMat>();
  eng::scene::Describe<DailyLoginRewardController>("DailyLoginRewardController")
      .Field<&DailyLoginRewardController::listContent>()
      .Field<&DailyLoginRewardController::rewardItem>()
      .Method<&DailyLoginRewardController::closePopupReward>();
  eng::scene::Describe<UIVideoRewardShower>("UIVideoRewardShower")
      .Field<&UIVideoRewardShower::btnWatchVideo>()
      .Field<&UIVideoRewardShower::txtTimeCountDown>()
      .Field<&UIVideoRewardShower::RewardDes>()
      .Field<&UIVideoRewardShower::txtRewardValue>()
      .Method<&UIVideoRewardShower::ShowRewardedVideoButtonClicked>();
  // The method has the same name as the one UIVideoRewardShower exposes, but it belongs to a
  // different type. A scene button therefore has to target the intended component, not just the
  // method name.
  eng::scene::Describe<ShowRewardedVideoScript>("ShowRewardedVideoScript")
      .Method<&ShowRewardedVideoScript::ShowRewardedVideoButtonClicked>();
  // buttonContiue and ClodeGiftcodePanel are the members' actual spellings, and the pointers have
  // to match them.
  eng::scene::Describe<GiftcodeControl>("GiftcodeControl")
      .Field<&GiftcodeControl::inputName>()
      .Field<&GiftcodeControl::buttonContiue>()
      .Field<&GiftcodeControl::buttonClose>()
      .Field<&GiftcodeControl::txtResultOK>()
      .Field<&GiftcodeControl::txtResultFailed>()
      .Field<&GiftcodeControl::txtResultBlock>()
      .Method<&GiftcodeControl::EnterGiftcodeClicked>()
      .Method<&GiftcodeControl::ClodeGiftcodePanel>();
  // The income and reward texts both run coins, exps, cars, but each is bound by its own pointer.
  // The order of the lines does not pair them, so moving a line changes no binding.
  eng::scene::Describe<AutoBonusControl>("AutoBonusControl")
      .Field<&AutoBonusControl::itemsCarsListParent>()
      .Field<&AutoBonusControl::itemSelectedCarsParentPrefab>()
      .Field<&AutoBonusControl::itemSelectedCarsPrefab>()
      .Field<&AutoBonusControl::itemRewardPrefab>()
      .Field<&AutoBonusControl::listChoosenObjects>()
      .Field<&AutoBonusControl::txtIncomeCoins>()
      .Field<&AutoBonusControl::txtIncomeExps>()
      .Field<&AutoBonusControl::txtIncomeCars>()
      .Field<&AutoBonusControl::txtRewardCoins>()
      .Field<&AutoBonusControl::txtRewardExps>()
      .Field<&AutoBonusControl::txtRewardCars>()
      .Field<&AutoBonusControl::txtTotalDam>()
      .Field<&AutoBonusControl::txt_saved_ok>()
      .Field<&AutoBonusControl::buttonSave>()
      .Field<&AutoBonusControl::buttonGet>()
      .Field<&AutoBonusControl::canvasSave>()
      .Field<&AutoBonusControl::canvasReward>()
      .Field<&AutoBonusControl::canvasClose>()
      .Method<&AutoBonusControl::ButtonSaveClicked>()
      .Method<&AutoBonusControl::ButtonGetClicked>()
      .Method<&AutoBonusControl::Close>();
  // Only the type's name is registered. With no field or method in the entry, the scene has no
  // member to fill through it.
  eng::scene::Describe<AutoBonusCarControl>("AutoBonusCarControl");
  // timeMove and timeLive at the end are bound with Field just like the images, rects and texts.
  // Only the pictures need a setter, since they arrive as names.
  eng::scene::Describe<AutoRewardItem>("AutoRewardItem")
      .Field<&AutoRewardItem::imgBorder>()
      .Field<&AutoRewardItem::imgItem>()
      .Field<&AutoRewardItem::imgPanel>()
      .Field<&AutoRewardItem::rectPanel>()
      .Field<&AutoRewardItem::rectBorder>()
      .Field<&AutoRewardItem::rectItem>()
      .Field<&AutoRewardItem::txtQuantity>()
      .Field<&AutoRewardItem::txtValue>()
      .Field<&AutoRewardItem::txtCoins>()
      .Field<&AutoRewardItem::txtExps>()
      .Setter<std::vector<std::string>>("listCoins",
                                        [](AutoRewardItem& c, std::vector<std::string> names) {
                                          // The vector is taken by value and moved on, so the
                                          // strings are not copied on their way into SpritesNamed.
                                          c.listCoins = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Setter<std::string>("expSprite",
                           [](AutoRewardItem& c, std::string name) {
                             // Spells out the Sprite type and so shows the two parts that the
                             // other single-picture setters fill with bare braces: the name first,
                             // then a part left empty.
                             c.expSprite = eng::ui::Sprite{std::move(name), {}};
                           })
      .Field<&AutoRewardItem::timeMove>()
      .Field<&AutoRewardItem::timeLive>();
}
