// The home screen's chest reveal: the 3D chest of the opened type, then the
// bonus tab with the chest's contents as reward rows (gems and coins first,
// the cards split over the upper and lower rows).
#include <algorithm>

#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "menu/home/tab_bonus.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"
#include "shop/rewards/reward_items.hpp"
#include "shop/store/shop.hpp"
#include "social/tasks/achievement.hpp"

namespace {

// Reward row kinds of ItemBonus.
constexpr int kCardRow = 1, kGemRow = 2, kCoinRow = 3;
// Reward types of a queued box.
constexpr int kCoinReward = 1, kGemReward = 2, kCardReward = 3;

// Switches off the direct children only; the holder itself is left to the caller.
void HideChildren(eng::GameObject* holder) {
  if (!holder) return;
  for (eng::Transform* child : holder->transform().children()) child->gameObject().SetActive(false);
}

// Gives null both for an unset tab and for one without the component, so callers test just once.
TabBonus* Tab(const eng::Ref<eng::GameObject>& tab) { return tab ? tab->GetComponent<TabBonus>() : nullptr; }

// The reveal's holder plays its opening again: the last reveal's end (or the
// bonus menu closing) switched its animator off.
void RestartReveal(eng::GameObject* holder) {
  if (holder)
    if (auto* anim = holder->GetComponent<eng::Animator>()) anim->SetEnabled(true);
}

// The chest model shown for a chest type: type t at t - 1, the first one for 0 or less.
int ModelIndex(int type) { return type > 0 ? type - 1 : 0; }

}  // namespace

// Opens the reveal on one chest model. The others are hidden first, because the holder may still
// show the one from the last reveal. The menu is disabled here and given back when the bonus tab
// is hidden.
void MainMenu::ShowOpenBox3d(int indexBox) {
  HideChildren(ListBoxes.get());
  RestartReveal(ListBoxes.get());
  screen::Show(ListBoxes, true);
  // A type beyond the models shows the first model.
  const int index = indexBox >= 0 && static_cast<std::size_t>(indexBox) < ListBox3d.size() ? indexBox : 0;
  if (!ListBox3d.empty()) screen::Show(ListBox3d[static_cast<std::size_t>(index)], true);
  if (UIcontrol* shell = UIcontrol::_uiControl.get()) shell->DisableMenu();
}

// Picks the chest by slot instead of by type: slot 1 shows the holder's child 0. A slot outside
// the children shows the holder with no chest.
void MainMenu::StartShowingBonus() {
  eng::GameObject* holder = ListBoxes.get();
  HideChildren(holder);
  RestartReveal(holder);
  screen::Show(ListBoxes, true);
  const int index = boxSlotID - 1;
  if (holder && index >= 0 && index < holder->transform().childCount())
    holder->transform().GetChild(index)->gameObject().SetActive(true);
  if (UIcontrol* shell = UIcontrol::_uiControl.get()) shell->DisableMenu();
}

void MainMenu::DestroyAllBonusesItems() {
  screen::Clear(objItemsUpParent.get());
  screen::Clear(objItemsDownParent.get());
}

// Adds one reward row under the given parent, or nothing if the parent or the template is missing.
// The row is filled before it is activated, so it does not appear with the template's contents.
// Gem and coin rows pass 0 as the car id.
void MainMenu::AddRow(eng::GameObject* parent, int kind, std::int64_t quantity, int carId) {
  if (!parent || !itemBonus) return;
  eng::GameObject* row = world().Instantiate(itemBonus, &parent->transform());
  if (!row) return;
  if (auto* item = row->GetComponent<ItemBonus>()) item->InitInfor(kind, quantity, carId);
  row->SetActive(true);
}

// Shows the contents of a chest opened from a slot. The old rows go first and the chest opens
// before the text is parsed, so an empty or unreadable gift still plays the reveal, just without
// rows.
void MainMenu::DecodeGiftInfor(const std::string& strGift, int slotId) {
  DestroyAllBonusesItems();
  if (TabBonus* tab = Tab(tapBonuses)) tab->ShowOnly(tab->btnClaim);
  // Uses the type remembered in typebox, since the reply's gift text is not asked for one: type 3
  // shows model 2.
  ShowOpenBox3d(ModelIndex(typebox));
  const jr::Tree gift = strGift.empty() ? jr::Tree() : jr::Parse(std::string_view(strGift));
  if (!gift) return;

  eng::GameObject* up = objItemsUpParent.get();
  eng::GameObject* down = objItemsDownParent.get();
  // Amounts of 0 or less get no row.
  if (const std::int64_t gems = jr::Long(*gift, "gem"); gems > 0) AddRow(up, kGemRow, gems, 0);
  if (const std::int64_t coins = jr::Long(*gift, "coin"); coins > 0) AddRow(up, kCoinRow, coins, 0);

  const jr::List cards = jr::Elements(*gift, "car");
  // The cap limits both the rows and the log entries to kMaxListItems cards.
  const int n = static_cast<int>(std::min(cards.size(), screen::kMaxListItems));
  // Cards before this index go to the upper row and the rest to the lower: if it is 3 for five
  // cards, 0 to 2 go up and 3 and 4 go down.
  const int upper = Shop::GetNumberColumn(n);
  ManageEventLog* log = ManageEventLog::Instance();
  for (int i = 0; i < n; ++i) {
    const jr::Json card = cards[static_cast<std::size_t>(i)];
    const int carId = jr::Int(card, "carId");
    const int quantity = jr::Int(card, "quantity");
    AddRow(i < upper ? up : down, kCardRow, quantity, carId);
    // Logged once for each card shown; without a log the rows are still added.
    if (log) log->SendReceiveCar(3, carId, quantity, slotId, -1);
  }
}

