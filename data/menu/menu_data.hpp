#pragma once
// The menu scene's store of everything the game server tells the menu.
//
// Two objects make the store:
// - `MenuDataStore` holds the data by area and decodes the server's replies
//   into it. It is shared: it outlives the scene object, so the match still
//   reads the last menu visit's car catalogue and cars.
// - `MenuData` is the scene component of the menu scene. When it starts it
//   binds a fresh `MenuDataStore` into the static `MenuData::_menuData`
//   (one per client thread); a second store that starts while a live one is
//   bound destroys its own object.
//
// `MenuData::_menuData` reads as true only while the bound store's scene
// object lives ("a live store exists"), and its `->` always reaches the last
// visit's data (an empty store before the first visit), so
//
//   if (MenuData::_menuData) MenuData::_menuData->DecodeTasks(userTask);  // handlers
//   const auto& cars = MenuData::_menuData->listUserCarsDetails;          // the match
//
// Decoders read JSON texts under the lenient rules of data/json_reader.hpp.
// An empty text leaves the area as it was unless the operation says
// otherwise. Two decoders throw `MenuDecodeError` on data they cannot accept
// (an offer without an integer "salePercent", a season date that does not
// parse); the connection layer catches and reports it, and what was stored
// before stays. Every "then tell the screen" step runs only when that screen
// exists in the current scene.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/account_records.hpp"
#include "data/records/car_records.hpp"
#include "data/records/offer_records.hpp"
#include "data/records/progression_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/text/time_span.hpp"
#include "engine/ui/graphic.hpp"

class MenuData;

// A reply field the store cannot accept; caught by the connection layer.
class MenuDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MenuDataStore : public std::enable_shared_from_this<MenuDataStore> {
 public:
  using Text = rec::Text;

  // --- Car catalogue and owned cars (filled outside the decoders) ---------
  std::vector<RovarkGenericInfor::GenericCarInforDetail> listGenericCarsDetails;
  std::vector<RovarkGenericInfor::GenericCarDescription> listGenericCarsDescriptions;
  std::vector<RovarkGenericInfor::CarClassInfor> listGenericCarsClasses;
  std::vector<RovarkGenericInfor::CarUserDetail> listUserCarsDetails;
  // The star pictures of the car cards: silver for stars 1 to 5, gold above.
  eng::ui::Sprite spriteSilveStar, spriteGoldStar;

  // --- Player tracking and package offers ---------------------------------
  std::shared_ptr<PlayerInfo> playerInfo;                            // absent until decoded
  std::optional<std::map<int, PackageSolution>> dicPackageSolution;  // purchase id -> offer
  std::optional<std::map<int, int>> dicPackageCard;                  // car id -> purchase id

  // --- Friends ---------------------------------------------------------------
  rec::List<RovarkGenericInfor::UserInfor> listRequestedAddFriends;  // absent until decoded
  rec::List<RovarkGenericInfor::UserInfor> listFriendsOnline;        // state != 0
  rec::List<RovarkGenericInfor::UserInfor> listFriendsOffline;       // state == 0
  std::vector<std::string> listInvitedFriends;                       // ids asked by the user
  // The friend-request badge: shown flag and its number text.
  bool imgHadRequestedStatus = false;
  std::string txtMumberRequest;

  // --- Tasks -------------------------------------------------------------------
  std::vector<RovarkGenericInfor::TaskInfo> listDailyTasks, listWeeklyTasks, listMainTasks, listSeasonTasks;
  int taskCompletedCount = 0;
  int gemsRefreshTask = 0;
  int gemsFinishTaskNow = 0;

  // --- Claimable counters (per tab of the tasks screen) -----------------------
  int claimableInDaily = 0, claimableInWeekly = 0, claimableInMain = 0, claimableInSeason = 0, claimableInTrophy = 0;
  // Both the task lists and the trophy road have been decoded this visit.
  bool isAchievementReady = false;

  // --- Shop --------------------------------------------------------------------
  std::vector<RovarkGenericInfor::CarShopItem> listCarsItems;
  std::vector<RovarkGenericInfor::GemItem> listGemsItems;
  std::vector<RovarkGenericInfor::CoinItem> listCoinsItems;
  std::vector<RovarkGenericInfor::ChestItem> listChestsItems;
  int gemRefresh = 0;
  int maxRefresh = 0;
  int curRefresh = 0;
  Text currentDate, nextDate;
  bool hasShopData = false;

  // --- Ranks -------------------------------------------------------------------
  rec::List<RovarkGenericInfor::GameRank> listGameRanks;  // absent until decoded
  std::shared_ptr<RovarkGenericInfor::UserRankInfo> userRank;

