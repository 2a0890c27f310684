/*
 * Turns what happens in the game into analytics events. The methods pair an event name with named
 * parameters and pass both to Log, which hands them to the analytics kit of the current world.
 * Some first translate a numeric game code into text or into another number, and a few send
 * nothing when the code is unknown. The user id and the user properties go to the kit directly,
 * without Log.
 */
#include "common/manage_event_log.hpp"

#include "common/event_log_names.hpp"
#include "data/json_reader.hpp"

namespace {

using P = plat::kits::AnalyticsParameter;
using E = AnalyticsEvent;
using N = AnalyticsParam;

// Looked up at each call and not stored, so an event goes to the kit of whichever world is current
// at that moment.
plat::kits::AnalyticsKit& Kit() { return eng::CurrentWorld().service<plat::kits::AnalyticsKit>(); }

// The "method" text of a car-receipt code; empty for an unknown code.
std::string ReceiveMethod(int method, int chestID, int missID) {
  // Only codes 3 and 4 use an id: code 3 with chest 12 gives "chest_12", and code 1 gives "coin"
  // whatever the ids are.
  switch (method) {
    case 1: return "coin";
    case 2: return "gem";
    case 3: return "chest_" + std::to_string(chestID);
    case 4: return "miss_" + std::to_string(missID);
    case 5: return "mail";
    case 6: return "piece";
    default: return {};
  }
}

}  // namespace

// An unknown code becomes "none", so the events that use it are still sent, while an unknown
// receipt code in SendReceiveCar drops its event.
const char* ManageEventLog::ModeText(int mode) {
  switch (mode) {
    case 1: return "io";
    case 2: return "team";
    case 3: return "demo";
    case 4: return "tutorial";
    default: return "none";
  }
}

// An event without parameters goes through the kit's overload that takes the name alone, so
// callers need not tell the two cases apart.
void ManageEventLog::Log(const char* name, std::vector<plat::kits::AnalyticsParameter> parameters) {
  if (parameters.empty()) {
    Kit().LogEvent(name);
  } else {
    Kit().LogEvent(name, std::move(parameters));
  }
}

void ManageEventLog::SendReceiveCar(int method, int carID, int quantity, int chestID, int missID) {
  std::string methodText = ReceiveMethod(method, chestID, missID);
  // Empty text marks an unknown code, and such a receipt is not logged at all.
  if (methodText.empty()) return;
  Log(E::ReceiveCar, {P(N::CarId, carID), P(N::Quantity, quantity), P(N::Method, std::move(methodText))});
}

// Logs the car contained in a bought gift, if there is one. Only purchase types 2 and 3 count, and
// a gift that is not valid JSON is passed over without a message.
void ManageEventLog::AnalyzeGiftPurchase(std::string_view gift, int purchaseType) {
  if (purchaseType != 2 && purchaseType != 3) return;
  const auto json = jr::Parse(gift);
  if (!json) return;
  const int carId = jr::Int(*json, "carId");
  // A car id of zero or less is taken as a gift without a car.
  if (carId <= 0) return;
  // The purchase type is not the receipt code: type 2 becomes code 1, "coin", and type 3 becomes
  // code 2, "gem". A gift {"carId": 7} bought with type 3 logs car 7, quantity 1, method "gem".
  SendReceiveCar(purchaseType == 3 ? 2 : 1, carId, 1, 0, 0);
}

// The logged type is a renumbered taskType: 1 becomes 2, 2 becomes 1, 3 and 4 both become 3, and 5
// becomes 4. The numbers must not be mixed up when events are compared with game data.
void ManageEventLog::SendMissionComplete(int type, int taskId, int taskType) {
  int loggedType = 0;
  const char* method = E::Regular;
  switch (taskType) {
    case 1: loggedType = 2; break;
    case 2:
      loggedType = 1;
      // type matters only for taskType 2: 2 logs the method as Diamond, 1 leaves it Regular, and
      // any other value leaves the whole function without an event.
      if (type == 2) {
        method = E::Diamond;
      } else if (type != 1) {
        return;
      }
      break;
    case 3:
    case 4: loggedType = 3; break;
    case 5: loggedType = 4; break;
    default: return;
  }
  Log(E::MissionCompleted, {P(N::MissionId, taskId), P(N::Method, method), P(N::Type, loggedType)});
}

void ManageEventLog::SendMissionRefresh(int taskIDERefresh) {
  Log(E::MissionRefresh, {P(N::MissionId, taskIDERefresh)});
}
void ManageEventLog::SendRefreshDailyCar() { Log(E::DailyCarRefresh); }

