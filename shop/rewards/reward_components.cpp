#include "shop/rewards/reward_components.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/describe.hpp"
#include "shop/rewards/collect_item.hpp"
#include "shop/rewards/panel_reward_item_mail.hpp"
#include "shop/rewards/popup_reward_controller.hpp"
#include "shop/rewards/reward_items.hpp"

namespace {}  // namespace

void RegisterRewardComponents() {
  eng::scene::Describe<PopupRewardController>("PopupRewardController")
      .Field("isScale", &PopupRewardController::isScale)
      .Field("rewardItem", &PopupRewardController::rewardItem)
      .Field("content", &PopupRewardController::content)
      .Field("confirmButton", &PopupRewardController::confirmButton)
      .Field("rewardScrollView", &PopupRewardController::rewardScrollView)
      .Field("startPos", &PopupRewardController::startPos)
      .Field("centerPos", &PopupRewardController::centerPos)
      .Field("listTransformTarget", &PopupRewardController::listTransformTarget)
      .Field("txtTitle", &PopupRewardController::txtTitle)
      .Method("ClosePopupReward", &PopupRewardController::ClosePopupReward);
  eng::scene::Describe<DailyRewardItem>("DailyRewardItem")
      .Field("imgReward", &DailyRewardItem::imgReward)
      .Field("txtValue", &DailyRewardItem::txtValue);
  eng::scene::Describe<ItemOpenCard>("ItemOpenCard")
      .Field("itemBG", &ItemOpenCard::itemBG)
      .Field("imgBorder", &ItemOpenCard::imgBorder)
      .Field("txtQuantity", &ItemOpenCard::txtQuantity)
      .Setter<std::vector<std::string>>("listCoins",
                                        [](ItemOpenCard& c, std::vector<std::string> names) {
                                          c.listCoins = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Setter<std::vector<std::string>>("listGems", [](ItemOpenCard& c, std::vector<std::string> names) {
        c.listGems = eng::ui::SpritesNamed(std::move(names));
      });
  eng::scene::Describe<ItemSpecialOpenCard>("ItemSpecialOpenCard")
      .Field("imgItem", &ItemSpecialOpenCard::imgItem)
      .Field("txtQuantity", &ItemSpecialOpenCard::txtQuantity)
      .Field("efectNewCar", &ItemSpecialOpenCard::efectNewCar);
  eng::scene::Describe<ItemBonus>("ItemBonus")
      .Field("imgCar", &ItemBonus::imgCar)
      .Field("imgCoinGem", &ItemBonus::imgCoinGem)
      .Field("txtQuantity", &ItemBonus::txtQuantity);
  eng::scene::Describe<CollectItem>("CollectItem")
      .Field("target", &CollectItem::target)
      .Field("timeCase1", &CollectItem::timeCase1)
      .Field("timeCase2", &CollectItem::timeCase2)
      .Field("timeCase3", &CollectItem::timeCase3)
      .Field("isCoin", &CollectItem::isCoin);
  eng::scene::Describe<PanelRewardItemMail>("PanelRewardItemMail")
      .Field("imgBorder", &PanelRewardItemMail::imgBorder)
      .Field("imgItem", &PanelRewardItemMail::imgItem)
      .Field("imgPanel", &PanelRewardItemMail::imgPanel)
      .Field("rectPanel", &PanelRewardItemMail::rectPanel)
      .Field("rectBorder", &PanelRewardItemMail::rectBorder)
      .Field("rectItem", &PanelRewardItemMail::rectItem)
      .Field("txtQuantity", &PanelRewardItemMail::txtQuantity)
      .Field("txtValue", &PanelRewardItemMail::txtValue)
      .Field("txtCoins", &PanelRewardItemMail::txtCoins)
      .Field("txtGems", &PanelRewardItemMail::txtGems)
      .Field("timeMove", &PanelRewardItemMail::timeMove)
      .Field("timeLive", &PanelRewardItemMail::timeLive)
      .Field("MinusOffest", &PanelRewardItemMail::MinusOffest);
}
