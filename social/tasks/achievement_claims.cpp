// The tasks screen's claims: a daily task, a weekly milestone or an
// achievement; the gem payments offered on the confirmation panel (finish a
// daily task now, refresh the daily tasks); the lock of a list while its
// claim is in flight; and the reward reply with its popup and analytics.
#include <array>

#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"
#include "social/tasks/achievement.hpp"
#include "social/tasks/tasks_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

enum PanelMode { kFinish, kFinishFewGems, kRefresh, kRefreshFewGems, kError };

bool Shown(const eng::Ref<eng::ui::Text>& text) {
  const eng::ui::Text* t = text.get();
  return t && t->gameObject().activeSelf();
}

void ShowText(const eng::Ref<eng::ui::Text>& text, bool shown) {
  if (eng::ui::Text* t = text.get()) t->gameObject().SetActive(shown);
}

std::int64_t Gems() {
  const TasksMenu* menu = TasksMenu::Current();
  return menu ? menu->UserGems() : 0;
}

std::string ReplacedGems(std::string text, int price) {
  const std::string placeholder = "#gems";
  const std::string value = std::to_string(price);
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace

void Achievement::SendTaskReward(const R::TaskInfo& task, int type) {
  choosenTask = task;
  OSNet::CSTaskReward{.uid = *NetwowkData::uid, .userTaskId = task.id, .type = type}.Send();
}

void Achievement::ClaimTask(int taskID) {
  taskDailyID = taskID;
  const MenuDataStore* store = Store();
  if (!store) return;
  for (const R::TaskInfo& task : store->listDailyTasks) {
    if (task.id != taskDailyID) continue;
    SendTaskReward(task, 1);
    return;
  }
}

void Achievement::ButtonWeeklTaskClaimClicked(int taskIndex) {
  if (TasksMenu* menu = TasksMenu::Current()) menu->ClickButton();
  const MenuDataStore* store = Store();
  if (!store || taskIndex < 0 || std::size_t(taskIndex) >= store->listWeeklyTasks.size()) return;
  if (isWeeklyClaimPending) return;  // one claim at a time
  isWeeklyClaimPending = true;
  for (const auto& button : listWeeklyClaimBonusButtons)
    if (eng::ui::Button* b = button.get()) b->SetInteractable(false);
  SendTaskReward(store->listWeeklyTasks[std::size_t(taskIndex)], 1);
  if (gameObject().activeInHierarchy()) StartCoroutine(ReleaseWeeklyClaim());
}

// A claim with no answer frees the milestones after the claim lock's time.
eng::Routine Achievement::ReleaseWeeklyClaim() {
  float timer = 0;
  while (isWeeklyClaimPending && timer < kClaimLockSeconds) {
    co_await eng::NextFrame();
    timer += world().clock().deltaTime;
  }
  EndWeeklyClaim();
}

// The milestones take presses again, each as its task allows.
void Achievement::EndWeeklyClaim() {
  if (!isWeeklyClaimPending) return;
  isWeeklyClaimPending = false;
  BindDataWeekly();
}

void Achievement::ClaimAchievement(int taskID) {
  const MenuDataStore* store = Store();
  if (!store) return;
  for (const auto* list : {&store->listMainTasks, &store->listSeasonTasks})
    for (const R::TaskInfo& task : *list)
      if (task.id == taskID) return SendTaskReward(task, 1);
}

void Achievement::SetPanelMode(int mode) {
  const bool finish = mode == kFinish || mode == kFinishFewGems;
  const bool refresh = mode == kRefresh || mode == kRefreshFewGems;
  const bool fewGems = mode == kFinishFewGems || mode == kRefreshFewGems;
  screen::Show(buttonPurchase, mode != kError);
  ShowText(txtConfirmFinishTitle, finish);
  ShowText(txtConfirmRefreshTitle, refresh);
  ShowText(txtPurchaseError, mode == kError);
  ShowText(txtDescriptionFinishTask, mode == kFinish);
  ShowText(txtDescriptionRefresh, mode == kRefresh);
  ShowText(txtDescriptionFinishTaskFailed, mode == kError);
  ShowText(txtDescriptionNoEnoughGem, fewGems);
  if (mode == kError) return;  // the pay and shop buttons stay as they are
  screen::Show(btnGem, !fewGems);
  screen::Show(btnShop, fewGems);
}

void Achievement::ShowFinishTask(int taskID) {
  taskDailyID = taskID;
  StartCoroutine(OfferPayment(true, gemsFinishTaskNow));
}

void Achievement::ConfirmRefreshTask(int taskID) {
  taskIDERefresh = taskID;
  StartCoroutine(OfferPayment(false, gemsRefreshTask));
}

// The offer of a gem payment. Its description is filled from the scene's
// text with "#gems" each time, so a changed price always shows.
eng::Routine Achievement::OfferPayment(bool finish, int price) {
  if (Gems() < price) {
    SetPanelMode(finish ? kFinishFewGems : kRefreshFewGems);
    ShowConfirmPanel(true);
    co_return;
  }
  SetPanelMode(finish ? kFinish : kRefresh);
  screen::ShowText(txtGemsConfirm, std::to_string(price));
  ShowConfirmPanel(true);
  // The waits below capture the routine's locals by reference: the frame
  // outlives them, and copies in a wait's operand are destroyed twice by the
  // compiler.
  eng::Ref<eng::ui::Text> description;
  std::optional<std::string>* kept = &refreshTemplate_;
  if (finish) {
    description = txtDescriptionFinishTask;
    kept = &finishTemplate_;
  } else {
    description = txtDescriptionRefresh;
  }
  co_await eng::WaitUntil([&description] {
    const eng::ui::Text* text = description.get();
    return !text || text->gameObject().activeInHierarchy();
  });
  eng::ui::Text* text = description.get();
  if (!text) co_return;
  if (!*kept) *kept = text->text();
  text->SetText(ReplacedGems(**kept, price));
}

void Achievement::PurchaseTask() {
  if (!Shown(txtConfirmFinishTitle)) {
    const std::string language = TasksMenu::Current() ? TasksMenu::Current()->LanguageCode() : std::string("en");
    OSNet::CSRefreshTask{.uid = *NetwowkData::uid, .language = language}.Send();
  } else if (const MenuDataStore* store = Store()) {
    for (const R::TaskInfo& task : store->listDailyTasks) {
      if (task.id != taskDailyID) continue;
      SendTaskReward(task, 2);
      break;
    }
  }
  if (TasksMenu* menu = TasksMenu::Current()) menu->DisableInterableForSeconds(DailyItemList.get());
  ShowConfirmPanel(false);
}

void Achievement::CloseConfirmPanel() { ShowConfirmPanel(false); }

void Achievement::ShowConfirmPanel(bool isShow) { screen::Show(panelComfirm, isShow); }

void Achievement::ShowPurchaseError() {
  SetPanelMode(kError);
  ShowConfirmPanel(true);
}

void Achievement::InitCurrentTaskInfor(int gemsRefresh, int gemsFinishNow) {
  gemsRefreshTask = gemsRefresh;
  gemsFinishTaskNow = gemsFinishNow;
}

void Achievement::DisableContentCanvasGroup(eng::ui::CanvasGroup* canvas, int type) {
  if (canvas) canvas->interactable = false;
  StartCoroutine(ReleaseListLock(type));
}

// Ends when a rebind has run and unlocked the list, else unlocks the list
// after 5 s. A tab opened meanwhile marks the list bound before its deferred
// bind runs (that bind waits for the unlock): the mark alone does not end the
// wait, or the list would stay locked for good.
eng::Routine Achievement::ReleaseListLock(int type) {
  bool* bound = type == 1 ? &isBindDaily : type == 2 ? &isBindAchievement : nullptr;
  eng::Ref<eng::ui::CanvasGroup> list;
  if (type == 1)
    list = DailyItemList;
  else
    list = parentItemsList;
  if (bound) *bound = false;
  float timer = 0;
  while (timer < kClaimLockSeconds) {
    if (bound && *bound && list && list->interactable) co_return;
    co_await eng::NextFrame();
    timer += world().clock().deltaTime;
  }
  if (type == 1) {
    if (eng::ui::CanvasGroup* list = DailyItemList.get()) list->interactable = true;
  } else if (type == 2) {
    if (eng::ui::CanvasGroup* list = parentItemsList.get()) list->interactable = true;
  }
}

void Achievement::RewardClaim(const std::optional<std::string>& jGift, int type, int taskId, int taskType) {
  if (!jGift) return;
  ManageEventLog* log = ManageEventLog::Instance();
  if (log) log->SendMissionComplete(type, taskId, taskType);
  const jr::Tree gifts = jr::Parse(jGift);
  if (!gifts) return;
  isClaiming = true;
  std::vector<R::RewardDetail> list;
  for (const jr::Json& element : jr::Elements(*gifts)) {
    R::RewardDetail reward;
    reward.type = jr::Int(element, "type");
    reward.value = jr::Int(element, "value");
    reward.carId = jr::Int(element, "carId");
    if (reward.value > 0) list.push_back(reward);
    if (reward.type == 4) {
      for (const jr::Json& combo : jr::Elements(element, "comboReward")) {
        R::RewardDetail card;
        card.type = 3;
        card.carId = jr::Int(combo, "carId");
        card.value = jr::Int(combo, "value");
        list.push_back(card);
      }
    }
    if (reward.type == 3 && log)
      log->SendReceiveCar(type == 1 ? 4 : 2, reward.carId, reward.value, 0, type == 1 ? taskId : 0);
  }
  if (TasksMenu* menu = TasksMenu::Current()) menu->ShowPopupReward(list, 0);
}

void Achievement::MarkChosenTaskClaimed() {
  if (!choosenTask) return;
  choosenTask->state = 1;
  choosenTask->reward = 1;
  choosenTask->currentValue = choosenTask->completeValue;
  if (MenuDataStore* store = Store()) store->UpdateTaskNode(&*choosenTask);
  if (TasksMenu* menu = TasksMenu::Current()) menu->SetupMissionNoti();
  taskDailyID = -1;
  choosenTask.reset();
}

void Achievement::WaitFinishClaim() {
  if (gameObject().activeInHierarchy()) {
    StartCoroutine(FinishClaim());
    return;
  }
  // A hidden screen runs no routine: the task is marked and the lists rebuilt at once.
  MarkChosenTaskClaimed();
  BindAchievementItemsList(false);
}

eng::Routine Achievement::FinishClaim() {
  MarkChosenTaskClaimed();
  float timer = 0;
  while (isClaiming && timer < kClaimWaitSeconds) {
    co_await eng::NextFrame();
    timer += world().clock().deltaTime;
  }
  BindAchievementItemsList(false);
}

void Achievement::ReloadItemList(bool isRefresh) {
  MarkChosenTaskClaimed();
  StartBindingAchievementItemsList(isRefresh);
}

void Achievement::LogTaskRefreshEvent(int taskID) {
  if (taskID != taskIDERefresh) return;
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendMissionRefresh(taskID);
}

void Achievement::DeactiveCanvasForSeconds() {
  if (TasksMenu* menu = TasksMenu::Current())
    menu->DisableInterableForSeconds(gameObject().GetComponent<eng::ui::CanvasGroup>());
}

void Achievement::BtnCompleteTutTaskClick() {
  if (tutorialTaskID == -1) return;
  OSNet::CSCompleteTask{.uid = *NetwowkData::uid, .taskId = tutorialTaskID}.Send();
}
