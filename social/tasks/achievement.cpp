// The tasks screen: showing it, its tabs and badges, and the binds of the
// daily rows, the weekly milestones and the achievement rows from the store.
#include "social/tasks/achievement.hpp"

#include <algorithm>
#include <array>

#include "common/localization_manager.hpp"
#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/ui/rect_transform.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/tasks/task_items.hpp"
#include "social/tasks/tasks_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

// A missing group is skipped, so callers can lock or unlock a list the scene did not supply.
void SetInteractable(const eng::Ref<eng::ui::CanvasGroup>& group, bool interactable) {
  if (eng::ui::CanvasGroup* g = group.get()) g->interactable = interactable;
}

// A missing group counts as unlocked. BindWhenUnlocked waits on this answer, and with the opposite
// one it would wait forever for a list that is gone.
bool Interactable(const eng::Ref<eng::ui::CanvasGroup>& group) {
  const eng::ui::CanvasGroup* g = group.get();
  return !g || g->interactable;
}

void Tab(eng::Ref<eng::ui::Image>& image, const eng::ui::Sprite& sprite) {
  if (eng::ui::Image* i = image.get()) i->SetSprite(sprite);
}

}  // namespace

// Null while there is no menu store, so every caller tests the result before it reads tasks or
// counters.
MenuDataStore* Achievement::Store() { return MenuData::_menuData ? &*MenuData::_menuData : nullptr; }

void Achievement::Awake() {
  _achievement = this;
  choosenTask.reset();
  // The handler holds the screen by weak handle and does nothing once the screen is gone. The
  // returned id is kept because OnDestroy needs it to remove the handler.
  languageHandler_ = LocalizationManager::OnChangeLanguage->Add([self = eng::Ref<Achievement>(this)](int id) {
    if (Achievement* screen = self.get()) screen->OnChangeLanguage(id);
  });
  // After the shell's wallet.
  OSNet::Reactions<OSNet::SCTaskReward>::Subscribe(
      *this,
      [](Achievement& self, OSNet::SCTaskReward& m) {
        // RewardClaim goes first: it raises isClaiming when the gifts parse, and the routine that
        // WaitFinishClaim starts holds back the list rebuild on that flag, for at most
        // kClaimWaitSeconds.
        if (m.status == 1) {
          self.RewardClaim(m.gift, m.type, m.taskId, m.taskType);
          self.WaitFinishClaim();
        } else {
          // The refused task is forgotten before the error shows. Otherwise a later
          // MarkChosenTaskClaimed, from ReloadItemList for instance, would mark it as claimed in
          // the store.
          self.choosenTask.reset();
          self.ShowPurchaseError();
        }
        // After the claimed task is marked: its milestone stays off.
        self.EndWeeklyClaim();
      },
      OSNet::reaction_order::kAfterShell);
  OSNet::Reactions<OSNet::SCTrophiesReward>::Subscribe(*this, [](Achievement& self, OSNet::SCTrophiesReward& m) {
    self.isTrophyClaimPending = false;  // answered, whatever the answer
    if (m.status == 1) self.DecodeTrophiesReward(rec::TextString(m.giftDetailData), m.id);
  });
}

// The language event outlives the screen: its handler goes with the screen,
// whether or not the localization manager is still there.
void Achievement::OnDestroy() { LocalizationManager::OnChangeLanguage->Remove(languageHandler_); }

void Achievement::OnEnable() {
  // The requests go out once per user, not once per opening. A different uid clears the flag, so
  // the new user's tasks and trophies are asked for.
  if (uid != *NetwowkData::uid) {
    isSendRequested = false;
    uid = *NetwowkData::uid;
  }
  if (isSendRequested) {
    ShowTabIndex();
  } else {
    // Runs alongside the two requests below and opens the tab itself, which is why this branch
    // does not call ShowTabIndex.
    StartCoroutine(WaitDataFormServer());
    isSendRequested = true;
    // Without a menu shell there is no language to read, and the tasks are asked for in "en".
    const std::string language = TasksMenu::Current() ? TasksMenu::Current()->LanguageCode() : std::string("en");
    OSNet::CSTask{.uid = *NetwowkData::uid, .language = language}.Send();
    OSNet::CSTrophyGet{.uid = *NetwowkData::uid}.Send();
  }
  // The routine that lifts a list's lock after a claim ends with the screen, so a list locked at
  // closing would stay locked if it were not opened here.
  if (auto* own = gameObject().GetComponent<eng::ui::CanvasGroup>()) own->interactable = true;
  SetInteractable(parentItemsList, true);
  SetInteractable(DailyItemList, true);
  SetupAchievementTabNoti();
  isClaiming = false;
  isWeeklyClaimPending = false;  // their waits ended with the screen
  isTrophyClaimPending = false;
}

