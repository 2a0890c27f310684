/*
 * Describes seven reward components to the scene layer, pairing each class with a string name and
 * the members exposed under it. Most entries are plain member pointers; the two sprite lists of
 * ItemOpenCard go through setters that take picture names and store the sprites found for them.
 * The one method exposed is the popup's ClosePopupReward. No state is kept here, so a field that
 * is to be filled by name needs its own entry in the function below.
 */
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
  // deltaX, defaultPosition and the two content positions are left out on purpose of the table:
  // the popup takes them from its row when it is created.
  eng::scene::Describe<PopupRewardController>("PopupRewardController")
      .Field<&PopupRewardController::isScale>()
      .Field<&PopupRewardController::rewardItem>()
      .Field<&PopupRewardController::content>()
      .Field<&PopupRewardController::confirmButton>()
      .Field<&PopupRewardController::rewardScrollView>()
      .Field<&PopupRewardController::startPos>()
      .Field<&PopupRewardController::centerPos>()
      .Field<&PopupRewardController::listTransformTarget>()
      .Field<&PopupRewardController::txtTitle>()
      .Method<&PopupRewardController::ClosePopupReward>();
  eng::scene::Describe<DailyRewardItem>("DailyRewardItem")
      .Field<&DailyRewardItem::imgReward>()
      .Field<&DailyRewardItem::txtValue>();
  eng::scene::Describe<ItemOpenCard>("ItemOpenCard")
      .Field<&ItemOpenCard::itemBG>()
      .Field<&ItemOpenCard::imgBorder>()
      .Field<&ItemOpenCard::txtQuantity>()
      .Setter<std::vector<std::string>>("listCoins",
                                        [](ItemOpenCard& c, std::vector<std::string> names) {
                                          // ItemOpenCard::SetSprite indexes this list by pile, so
                                          // the order of the sprites matters: an amount of 750
                                          // takes entry 1.
                                          c.listCoins = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Setter<std::vector<std::string>>("listGems", [](ItemOpenCard& c, std::vector<std::string> names) {
        c.listGems = eng::ui::SpritesNamed(std::move(names));
      });
  eng::scene::Describe<ItemSpecialOpenCard>("ItemSpecialOpenCard")
      .Field<&ItemSpecialOpenCard::imgItem>()
      .Field<&ItemSpecialOpenCard::txtQuantity>()
      .Field<&ItemSpecialOpenCard::efectNewCar>();
  // No sprite lists here, unlike ItemOpenCard: this item takes its piles from the menu's tables.
  eng::scene::Describe<ItemBonus>("ItemBonus")
      .Field<&ItemBonus::imgCar>()
      .Field<&ItemBonus::imgCoinGem>()
      .Field<&ItemBonus::txtQuantity>();
  eng::scene::Describe<CollectItem>("CollectItem")
      .Field<&CollectItem::target>()
      .Field<&CollectItem::timeCase1>()
      .Field<&CollectItem::timeCase2>()
      .Field<&CollectItem::timeCase3>()
      .Field<&CollectItem::isCoin>();
  eng::scene::Describe<PanelRewardItemMail>("PanelRewardItemMail")
      .Field<&PanelRewardItemMail::imgBorder>()
      .Field<&PanelRewardItemMail::imgItem>()
      .Field<&PanelRewardItemMail::imgPanel>()
      .Field<&PanelRewardItemMail::rectPanel>()
      .Field<&PanelRewardItemMail::rectBorder>()
      .Field<&PanelRewardItemMail::rectItem>()
      .Field<&PanelRewardItemMail::txtQuantity>()
      .Field<&PanelRewardItemMail::txtValue>()
      .Field<&PanelRewardItemMail::txtCoins>()
      .Field<&PanelRewardItemMail::txtGems>()
      .Field<&PanelRewardItemMail::timeMove>()
      .Field<&PanelRewardItemMail::timeLive>()
      .Field<&PanelRewardItemMail::MinusOffest>();
}