  // --- Daily login -------------------------------------------------------------
  std::vector<RovarkGenericInfor::DailyLoginInfo> listDailyLoginItems;
  std::vector<RovarkGenericInfor::RewardDetail> listDailyRewards;
  std::vector<RovarkGenericInfor::BoxRewardDetail> listDailyRewardBoxes;
  bool rewardRecevied = false;

  // --- Trophy road -------------------------------------------------------------
  std::shared_ptr<RovarkGenericInfor::CurrentUserTropies> curUserTropies;
  rec::List<RovarkGenericInfor::TrophyDetail> listTropies;  // absent until decoded
  eng::text::TimeSpan timeBetweenTrophiesSeason;            // season end - server now

  // --- Garage and rewarded video -----------------------------------------------
  std::shared_ptr<RovarkGenericInfor::GarageInfo> garageInfo;
  rec::List<RovarkGenericInfor::GarageSlot> garageSlots;  // absent until decoded
  std::shared_ptr<RovarkGenericInfor::UIVideoRewardInfo> uiVideoRewardInfo;

  // --- Player tracking and package offers ---------------------------------
  void DecodeTrackingUser(const Text& jsonData);
  // Replaces the offer-suggestion lists held by the start-up controller.
  void DecodeTrackingScreenCondition(const Text& jsonScreen);
  // Fetches `url` on the store's object and decodes the body as above.
  void ReadDataSuggestScreen(const std::string& url);
  void DecodePackageCondition(const Text& jsoncarList, const Text& jsoncoinList, const Text& jsongemList,
                              const Text& jsonchestList, const Text& jsonComboList);
  void SetDataPakageSolution(const Text& jsondata, TypePurchase iconType);

  // --- Shop --------------------------------------------------------------------
  void DecodeShopInfor(const Text& strJsonCarsInfor, const Text& strJsonCoinsInfor, const Text& strJsonGemsInfor,
                       const Text& strJsonChestsInfor, int gemRefreshInfor, int maxRefresh, int curRefresh,
                       const Text& currentDate, const Text& nextDate);
  void DecodeShopCarsInfor(const Text& strJsonCarsInfor);
  void RefreshDailyCarFinished(const std::shared_ptr<GameData>& userGameData, int gemRefresh,
                               const Text& jsonStrRefreshDailyCars, int maxRefresh, int curRefresh,
                               const Text& currentDate, const Text& nextDate);
  // Records the pending purchase, then asks the server to confirm it; true
  // when its token is kept in the pending-purchase file. The pack is the one
  // sold as `productId` when the shop lists hold it, else the stored
  // "IAPPurchaseID".
  bool VerifyIAPItem(const std::string& token, std::string_view productId = {});
  // The purchase id of the coin pack, gem pack or package offer sold as the
  // store product `sku`; nothing for an empty or unknown one.
  std::optional<int> PurchaseIdOfSku(std::string_view sku) const;

  // --- Friends -----------------------------------------------------------------
  void DecodeRequestedAddFriendList(const Text& jsonString);
  void DecodeFriendsList(const Text& jsonString);
  void DecodeInvitedFriendsList(const Text& friendInvitedList);
  void AcceptFriendFinish(const Text& jsonString);
  void DecodeDenyFriendRequest(const Text& friendJson);
  bool CheckFriend(std::string_view uid) const;
  bool CheckWaiting2AcceptFriend(std::string_view uid) const;
  bool CheckInvitedFriend(std::string_view uid) const;
  bool CheckFriendOrRequestedFriend(std::string_view uid) const;
  void AddInvitedFriends(std::string_view uid);
  void RemoveInvitedFriends(std::string_view uid);
  void ShowAddFriendRequestedNotify(bool isShow, int value);

  // --- Tasks and claimable counters -------------------------------------------
  void DecodeNewAchievement(int numberFinishDaily, int numberFinishWeekly, int numberFinishMain, int numberFinishSeason,
                            int numberFinishTrophies);
  void DecodeTasks(const Text& strTasksInfo);
  void DecodeDailyTasks(const Text& strTasksInfo, bool isRefresh, bool isBindData);
  void DecodeTaskProcess(const Text& strTaskInfor);
  void UpdateTasksList(const std::vector<RovarkGenericInfor::TaskInfo>& listTasks);
  // Merges one node (null: nothing) into the four lists and recounts the
  // four task counters. The node may be an element of one of the lists.
  void UpdateTaskNode(const RovarkGenericInfor::TaskInfo* taskNode);
  void ShowDailyTaskValue();