// Checks the store once a frame until the task data is marked ready, with a missing store counting
// as not ready. After kDataWaitSeconds it gives up, and the loading panel is hidden and the tab
// shown either way, with whatever the store then holds.
eng::Routine Achievement::WaitDataFormServer() {
  if (TasksMenu* menu = TasksMenu::Current()) menu->ShowLoadingDataPanel(true);
  float waited = 0;
  while (waited < kDataWaitSeconds) {
    if (const MenuDataStore* store = Store(); store && store->isAchievementReady) break;
    co_await eng::NextFrame();
    waited += world().clock().deltaTime;
  }
  if (TasksMenu* menu = TasksMenu::Current()) menu->ShowLoadingDataPanel(false);
  ShowTabIndex();
}

// tabIndex keeps its value while the screen is hidden, so reopening returns to the last tab. A
// value outside 0 to 2 leaves the panels as they are.
void Achievement::ShowTabIndex() {
  switch (tabIndex) {
    case 0: ButtonShowDailyTask(); break;
    case 1: ButtonShowAchievementList(); break;
    case 2: ShowTrophies(); break;
    default: break;
  }
}

void Achievement::hideAllPanel() {
  screen::Show(panelWeeklyTask, false);
  screen::Show(panelAchievementTask, false);
  screen::Show(panelTrophies, false);
}

// The index must be 0, 1 or 2: it goes into the panel array unchecked. ClickButton runs here even
// when ShowTabIndex opens the tab without a press.
void Achievement::ShowTab(int index) {
  if (TasksMenu* menu = TasksMenu::Current()) menu->ClickButton();
  hideAllPanel();
  tabIndex = index;
  const std::array<eng::Ref<eng::GameObject>*, 3> panels{&panelWeeklyTask, &panelAchievementTask, &panelTrophies};
  const std::array<eng::Ref<eng::ui::Image>*, 3> images{&imgButtonDailyTask, &imgButtonAchievement, &imgButtonTrophies};
  screen::Show(*panels[std::size_t(index)], true);
  // With index 1, the achievements button gets spActive and the other two get spDeactive.
  for (std::size_t i = 0; i < images.size(); ++i) Tab(*images[i], int(i) == index ? spActive : spDeactive);
}

void Achievement::ButtonShowDailyTask() {
  ShowTab(0);
  // The rows are built on the first visit only; later visits just show the panel. The flag is
  // raised before the bind starts, so a second press while the bind still waits for the list's
  // unlock does not queue another. ReleaseListLock lowers it again after a claim.
  if (isBindDaily) return;
  isBindDaily = true;
  StartBindingDailyTask();
}

void Achievement::ButtonShowAchievementList() {
  ShowTab(1);
  // Same rule as the daily tab, with its own flag. This bind also rebuilds the daily rows, since
  // BindAchievementItemsList begins with BindDailyTask.
  if (isBindAchievement) return;
  isBindAchievement = true;
  StartBindingAchievementItemsList(false);
}

void Achievement::ShowTrophies() {
  ShowTab(2);
  const MenuDataStore* store = Store();
  // The rank ladder is requested only when the store holds none. The wait started below needs both
  // the ladder and the trophies before it can build the road.
  if (!store || !store->listGameRanks || store->listGameRanks->empty())
    OSNet::CSRankGame{.uid = *NetwowkData::uid}.Send();
  if (gameObject().activeInHierarchy()) StartCoroutine(IEWaitTrophyData());
}