// Shows a queued box whose rewards are already decoded. It leaves the claim button alone, so each
// caller picks its own afterwards.
void MainMenu::showBox(const RovarkGenericInfor::BoxRewardDetail& rewardDetail) {
  DestroyAllBonusesItems();
  ShowOpenBox3d(ModelIndex(rewardDetail.boxType));
  // Stands in for a missing reward list, so that a box without one opens with no rows.
  static const std::vector<RovarkGenericInfor::RewardDetail> none;
  const auto& rewards = rewardDetail.listRewards ? *rewardDetail.listRewards : none;
  // Only cards are split over the two rows, so coins and gems must not count towards the split.
  const auto cardCount =
      std::count_if(rewards.begin(), rewards.end(), [](const auto& r) { return r.type == kCardReward; });
  const int upper = Shop::GetNumberColumn(static_cast<int>(cardCount));
  eng::GameObject* up = objItemsUpParent.get();
  eng::GameObject* down = objItemsDownParent.get();
  int card = 0;
  for (const RovarkGenericInfor::RewardDetail& reward : rewards) {
    switch (reward.type) {
      case kCoinReward: AddRow(up, kCoinRow, reward.value, 0); break;
      case kGemReward: AddRow(up, kGemRow, reward.value, 0); break;
      case kCardReward:
        // Counted up before the test, so the first card is 1 and <= upper sends the same number up
        // as i < upper does in DecodeGiftInfor.
        ++card;
        AddRow(card <= upper ? up : down, kCardRow, reward.value, reward.carId);
        break;
      default: break;
    }
  }
}

// Reveals one queued daily box per call, and returns to the daily login once the queue is empty or
// absent.
void MainMenu::collectDailyBoxes() {
  UIcontrol* shell = UIcontrol::_uiControl.get();
  if (shell) {
    // Has to come before showBox, which disables the menu again for the new reveal.
    shell->RestoreMenu();
    screen::Show(shell->panelDailyReward, false);
  }
  auto* queue = MenuData::_menuData ? &MenuData::_menuData->listDailyRewardBoxes : nullptr;
  if (!queue || queue->empty()) {
    if (shell) shell->ShowDailyLogin();
    return;
  }
  // Copied out before the erase, since a reference to the front would no longer refer to this box.
  const RovarkGenericInfor::BoxRewardDetail box = queue->front();
  queue->erase(queue->begin());
  showBox(box);
  if (TabBonus* tab = Tab(tapBonuses)) tab->ShowOnly(tab->btnClaimDailyBox);
}

void MainMenu::CollectTrophyBoxes() {
  UIcontrol* shell = UIcontrol::_uiControl.get();
  Achievement* tasks = Achievement::_achievement.get();
  if (!tasks || tasks->listBoxes.empty()) {
    // Every chest is shown: back to the tasks screen, on the trophy road.
    screen::Show(tapBonuses, false);
    if (shell) shell->ButtonShowAchievement();
    // Opening the tasks screen binds it when it had never been shown.
    if (Achievement* opened = Achievement::_achievement.get())
      opened->ShowTrophies();
    else
      eng::Log::Warning("trophy chests: no tasks screen to return to");
    return;
  }
  if (shell) {
    shell->RestoreMenu();
    screen::Show(shell->PanelBackground, false);
  }
  // Taken off the queue before it is shown, so the next call moves on to the next chest or, after
  // the last, to the tasks screen.
  const RovarkGenericInfor::BoxRewardDetail box = tasks->listBoxes.front();
  tasks->listBoxes.erase(tasks->listBoxes.begin());
  showBox(box);
  if (TabBonus* tab = Tab(tapBonuses)) tab->ShowOnly(tab->btnClaimTrophyBox);
}

// Closes the reveal. The animator is switched off here and RestartReveal switches it on again,
// which is what makes the next opening play from a fresh start.
void MainMenu::DiableBonusMenu() {
  eng::GameObject* holder = ListBoxes.get();
  if (holder)
    if (auto* anim = holder->GetComponent<eng::Animator>()) anim->SetEnabled(false);
  HideChildren(holder);
  screen::Show(ListBoxes, false);
  screen::Show(tapBonuses, false);
}