void ManageEventLog::SendSocialLogin(int type) {
  // The source of the user id is optional; without one the id is logged as empty text.
  const std::string userId = userIdSource_ ? userIdSource_() : std::string();
  if (type == 2) {
    Log(E::SocialLogin, {P(N::Method, E::Facebook), P(N::UserId, userId)});
  } else if (type == 1) {
    Log(E::SocialLogin, {P(N::Method, E::Google), P(N::UserId, userId)});
  } else {
    // A login of any other type is still counted, but with neither method nor user id.
    Log(E::SocialLogin);
  }
}

void ManageEventLog::SendAddFriend() { Log(E::FriendAdd); }
void ManageEventLog::SendConfirmFriend() { Log(E::FriendConfirm); }
void ManageEventLog::SendAcceptedFriend() { Log(E::FriendAccepted); }
void ManageEventLog::SendRenameProfile() { Log(E::ProfileRename); }
void ManageEventLog::SendGiftcodeProfile() { Log(E::ProfileGiftcode); }
void ManageEventLog::SendViewWantedCar(int carID) { Log(E::ViewWantedCar, {P(N::CarId, carID)}); }

void ManageEventLog::SendUpgradeCar(int carID, int crrStar, int crrOwnedCar) {
  Log(E::CarUpgrade, {P(N::CarId, carID), P(N::CurrentStar, crrStar), P(N::OwnedCarCount, crrOwnedCar)});
}

void ManageEventLog::SendCarDemo(int carID) { Log(E::PlayCarDemo, {P(N::CarId, carID)}); }
void ManageEventLog::SendBuyChest(int chestID) { Log(E::BuyChest, {P(N::ChestId, chestID)}); }

void ManageEventLog::SendStartPlayFreeFight(int carID, int star) {
  Log(E::StartPlaying, {P(N::Mode, E::FreeFight), P(N::CarId, carID), P(N::CarStar, star)});
}

void ManageEventLog::SendStartPlayTeamMate(const std::vector<int>& carIds, const std::vector<int>& carStars) {
  // Parameter names count cars from 1, so carIds {7, 9} give car1_id = 7 and car2_id = 9. The
  // stars have a loop of their own, which keeps lists of different lengths from being read past
  // their end.
  std::vector<P> parameters{P(N::Mode, E::TeamMate)};
  for (std::size_t i = 0; i < carIds.size(); ++i)
    parameters.emplace_back("car" + std::to_string(i + 1) + "_id", carIds[i]);
  for (std::size_t i = 0; i < carStars.size(); ++i)
    parameters.emplace_back("car" + std::to_string(i + 1) + "_star", carStars[i]);
  Log(E::StartPlaying, std::move(parameters));
}

void ManageEventLog::SendBattleBegin(std::string_view mode, std::string_view from) {
  // The views are copied into strings, so the parameters do not depend on the caller's text
  // staying alive.
  Log(E::BattleBegin, {P(N::Mode, std::string(mode)), P(N::From, std::string(from))});
}

void ManageEventLog::SendPlayerDeath(std::string_view mode, int carID, int carStar, int killerCarID,
                                     int killerCarStar) {
  Log(E::PlayerDeath, {P(N::Mode, std::string(mode)), P(N::CarId, carID), P(N::CarStar, carStar),
                       P(N::KillerCarId, killerCarID), P(N::KillerCarStar, killerCarStar)});
}

void ManageEventLog::SendRespawn(int carID, int carStar, int index, int gem) {
  Log(E::Respawn, {P(N::CarId, carID), P(N::CarStar, carStar), P(N::Index, index), P(N::Gem, gem)});
}

void ManageEventLog::SendFreeFightFinish(int carID, int carStar, int kill, int botEnemy, int bestDame) {
  Log(E::FreeFightFinished, {P(N::CarId, carID), P(N::CarStar, carStar), P(N::KilledCount, kill),
                             P(N::EnemyBotCount, botEnemy), P(N::BestDame, bestDame)});
}

// Sends the same 18 parameters for every match: five car ids, five star counts and eight results,
// whatever lists the caller has.
void ManageEventLog::SendTeamMateFinish(const std::vector<int>* lstCarID, const std::vector<int>* lstStar, bool result,
                                        int rank, int botMate, int botEnemy, int mostUsefullCarID,
                                        int killOFMostUsefullCar, int bestDameCarID, int bestDame) {
  constexpr std::size_t kCars = 5;
  const std::vector<int> zeros(kCars, 0);
  // A null list, or one without exactly five entries, is replaced whole by zeros: four ids are not
  // padded to five but all logged as 0. This also keeps the fixed loops below within bounds. Both
  // names are references, so zeros has to live as long as they are used.
  const auto& cars = lstCarID && lstCarID->size() == kCars ? *lstCarID : zeros;
  const auto& stars = lstStar && lstStar->size() == kCars ? *lstStar : zeros;
  std::vector<P> parameters;
  for (std::size_t i = 0; i < kCars; ++i) parameters.emplace_back("car" + std::to_string(i + 1) + "_id", cars[i]);
  for (std::size_t i = 0; i < kCars; ++i) parameters.emplace_back("car" + std::to_string(i + 1) + "_star", stars[i]);
  parameters.emplace_back(N::Result, result ? E::Win : E::Lose);
  parameters.emplace_back(N::Rank, rank);
  parameters.emplace_back(N::MateBotCount, botMate);
  parameters.emplace_back(N::EnemyBotCount, botEnemy);
  parameters.emplace_back(N::MostUsefulCarId, mostUsefullCarID);
  parameters.emplace_back(N::MostUsefulSkillId, killOFMostUsefullCar);
  parameters.emplace_back(N::BestDameCarId, bestDameCarID);
  parameters.emplace_back(N::BestDame, bestDame);
  Log(E::TeammateFinished, std::move(parameters));
}