// Only displays the counters; the binds recount them in the store, so this has to run after a bind
// to show fresh numbers. The daily badge adds two of them: 2 daily and 1 weekly claimable tasks
// show 3.
void Achievement::SetupAchievementTabNoti() {
  const MenuDataStore* store = Store();
  if (!store) return;
  const auto badge = [](const eng::Ref<eng::GameObject>& object, const eng::Ref<eng::ui::Text>& text, int count) {
    screen::Show(object, count > 0);
    if (count > 0) screen::ShowText(text, std::to_string(count));  // a hidden badge keeps its text
  };
  badge(DailyNotication, txtDailyValue, store->claimableInDaily + store->claimableInWeekly);
  badge(AchivementNotication, txtAchValue, store->claimableInMain + store->claimableInSeason);
  badge(TrophyNotication, txtTropValue, store->claimableInTrophy);
}

// A list locked by a claim defers its rebuild until it is unlocked.
eng::Routine Achievement::BindWhenUnlocked(eng::Ref<eng::ui::CanvasGroup> list, bool isDaily, bool isRefresh) {
  // The lambda may capture by reference because list is the routine's own parameter and lives in
  // its frame for the whole wait.
  co_await eng::WaitUntil([&list] { return Interactable(list); });
  if (isDaily) {
    BindDailyTask();
  } else {
    // BindAchievementItemsList lifts this lock when it is done. The daily branch needs no lock
    // here, as BindDailyTask takes and lifts its own.
    SetInteractable(list, false);
    BindAchievementItemsList(isRefresh);
  }
}

void Achievement::StartBindingDailyTask() {
  // An inactive screen runs no routine, so there the bind happens at once, without waiting for the
  // lock.
  if (gameObject().activeInHierarchy())
    StartCoroutine(BindWhenUnlocked(DailyItemList, true, false));
  else
    BindDailyTask();
}

void Achievement::StartBindingAchievementItemsList(bool isRefresh) {
  if (gameObject().activeInHierarchy())
    StartCoroutine(BindWhenUnlocked(parentItemsList, false, isRefresh));
  else
    BindAchievementItemsList(isRefresh);
}

TaskGifts Achievement::GiftsOf(const R::TaskInfo& task) {
  TaskGifts gifts;
  // A task without a gift list yields the default TaskGifts.
  if (!task.listGift) return gifts;
  for (const R::GirfInfo& gift : *task.listGift) {
    switch (gift.type) {  // a later gift of a type replaces an earlier one
      case 1: gifts.coins = gift.value; break;
      case 2: gifts.gems = gift.value; break;
      case 3:
        gifts.cards = gift.value;
        gifts.carId = gift.carId;
        break;
      case 4: gifts.combo = gift.valueCombo; break;
      default: break;
    }
  }
  return gifts;
}

void Achievement::BindDailyTask() {
  MenuDataStore* store = Store();
  if (!store) return;
  isBindDaily = true;
  SetInteractable(DailyItemList, false);
  // Counted afresh in the loop below, so repeated binds do not add up.
  store->claimableInDaily = 0;
  eng::GameObject* list = DailyItemList ? &DailyItemList->gameObject() : nullptr;
  screen::Clear(list);
  const auto& tasks = store->listDailyTasks;
  for (std::size_t i = 0; list && i < tasks.size() && i < screen::kMaxListItems; ++i) {
    const R::TaskInfo& task = tasks[i];
    eng::GameObject* row = world().Instantiate(dailyItem, &list->transform());
    if (task.IsClaimable()) ++store->claimableInDaily;
    // The chain: a task starts only after the one before it is completed.
    const bool isCango = task.state == 0 && (i == 0 || tasks[i - 1].state == 1);
    if (auto* item = row ? row->GetComponent<DailyItem>() : nullptr)
      item->InitItemInfor(int(i), task.id, isCango, task.name.value_or(""), task.description.value_or(""),
                          GiftsOf(task), task.currentValue, task.completeValue, task.state, task.reward, task.actionId);
  }
  // Comes after the daily count is final, since the weekly bind ends by refreshing the badge that
  // sums both counters.
  BindDataWeekly();
  // An unlocked list together with isBindDaily is what ReleaseListLock takes as the sign that the
  // rebind has run.
  SetInteractable(DailyItemList, true);
}