  // --- Daily login -------------------------------------------------------------
  void DecodeDailyLogin(const Text& dailyLogin);
  void DecodeDailyReward(const Text& dailyReward);
  // The wait between the collect request and its reply; the daily-login
  // controller starts it on its own object.
  eng::Routine waiting4DailyReward();
  // Waits for the panel, then fills it; they read only the screens, never this store.
  static eng::Routine waitDailyLoginPanel();
  static eng::Routine waitPopupDailyReward();

  // --- Trophy road and ranks ---------------------------------------------------
  void DecodeUserTrophies(const Text& trophiesData, const Text& trophiesUserData, const Text& stringEndDate,
                          const Text& stringCurrentDate);
  void LoadGameRanksInfor(const Text& jsonStrGameRanks);
  void DecodeUserRank(const Text& strJsonRank);

  // --- Garage, rewarded video, auto bonus, level-up ---------------------------
  void DecodeGarageInfo(int curLevelGarage, int coinUpdate, int seconds, const Text& repairMoney,
                        int secondsTimeOutNextVideo, int secondsTimeOutNextVideoOfUser, int currentCountReward,
                        int maxCountReward, const Text& garageSlotBase, const Text& time, int numberMustFix);
  void DecodeGarageSlot(const Text& dataSlot, const Text& currentTimeServer);
  void DecodeUIVideoReward(int countNumber, const Text& dateReward, const Text& videoRewardConfig,
                           const Text& currentTimeServer);
  void CheckAutoBattleTime(const Text& incomeReward, const Text& timeStart, const Text& currentTimeServer);
  void DecodeLevelUp(const Text& nextLevel);

  // --- Calculations ------------------------------------------------------------
  // A car statistic at a star level: x1.1 (single precision) per star above 1.
  static int CalculateUserInfor(int numberBasicInfor, int numberStars);
  static float CalculateUserInfor(float numberBasicInfor, int numberStars);
  // A skill description with its "#field" placeholders filled at a star level.
  static std::string GetSkillText(std::string_view skillDescription,
                                  const RovarkGenericInfor::GenericCarSkillsDetail& carSkill, int iStars);

  // The language changed: the settings screen refetches the language-bound lists.
  void OnChangeLanguage(int ilanguageID);

  // The scene object of this store; absent once destroyed (or never bound).
  MenuData* owner() const { return owner_.get(); }

 private:
  friend class MenuData;
  void RefreshHomeCarSummary();
  void StartOnOwner(eng::Routine routine);

  bool isTaskReady = false;
  bool isTrophyReady = false;
  eng::Ref<MenuData> owner_;
};

// `MenuData::_menuData`: the last bound store's data and whether its scene
// object still lives, in the current client world. The handle itself holds
// nothing: both live in a per-world slot.
class MenuDataHandle {
 public:
  // True while the bound store's scene object lives.
  explicit operator bool() const { return bound_->owner.get() != nullptr; }
  bool live() const { return static_cast<bool>(*this); }
  // The last visit's data; a fresh empty store before the first visit.
  MenuDataStore* operator->() const { return &data(); }
  MenuDataStore& operator*() const { return data(); }
  MenuDataStore& data() const;
  const std::shared_ptr<MenuDataStore>& shared() const;
  MenuData* component() const { return bound_->owner.get(); }

 private:
  friend class MenuData;
  struct Bound {
    std::shared_ptr<MenuDataStore> store;
    eng::Ref<MenuData> owner;
  };
  static inline eng::PerWorld<Bound> bound_;
};

class MenuData : public eng::Component {
 public:
  static inline const MenuDataHandle _menuData{};

  // Binds a new store and follows the language changes, or destroys this
  // object when a live one is bound.
  void Start() override;
  // Stops following the language changes.
  void OnDestroy() override;
  void OnChangeLanguage(int ilanguageID) { store_->OnChangeLanguage(ilanguageID); }

  // This object's store (the same as `_menuData` while it is bound).
  MenuDataStore& store() const { return *store_; }

  static int CalculateUserInfor(int value, int stars) { return MenuDataStore::CalculateUserInfor(value, stars); }
  static float CalculateUserInfor(float value, int stars) { return MenuDataStore::CalculateUserInfor(value, stars); }
  static std::string GetSkillText(std::string_view text, const RovarkGenericInfor::GenericCarSkillsDetail& skill,
                                  int stars) {
    return MenuDataStore::GetSkillText(text, skill, stars);
  }

 private:
  std::shared_ptr<MenuDataStore> store_ = std::make_shared<MenuDataStore>();
  int languageSubscription_ = 0;
};
