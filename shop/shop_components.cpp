#include "shop/shop_components.hpp"

#include <string>
#include <vector>

#include "engine/scene/describe.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/daily_login_item.hpp"
#include "shop/garage/auto_bonus_car_control.hpp"
#include "shop/garage/auto_bonus_control.hpp"
#include "shop/garage/auto_reward_item.hpp"
#include "shop/garage/car_selector.hpp"
#include "shop/garage/gara_slot.hpp"
#include "shop/garage/garage_controller.hpp"
#include "shop/garage/show_rewarded_video_script.hpp"
#include "shop/garage/ui_video_reward_shower.hpp"
#include "shop/giftcode_control.hpp"
#include "shop/offers/popup_package_iap.hpp"
#include "shop/rewards/reward_components.hpp"
#include "shop/store/bg_item.hpp"
#include "shop/store/car_infor.hpp"
#include "shop/store/shop.hpp"

void RegisterShopComponents() {
  RegisterRewardComponents();
  RegisterShopScreenComponents();
  RegisterOfferComponents();
  eng::scene::Describe<GarageController>("GarageController")
      .Field("txtLevel", &GarageController::txtLevel)
      .Field("txtRepairSpeed", &GarageController::txtRepairSpeed)
      .Field("txtDura", &GarageController::txtDura)
      .Field("txtFinishPrice", &GarageController::txtFinishPrice)
      .Field("txtCancel", &GarageController::txtCancel)
      .Field("txtTimeVideoReward", &GarageController::txtTimeVideoReward)
      .Field("PanelGarageSlot", &GarageController::PanelGarageSlot)
      .Field("PanelGarageSelect", &GarageController::PanelGarageSelect)
      .Field("itemsCarsListParent", &GarageController::itemsCarsListParent)
      .Field("listTxtFinish", &GarageController::listTxtFinish)
      .Field("GaraSelectParent", &GarageController::GaraSelectParent)
      .Field("CarItem", &GarageController::CarItem)
      .Field("listGaraSlots", &GarageController::listGaraSlots)
      .Field("imgDura", &GarageController::imgDura)
      .Field("btnCancel", &GarageController::btnCancel)
      .Field("btnFinish", &GarageController::btnFinish)
      .Field("btnRepair", &GarageController::btnRepair)
      .Field("btnWatchVideo", &GarageController::btnWatchVideo)
      .Field("btnUpgradeGarage", &GarageController::btnUpgradeGarage)
      .Field("pnlConfirmPurchase", &GarageController::pnlConfirmPurchase)
      .Field("pnlPurchaseGara", &GarageController::pnlPurchaseGara)
      .Field("txtMessage", &GarageController::txtMessage)
      .Field("txtPrice", &GarageController::txtPrice)
      .Field("imgPurchaseType", &GarageController::imgPurchaseType)
      .Field("btnBuy", &GarageController::btnBuy)
      .Field("btnShop", &GarageController::btnShop)
      .Field("btnOK", &GarageController::btnOK)
      .Field("colsNum", &GarageController::colsNum)
      .Setter<std::string>("coinSp",
                           [](GarageController& c, std::string name) {
                             c.coinSp = {std::move(name), {}};
                           })
      .Setter<std::string>("gemSp",
                           [](GarageController& c, std::string name) {
                             c.gemSp = {std::move(name), {}};
                           })
      .Method("ShowSlot", &GarageController::ShowSlot)
      .Method("ShowSlotEmpty", &GarageController::ShowSlotEmpty)
      .Method("UpgradeGarage", &GarageController::UpgradeGarage)
      .Method("ClosePurchaseGara", &GarageController::ClosePurchaseGara)
      .Method("ShowShop", &GarageController::ShowShop);
  eng::scene::Describe<GaraSlot>("GaraSlot")
      .Field("slotId", &GaraSlot::slotId)
      .Field("pnlLock", &GaraSlot::pnlLock)
      .Field("pnlEmpty", &GaraSlot::pnlEmpty)
      .Field("pnlSelected", &GaraSlot::pnlSelected)
      .Field("goToggle", &GaraSlot::goToggle)
      .Field("goFixing", &GaraSlot::goFixing)
      .Field("btnUnlock", &GaraSlot::btnUnlock)
      .Field("btnEmptySelect", &GaraSlot::btnEmptySelect)
      .Field("btnSelect", &GaraSlot::btnSelect)
      .Field("txtRequire", &GaraSlot::txtRequire)
      .Field("txtPercent", &GaraSlot::txtPercent)
      .Field("txtCountDown", &GaraSlot::txtCountDown)
      .Field("imgCar", &GaraSlot::imgCar);
  eng::scene::Describe<CarSelector>("CarSelector")
      .Requires("CarID")
      .Field("imgCar", &CarSelector::imgCar)
      .Field("imgDura", &CarSelector::imgDura)
      .Field("imgRepairing", &CarSelector::imgRepairing)
      .Field("txtName", &CarSelector::txtName)
      .Field("txtDura", &CarSelector::txtDura)
      .Field("Stars", &CarSelector::Stars)
      .Field("panelSelected", &CarSelector::panelSelected)
      .Field("grayMat", &CarSelector::grayMat)
      .Method("Select", &CarSelector::Select);
  eng::scene::Describe<DailyLoginController>("DailyLoginController")
      .Field("dailyContent", &DailyLoginController::dailyContent)
      .Field("dailyLoginItem", &DailyLoginController::dailyLoginItem)
      .Field("btnCollect", &DailyLoginController::btnCollect)
      .Setter<std::string>("spActiveBtn",
                           [](DailyLoginController& c, std::string name) {
                             c.spActiveBtn = {std::move(name), {}};
                           })
      .Setter<std::string>("spDeativeBtn",
                           [](DailyLoginController& c, std::string name) {
                             c.spDeativeBtn = {std::move(name), {}};
                           })
      .Method("collectAllRewards", &DailyLoginController::collectAllRewards)
      .Method("closeDailyLoginPopup", &DailyLoginController::closeDailyLoginPopup);
  eng::scene::Describe<DailyLoginItem>("DailyLoginItem")
      .Field("listBorders", &DailyLoginItem::listBorders)
      .Setter<std::vector<std::string>>("listSpHeader",
                                        [](DailyLoginItem& c, std::vector<std::string> names) {
                                          c.listSpHeader = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Field("listColors", &DailyLoginItem::listColors)
      .Field("imgResource", &DailyLoginItem::imgResource)
      .Field("imgCar", &DailyLoginItem::imgCar)
      .Field("imgTick", &DailyLoginItem::imgTick)
      .Field("imgCarBorder", &DailyLoginItem::imgCarBorder)
      .Field("imgHeader", &DailyLoginItem::imgHeader)
      .Field("txtAmount", &DailyLoginItem::txtAmount)
      .Field("txtDay", &DailyLoginItem::txtDay)
      .Field("txtDayLabel", &DailyLoginItem::txtDayLabel)
      .Field("grayscaleMat", &DailyLoginItem::grayscaleMat);
  eng::scene::Describe<DailyLoginRewardController>("DailyLoginRewardController")
      .Field("listContent", &DailyLoginRewardController::listContent)
      .Field("rewardItem", &DailyLoginRewardController::rewardItem)
      .Method("closePopupReward", &DailyLoginRewardController::closePopupReward);
  eng::scene::Describe<UIVideoRewardShower>("UIVideoRewardShower")
      .Field("btnWatchVideo", &UIVideoRewardShower::btnWatchVideo)
      .Field("txtTimeCountDown", &UIVideoRewardShower::txtTimeCountDown)
      .Field("RewardDes", &UIVideoRewardShower::RewardDes)
      .Field("txtRewardValue", &UIVideoRewardShower::txtRewardValue)
      .Method("ShowRewardedVideoButtonClicked", &UIVideoRewardShower::ShowRewardedVideoButtonClicked);
  eng::scene::Describe<ShowRewardedVideoScript>("ShowRewardedVideoScript")
      .Method("ShowRewardedVideoButtonClicked", &ShowRewardedVideoScript::ShowRewardedVideoButtonClicked);
  eng::scene::Describe<GiftcodeControl>("GiftcodeControl")
      .Field("inputName", &GiftcodeControl::inputName)
      .Field("buttonContiue", &GiftcodeControl::buttonContiue)
      .Field("buttonClose", &GiftcodeControl::buttonClose)
      .Field("txtResultOK", &GiftcodeControl::txtResultOK)
      .Field("txtResultFailed", &GiftcodeControl::txtResultFailed)
      .Field("txtResultBlock", &GiftcodeControl::txtResultBlock)
      .Method("EnterGiftcodeClicked", &GiftcodeControl::EnterGiftcodeClicked)
      .Method("ClodeGiftcodePanel", &GiftcodeControl::ClodeGiftcodePanel);
  eng::scene::Describe<AutoBonusControl>("AutoBonusControl")
      .Field("itemsCarsListParent", &AutoBonusControl::itemsCarsListParent)
      .Field("itemSelectedCarsParentPrefab", &AutoBonusControl::itemSelectedCarsParentPrefab)
      .Field("itemSelectedCarsPrefab", &AutoBonusControl::itemSelectedCarsPrefab)
      .Field("itemRewardPrefab", &AutoBonusControl::itemRewardPrefab)
      .Field("listChoosenObjects", &AutoBonusControl::listChoosenObjects)
      .Field("txtIncomeCoins", &AutoBonusControl::txtIncomeCoins)
      .Field("txtIncomeExps", &AutoBonusControl::txtIncomeExps)
      .Field("txtIncomeCars", &AutoBonusControl::txtIncomeCars)
      .Field("txtRewardCoins", &AutoBonusControl::txtRewardCoins)
      .Field("txtRewardExps", &AutoBonusControl::txtRewardExps)
      .Field("txtRewardCars", &AutoBonusControl::txtRewardCars)
      .Field("txtTotalDam", &AutoBonusControl::txtTotalDam)
      .Field("txt_saved_ok", &AutoBonusControl::txt_saved_ok)
      .Field("buttonSave", &AutoBonusControl::buttonSave)
      .Field("buttonGet", &AutoBonusControl::buttonGet)
      .Field("canvasSave", &AutoBonusControl::canvasSave)
      .Field("canvasReward", &AutoBonusControl::canvasReward)
      .Field("canvasClose", &AutoBonusControl::canvasClose)
      .Method("ButtonSaveClicked", &AutoBonusControl::ButtonSaveClicked)
      .Method("ButtonGetClicked", &AutoBonusControl::ButtonGetClicked)
      .Method("Close", &AutoBonusControl::Close);
  eng::scene::Describe<AutoBonusCarControl>("AutoBonusCarControl");
  eng::scene::Describe<AutoRewardItem>("AutoRewardItem")
      .Field("imgBorder", &AutoRewardItem::imgBorder)
      .Field("imgItem", &AutoRewardItem::imgItem)
      .Field("imgPanel", &AutoRewardItem::imgPanel)
      .Field("rectPanel", &AutoRewardItem::rectPanel)
      .Field("rectBorder", &AutoRewardItem::rectBorder)
      .Field("rectItem", &AutoRewardItem::rectItem)
      .Field("txtQuantity", &AutoRewardItem::txtQuantity)
      .Field("txtValue", &AutoRewardItem::txtValue)
      .Field("txtCoins", &AutoRewardItem::txtCoins)
      .Field("txtExps", &AutoRewardItem::txtExps)
      .Setter<std::vector<std::string>>("listCoins",
                                        [](AutoRewardItem& c, std::vector<std::string> names) {
                                          c.listCoins = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Setter<std::string>("expSprite",
                           [](AutoRewardItem& c, std::string name) {
                             c.expSprite = eng::ui::Sprite{std::move(name), {}};
                           })
      .Field("timeMove", &AutoRewardItem::timeMove)
      .Field("timeLive", &AutoRewardItem::timeLive);
}