// Resets every milestone first and then fills those that have a task, so a button left without one
// stays hidden and cannot be pressed.
void Achievement::BindDataWeekly() {
  MenuDataStore* store = Store();
  if (!store) return;
  eng::ui::Slider* bar = sliderWeeklyProgres.get();
  if (bar) bar->SetValue(0);
  for (const auto& ref : listWeeklyClaimBonusButtons) {
    eng::ui::Button* button = ref.get();
    if (!button) continue;
    button->gameObject().SetActive(false);
    if (button->transform().childCount() > 0) button->transform().GetChild(0)->gameObject().SetActive(false);
    button->SetInteractable(false);
  }
  for (const auto& text : listWeeklyTextProgress) screen::ShowText(text, "");
  store->claimableInWeekly = 0;

  // lastGoal ends as the last positive goal in list order, while progress and target come from the
  // last task with any progress. Goals 10, 20, 30 with current values 10, 15, 0 give lastGoal 30,
  // progress 15 and target 20.
  int lastGoal = 0, progress = 0, target = 0;
  const auto& weekly = store->listWeeklyTasks;
  for (std::size_t i = 0; i < weekly.size() && i < listWeeklyClaimBonusButtons.size(); ++i) {
    const R::TaskInfo& task = weekly[i];
    const bool claimable = task.IsClaimable();
    if (claimable) ++store->claimableInWeekly;
    if (task.completeValue > 0) {
      lastGoal = task.completeValue;
      if (i < listWeeklyTextProgress.size()) screen::ShowText(listWeeklyTextProgress[i], std::to_string(lastGoal));
    }
    if (task.currentValue > 0) {
      progress = task.currentValue;
      target = task.completeValue;
    }
    eng::ui::Button* button = listWeeklyClaimBonusButtons[i].get();
    if (!button) continue;
    button->SetInteractable(claimable);
    if (button->transform().childCount() > 0) button->transform().GetChild(0)->gameObject().SetActive(claimable);
    if (i < listWeelyIcons.size() && task.listGift && !task.listGift->empty()) {
      // Several gifts share sprite 3; a single gift of type 1, 2 or 4 takes sprite 0, 1 or 2. For
      // any other type the -1 stays and the icon keeps its image.
      int sprite = -1;
      if (task.listGift->size() > 1) {
        sprite = 3;
      } else {
        const int type = task.listGift->front().type;
        sprite = type == 1 ? 0 : type == 2 ? 1 : type == 4 ? 2 : -1;
      }
      eng::ui::Image* icon = listWeelyIcons[i].get();
      if (icon && sprite >= 0 && std::size_t(sprite) < listSpriteWeely.size())
        icon->SetSprite(listSpriteWeely[std::size_t(sprite)]);
    }
    button->gameObject().SetActive(true);
  }

  // Also guards the division by lastGoal below. With no positive goal the bar stays at 0 and the
  // progress label keeps its text.
  if (lastGoal > 0) {
    if (bar) bar->SetMaxValue(float(lastGoal));
    // Every milestone but the last button's sits at its goal's share of the
    // bar; one without a goal text keeps its place.
    for (std::size_t i = 0; i + 1 < listWeeklyClaimBonusButtons.size(); ++i) {
      eng::ui::Button* button = listWeeklyClaimBonusButtons[i].get();
      const eng::ui::Text* goal = i < listWeeklyTextProgress.size() ? listWeeklyTextProgress[i].get() : nullptr;
      // Texts were emptied above and refilled only for positive goals, so what passes here is a
      // number that std::stod can parse; it would throw on an empty string.
      if (!button || !goal || goal->text().empty()) continue;
      auto* rect = button->gameObject().GetComponent<eng::ui::RectTransform>();
      if (!rect) continue;
      const double g = std::stod(goal->text());
      const eng::Vector2 at = rect->anchoredPosition();
      // Goal 10 of a last goal 30 gives 10 * 10 / 30 * 107.76, about 359.2. Since g is a double,
      // the division keeps its fraction.
      rect->SetAnchoredPosition({float(g * 10 / lastGoal * kMilestoneStep), at.y});
    }
    if (bar) bar->SetValue(float(progress));
    // The example above reads 15/20. Before any progress the target is 0, so the first goal stands
    // in and the label reads 0/10. Progress past the target is capped at it.
    const int denominator = target != 0 ? target : (weekly.empty() ? 0 : weekly.front().completeValue);
    screen::ShowText(txtWeeklyProcess, "<color=#FBE58D>" + std::to_string(std::min(progress, target)) + "</color>/" +
                                           std::to_string(denominator));
  }
  SetupAchievementTabNoti();
  if (TasksMenu* menu = TasksMenu::Current()) menu->SetupMissionNoti();
}

