#include "shop/shop_components.hpp"

#include <string>
#include <vector>

#include "engine/scene/describe.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/daily_login_item.hpp"
#include "shop/garage_controller.hpp"
#include "shop/giftcode_control.hpp"
#include "shop/rewards/reward_components.hpp"
#include "shop/ui_video_reward_shower.hpp"

void RegisterShopComponents() {
  RegisterRewardComponents();
  RegisterShopScreenComponents();
  eng::scene::Describe<GarageController>("GarageController")
      .Field("listCars", &GarageController::listCars)
      .Field("listSlots", &GarageController::listSlots)
      .Field("panelSlot", &GarageController::panelSlot)
      .Field("txtGarageLevel", &GarageController::txtGarageLevel)
      .Field("txtUpgradeCoin", &GarageController::txtUpgradeCoin)
      .Field("btnWatchVideo", &GarageController::btnWatchVideo)
      .Field("txtVideoCount", &GarageController::txtVideoCount);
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
      .Field("btnVideoReward", &UIVideoRewardShower::btnVideoReward)
      .Field("txtGems", &UIVideoRewardShower::txtGems);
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
      .Field("imgSaved", &AutoBonusControl::imgSaved)
      .Field("popupReward", &AutoBonusControl::popupReward);
}
