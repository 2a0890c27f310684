#pragma once
// The analytics event log: the one place that knows the event names, their
// parameters and how each is derived from the caller's arguments. Logs
// through the world's analytics kit; keeps no state of its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/singleton.hpp"
#include "platform/kits/analytics.hpp"

class ManageEventLog : public Singleton<ManageEventLog> {
 public:
  // The match mode as logged: 1 "io", 2 "team", 3 "demo", 4 "tutorial", else "none".
  static const char* ModeText(int mode);

  void SendReceiveCar(int method, int carID, int quantity, int chestID, int missID);
  void AnalyzeGiftPurchase(std::string_view gift, int purchaseType);
  void SendMissionComplete(int type, int taskId, int taskType);
  void SendMissionRefresh(int taskIDERefresh);
  void SendRefreshDailyCar();
  void SendSocialLogin(int type);
  void SendAddFriend();
  void SendConfirmFriend();
  void SendAcceptedFriend();
  void SendRenameProfile();
  void SendGiftcodeProfile();
  void SendViewWantedCar(int carID);
  void SendUpgradeCar(int carID, int crrStar, int crrOwnedCar);
  void SendCarDemo(int carID);
  void SendBuyChest(int chestID);
  void SendStartPlayFreeFight(int carID, int star);
  void SendStartPlayTeamMate(const std::vector<int>& carIds, const std::vector<int>& carStars);
  void SendBattleBegin(std::string_view mode, std::string_view from);
  void SendPlayerDeath(std::string_view mode, int carID, int carStar, int killerCarID, int killerCarStar);
  void SendRespawn(int carID, int carStar, int index, int gem);
  void SendFreeFightFinish(int carID, int carStar, int kill, int botEnemy, int bestDame);
  // Car or star lists that do not hold exactly five entries are logged as five zeros.
  void SendTeamMateFinish(const std::vector<int>* lstCarID, const std::vector<int>* lstStar, bool result, int rank,
                          int botMate, int botEnemy, int mostUsefullCarID, int killOFMostUsefullCar, int bestDameCarID,
                          int bestDame);
  void TutorialBegin();
  void TutorialResume(std::string_view step);
  void TutorialSkip(std::string_view step);
  void TutorialComplete();
  void SendReconnectQelServer();
  // A "relogin2" that the server refused: a failed reconnect, not a success.
  void SendReconnectQelServerFailed();
  // `mode` is the mode's text (ModeText of the match mode).
  void SendConnectPhoton(std::string_view uid, std::string_view mode);
  void SendDisConnectPhoton(std::string_view uid, int mode);
  void SendReconnectPhoton(std::string_view uid, int mode);
  void SendWatchRewardedAds(bool hasVideo, std::string_view scenario);
  void SendRepair(int carID, int carStar, int coin, int durability);
  void SendFinishRepair(int carID, int carStar, int gem, int durability);
  void SendUnLockChest(int id, int type, int gem);
  void SendButtonClick(std::string_view nameButton, std::string_view screen);

  // User identity and properties, set when a login succeeds and when the
  // menu refreshes the user's data.
  static void SetUserId(std::string_view userId);
  // Where events that carry the signed-in user's id read it; the connection
  // manager provides it at composition. Without one the id is empty.
  using UserIdSource = std::string (*)();
  static void SetUserIdSource(UserIdSource source) { userIdSource_ = source; }
  static void SetUserProperties(std::string_view userId, int level, std::int64_t gems, std::int64_t coins,
                                std::int64_t exp, int carNumber, int skinNumber);

 private:
  void Log(const char* name, std::vector<plat::kits::AnalyticsParameter> parameters = {});

  static inline UserIdSource userIdSource_ = nullptr;
};