void Achievement::AddElement(std::vector<R::TaskInfo>& main, const std::vector<R::TaskInfo>& element) {
  main.insert(main.end(), element.begin(), element.end());
}

void Achievement::BindAchievementItemsList(bool isRefresh) {
  BindDailyTask();
  // A refresh touches only the daily and weekly tasks, which are rebuilt by now. The achievement
  // rows stay, and the list only needs the lock from BindWhenUnlocked lifted.
  if (isRefresh) {
    SetInteractable(parentItemsList, true);
    return;
  }
  MenuDataStore* store = Store();
  if (!store) return;
  isBindAchievement = true;
  // Reset comes before the old rows are cleared; the matching Init waits until the new ones are in
  // place.
  if (ListOcclusion* occlusion = achievementScroll.get()) occlusion->Reset();
  eng::GameObject* list = parentItemsList ? &parentItemsList->gameObject() : nullptr;
  screen::Clear(list);

  // Claimable, then unfinished, then claimed; main before season in each.
  std::array<std::vector<R::TaskInfo>, 6> groups;  // A main, D season claimable; B, E unfinished; C, F claimed
  // The third element is the list's offset within each pair of groups, 0 for main and 1 for
  // season.
  for (auto [tasks, counter, first] : {std::tuple{&store->listMainTasks, &store->claimableInMain, 0},
                                       std::tuple{&store->listSeasonTasks, &store->claimableInSeason, 1}}) {
    *counter = 0;
    for (const R::TaskInfo& task : *tasks) {
      const bool claimable = task.IsClaimable();
      if (claimable) ++*counter;
      const int kind = claimable ? 0 : task.state != 1 ? 2 : 4;
      // A claimed season task lands in group 4 + 1 = 5, an unfinished main task in 2 + 0 = 2.
      // Appending the groups in index order then gives the row order, and tasks within a group
      // keep the store's order.
      groups[std::size_t(kind + first)].push_back(task);
    }
  }
  std::vector<R::TaskInfo> rows;
  for (const auto& group : groups) AddElement(rows, group);
  for (std::size_t i = 0; list && i < rows.size() && i < screen::kMaxListItems; ++i) {
    const R::TaskInfo& task = rows[i];
    eng::GameObject* row = world().Instantiate(achievementItem, &list->transform());
    if (row) row->SetName("AchievementItem" + std::to_string(i));  // a row is found by its position
    if (auto* item = row ? row->GetComponent<AchievementItem>() : nullptr)
      item->InitItemInfor(int(i), task.id, task.name.value_or(""), task.description.value_or(""), GiftsOf(task),
                          task.currentValue, task.completeValue, task.state, task.reward);
  }
  SetupAchievementTabNoti();
  if (TasksMenu* menu = TasksMenu::Current()) menu->SetupMissionNoti();
  if (gameObject().activeInHierarchy()) StartCoroutine(InitOcclusionAtEndOfFrame());
  // Unlocked last, once the rows are built; with isBindAchievement set, this also ends a
  // ReleaseListLock still waiting on this list.
  SetInteractable(parentItemsList, true);
}

// One frame after the rows are built, the occlusion sees their final layout.
eng::Routine Achievement::InitOcclusionAtEndOfFrame() {
  co_await eng::NextFrame();
  // The handle is read after the wait, because the scroll list may have been destroyed during that
  // frame.
  if (ListOcclusion* occlusion = achievementScroll.get()) occlusion->Init();
}

// The go button's destination by the task's action id; any other id (1
// included) opens the mode choice.
void Achievement::ButtonGo(int actionID) {
  TasksMenu* menu = TasksMenu::Current();
  if (!menu) return;
  switch (actionID) {
    case 2: menu->ButtonShowShop(2); break;
    case 3: menu->ButtonShowShop(1); break;
    case 4: menu->ButtonShowFriendList(); break;
    case 5: menu->ButtonShowHome(); break;
    case 6: menu->ButtonShowCarList(0); break;
    case 7: menu->ButtonShowShop(3); break;
    default: menu->ButtonCreateMatch(); break;
  }
}
