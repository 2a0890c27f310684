#pragma once
// The tasks screen (menu screen 0) with its three tabs: the daily tasks and
// the weekly milestone bar (tab 0), the achievements, main and season tasks
// (tab 1), and the seasonal trophy road (tab 2). It asks for the tasks and
// trophies the first time it shows for a user and language, rebuilds its
// lists from the menu store, claims rewards, offers gem payments to finish or
// refresh daily tasks, and builds the trophy road. Binds `_achievement` while
// it lives; the claim and trophy replies come to it through its own
// subscriptions.
#include <optional>
#include <string>
#include <vector>

#include "data/records/progression_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "social/tasks/list_occlusion.hpp"
#include "social/tasks/trophy_road_list.hpp"

class TrophyItem;
struct TaskGifts;

class MenuDataStore;

class Achievement : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Achievement>> _achievement;
  // This client's menu store, when there is one.
  static MenuDataStore* Store();

  // The weekly milestones: button i sits at x = goal × 10 / last goal × this.
  static constexpr double kMilestoneStep = 107.76;
  static constexpr float kDataWaitSeconds = 10;
  static constexpr float kClaimLockSeconds = 5;
  static constexpr float kClaimWaitSeconds = 1.5f;

  // The tab shown: 0 daily tasks, 1 achievements, 2 the trophy road.
  int tabIndex = 0;
  // The user the first requests were sent for, and whether they were sent
  // (cleared by a new user and by a language change).
  std::string uid;
  bool isSendRequested = false;
  bool isBindDaily = false;
  bool isBindAchievement = false;

  // Claims: the task whose reward or payment is in flight, the daily task
  // claimed or offered, the one whose refresh was offered, the tutorial's task
  // (-1 none), the two gem prices, and whether a reward reply parsed.
  std::optional<RovarkGenericInfor::TaskInfo> choosenTask;
  int taskDailyID = -1;
  int taskIDERefresh = -1;
  int tutorialTaskID = -1;
  int gemsRefreshTask = 0;
  int gemsFinishTaskNow = 0;
  bool isClaiming = false;
  // A weekly milestone's claim is in flight: further presses send nothing
  // until its answer, or until the claim lock's time runs out.
  bool isWeeklyClaimPending = false;

  // Trophy road.
  bool isFirstOpenTrophy = true;
  bool isDoneLoadTrophy = false;
  int countItem = 0;
  // Chests won by the last trophy claim, waiting for the home screen to reveal them.
  std::vector<RovarkGenericInfor::BoxRewardDetail> listBoxes;
  // A trophy's claim is in flight: further claims send nothing until its
  // answer, or until the claim lock's time runs out.
  bool isTrophyClaimPending = false;

  // Scene-supplied: tabs, badges, lists and their row templates.
  eng::Ref<eng::GameObject> panelWeeklyTask, panelAchievementTask, panelTrophies;
  eng::Ref<eng::ui::Image> imgButtonDailyTask, imgButtonAchievement, imgButtonTrophies;
  eng::ui::Sprite spActive, spDeactive;
  eng::Ref<eng::GameObject> DailyNotication, AchivementNotication, TrophyNotication;
  eng::Ref<eng::ui::Text> txtDailyValue, txtAchValue, txtTropValue;
  eng::Ref<eng::ui::CanvasGroup> DailyItemList, parentItemsList;
  eng::Template dailyItem, achievementItem;
  eng::Ref<ListOcclusion> achievementScroll;
  // The weekly milestone bar: buttons (child 0 their highlight), goal texts,
  // gift icons and their sprites (coins, gems, combo, several gifts).
  eng::Ref<eng::ui::Slider> sliderWeeklyProgres;
  std::vector<eng::Ref<eng::ui::Button>> listWeeklyClaimBonusButtons;
  std::vector<eng::Ref<eng::ui::Text>> listWeeklyTextProgress;
  std::vector<eng::Ref<eng::ui::Image>> listWeelyIcons;
  std::vector<eng::ui::Sprite> listSpriteWeely;
  eng::Ref<eng::ui::Text> txtWeeklyProcess;
  // The confirmation panel of the gem payments and of a failed claim.
  eng::Ref<eng::GameObject> panelComfirm, buttonPurchase, btnGem, btnShop;
  eng::Ref<eng::ui::Text> txtConfirmFinishTitle, txtConfirmRefreshTitle, txtPurchaseError, txtDescriptionFinishTask,
      txtDescriptionRefresh, txtDescriptionFinishTaskFailed, txtDescriptionNoEnoughGem, txtGemsConfirm;
  // The trophy road: the nodes' parent in the scroll view, the node template
  // and the season's time left.
  eng::Ref<eng::GameObject> trophyContent;
  eng::Ref<eng::ui::ScrollRect> scrollRect;
  eng::Template trophyItem;
  eng::Ref<eng::ui::Text> txtEndReason;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  // The trophy road binds the nodes that scrolled into view.
  void LateUpdate() override { trophyRoad_.Update(); }

  // Tabs and badges.
  void ShowTabIndex();
  void ButtonShowDailyTask();
  void ButtonShowAchievementList();
  void ShowTrophies();
  void SetupAchievementTabNoti();
  void hideAllPanel();
  void OnChangeLanguage(int) {}

  // Binding the lists from the store.
  void StartBindingDailyTask();
  void BindDailyTask();
  void BindDataWeekly();
  void StartBindingAchievementItemsList(bool isRefresh);
  void BindAchievementItemsList(bool isRefresh);
  static void AddElement(std::vector<RovarkGenericInfor::TaskInfo>& main,
                         const std::vector<RovarkGenericInfor::TaskInfo>& element);
  void ButtonGo(int actionID);

  // Claims and gem payments.
  void ClaimTask(int taskID);
  void ButtonWeeklTaskClaimClicked(int taskIndex);
  // Claims a main or season task by id (an achievement row's finish button).
  void ClaimAchievement(int taskID);
  void ShowFinishTask(int taskID);
  void ConfirmRefreshTask(int taskID);
  void PurchaseTask();
  void CloseConfirmPanel();
  void ShowConfirmPanel(bool isShow);
  void ShowPurchaseError();
  void InitCurrentTaskInfor(int gemsRefresh, int gemsFinishNow);
  void RewardClaim(const std::optional<std::string>& jGift, int type, int taskId, int taskType);
  void WaitFinishClaim();
  void ReloadItemList(bool isRefresh);
  void LogTaskRefreshEvent(int taskID);
  void DisableContentCanvasGroup(eng::ui::CanvasGroup* canvas, int type);
  void DeactiveCanvasForSeconds();
  void BtnCompleteTutTaskClick();

  // Trophy road.
  // Waits for the rank ladder and the trophies, then builds the road. The
  // wait may run on the store's object: it holds this screen by weak handle,
  // so a screen destroyed before the data arrives ends the wait untouched.
  eng::Routine IEWaitTrophyData() { return WaitTrophyData(this); }
  void initTrophyData();
  // Sends the claim of trophy `id` unless a trophy claim is in flight.
  void ClaimTrophy(int id);
  void DecodeTrophiesReward(const std::string& giftDetailData, int id);
  const TrophyRoadList& trophyRoad() const { return trophyRoad_; }

 private:
  static eng::Routine WaitTrophyData(eng::Ref<Achievement> screen);
  eng::Routine WaitDataFormServer();
  eng::Routine BindWhenUnlocked(eng::Ref<eng::ui::CanvasGroup> list, bool isDaily, bool isRefresh);
  eng::Routine InitOcclusionAtEndOfFrame();
  eng::Routine OfferPayment(bool finish, int price);
  eng::Routine ReleaseListLock(int type);
  eng::Routine ReleaseWeeklyClaim();
  void EndWeeklyClaim();
  eng::Routine FinishClaim();
  eng::Routine IMoveScrollview();
  eng::Routine ReleaseTrophyClaim();
  eng::Routine ISpawnTrophiesReward(std::vector<RovarkGenericInfor::RewardDetail> listGifts, int id);
  void MarkChosenTaskClaimed();
  void SendTaskReward(const RovarkGenericInfor::TaskInfo& task, int type);
  void ShowTab(int index);
  void SetPanelMode(int mode);
  static TaskGifts GiftsOf(const RovarkGenericInfor::TaskInfo& task);

  int languageHandler_ = 0;
  TrophyRoadList trophyRoad_;
  // The offer descriptions as the scene holds them, with their "#gems".
  std::optional<std::string> finishTemplate_, refreshTemplate_;
};