void ManageEventLog::TutorialBegin() { Log(E::TutorialBegin); }
void ManageEventLog::TutorialResume(std::string_view step) { Log(E::TutorialResume, {P(N::Step, std::string(step))}); }
void ManageEventLog::TutorialSkip(std::string_view step) { Log(E::TutorialSkip, {P(N::Step, std::string(step))}); }
void ManageEventLog::TutorialComplete() { Log(E::TutorialComplete); }
void ManageEventLog::SendReconnectQelServer() { Log(E::ReconnectQelServer); }
void ManageEventLog::SendReconnectQelServerFailed() { Log(E::ReconnectQelServerFailed); }

void ManageEventLog::SendConnectPhoton(std::string_view uid, std::string_view mode) {
  Log(E::ConnectPhoton, {P(N::Uid, std::string(uid)), P(N::Mode, std::string(mode))});
}
void ManageEventLog::SendDisConnectPhoton(std::string_view uid, int mode) {
  // The mode arrives as a code here and is logged as text, 2 as "team" for example, while
  // SendConnectPhoton takes text that its caller has already chosen.
  Log(E::DisconnectPhoton, {P(N::Uid, std::string(uid)), P(N::Mode, ModeText(mode))});
}
void ManageEventLog::SendReconnectPhoton(std::string_view uid, int mode) {
  Log(E::ReconnectPhoton, {P(N::Uid, std::string(uid)), P(N::Mode, ModeText(mode))});
}

void ManageEventLog::SendWatchRewardedAds(bool hasVideo, std::string_view scenario) {
  // The flag is logged as the text "true" or "false", not as a number.
  Log(E::WatchRewardedAds, {P(N::HasVideo, hasVideo ? "true" : "false"), P(N::Scenarios, std::string(scenario))});
}

void ManageEventLog::SendRepair(int carID, int carStar, int coin, int durability) {
  Log(E::Repair, {P(N::CarId, carID), P(N::CarStar, carStar), P(N::Coin, coin), P(N::Durability, durability)});
}

void ManageEventLog::SendFinishRepair(int carID, int carStar, int gem, int durability) {
  Log(E::FinishRepair, {P(N::CarId, carID), P(N::CarStar, carStar), P(N::Gem, gem), P(N::Durability, durability)});
}

void ManageEventLog::SendUnLockChest(int id, int type, int gem) {
  Log(E::UnlockChest, {P(N::Id, id), P(N::Type, type), P(N::Gem, gem)});
}

void ManageEventLog::SendButtonClick(std::string_view nameButton, std::string_view screen) {
  Log(E::ButtonClick, {P(N::Name, std::string(nameButton)), P(N::Screen, std::string(screen))});
}

// Sets the kit's own user id. The user id property in SetUserProperties is separate, and neither
// call sets the other.
void ManageEventLog::SetUserId(std::string_view userId) { Kit().SetUserId(std::string(userId)); }

void ManageEventLog::SetUserProperties(std::string_view userId, int level, std::int64_t gems, std::int64_t coins,
                                       std::int64_t exp, int carNumber, int skinNumber) {
  using U = AnalyticsUserProperty;
  // Fetched once, so all seven properties go to the same kit. Numbers are turned into text because
  // each property is passed as a string.
  auto& kit = Kit();
  kit.SetUserProperty(U::UserId, std::string(userId));
  kit.SetUserProperty(U::Level, std::to_string(level));
  kit.SetUserProperty(U::CurrentGems, std::to_string(gems));
  kit.SetUserProperty(U::CurrentCoins, std::to_string(coins));
  kit.SetUserProperty(U::CurrentExp, std::to_string(exp));
  kit.SetUserProperty(U::CarNumber, std::to_string(carNumber));
  kit.SetUserProperty(U::SkinNumber, std::to_string(skinNumber));
}
