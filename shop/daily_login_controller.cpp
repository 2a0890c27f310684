/*
 * Asks for the login days, lists them, claims the reached ones and lists what the claim brought.
 * Both panels draw from the shared `MenuData` store and hold no rewards of their own, so the store
 * must be filled before an instantiate method runs. A claim starts the store's wait first and
 * sends its request second. Lists are cleared and built anew on each call, up to the screens'
 * common item limit.
 */
#include "shop/daily_login_controller.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/layout.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"
#include "shop/daily_login_item.hpp"
#include "shop/rewards/reward_items.hpp"

namespace {

// More rewards than this make the list grow with its content.
constexpr std::size_t kRewardsWithoutFitter = 4;

// Creates one object from `item` under `parent`; none without a template.
eng::GameObject* Spawn(eng::World& world, const eng::Template& item, eng::GameObject& parent, const char* who) {
  eng::GameObject* made = item ? world.Instantiate(item, &parent.transform()) : nullptr;
  if (!made) eng::Log::Warning(std::string(who) + ": no item template; the entry is not shown");
  return made;
}

}  // namespace

void DailyLoginController::OnEnable() {
  const std::string& signedIn = *NetwowkData::uid;
  if (!MenuData::_menuData->listDailyLoginItems.empty() && uid == signedIn) return;
  uid = signedIn;
  OSNet::CSDailyLoginGet{uid}.Send();
}

void DailyLoginController::instantiateDailyLoginItems() {
  // The order of days with equal numbers stays as the server listed them.
  std::vector<RovarkGenericInfor::DailyLoginInfo> days = MenuData::_menuData->listDailyLoginItems;
  // Sorting works on a copy, so the store keeps its own order. Days 3, 1, 2 show as 1, 2, 3.
  std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.day < b.day; });
  if (eng::GameObject* content = dailyContent.get()) {
    screen::Clear(content);
    const std::size_t shown = std::min(days.size(), screen::kMaxListItems);
    for (std::size_t i = 0; i < shown; ++i) {
      eng::GameObject* item = Spawn(world(), dailyLoginItem, *content, "DailyLoginController");
      // A missing template would fail for every further day too, so one warning ends the list.
      if (!item) break;
      if (auto* day = item->GetComponent<DailyLoginItem>()) day->initData(days[i]);
    }
  }
  // Looks at all days, also those past the list limit; one that is reached and not collected is
  // enough to enable the button.
  const bool claimable = std::any_of(days.begin(), days.end(), [](const auto& d) { return d.active && !d.status; });
  if (eng::ui::Button* button = btnCollect.get()) {
    button->SetInteractable(claimable);
    if (auto* look = button->gameObject().GetComponent<eng::ui::Image>())
      look->SetSprite(claimable ? spActiveBtn : spDeativeBtn);
  }
}

void DailyLoginController::collectAllRewards() {
  // Lowered before the wait starts, so a true left by an earlier collect is not mistaken for this
  // one's reward.
  MenuData::_menuData->rewardRecevied = false;
  // The wait runs on the store's object: this panel closes when the reward arrives.
  if (MenuData* host = MenuData::_menuData.component())
    host->StartCoroutine(MenuData::_menuData->waiting4DailyReward());
  OSNet::CSDailyLoginCollect{uid}.Send();
}

void DailyLoginRewardController::OnEnable() {
  if (MenuData::_menuData->listDailyRewards.empty()) gameObject().SetActive(false);
}

void DailyLoginRewardController::instantiateRewardItem() {
  const std::vector<RovarkGenericInfor::RewardDetail>& rewards = MenuData::_menuData->listDailyRewards;
  eng::GameObject* content = listContent.get();
  if (!content) return;
  screen::Clear(content);
  if (auto* fitter = content->GetComponent<eng::ui::ContentSizeFitter>())
    fitter->SetEnabled(rewards.size() > kRewardsWithoutFitter);
  std::size_t shown = 0;
  for (const auto& reward : rewards) {
    if (reward.value <= 0) continue;
    // Counts only rewards above 0, so skipped entries use up none of the list's places.
    if (++shown > screen::kMaxListItems) break;
    eng::GameObject* item = Spawn(world(), rewardItem, *content, "DailyLoginRewardController");
    if (!item) break;
    if (auto* shownItem = item->GetComponent<DailyRewardItem>()) shownItem->initData(reward);
  }
}

void DailyLoginRewardController::closePopupReward() {
  // Only without a menu does the popup hide itself here.
  if (MenuShell* menu = MenuShell::Current()) {
    menu->collectDailyBoxes();
  } else {
    gameObject().SetActive(false);
  }
}
