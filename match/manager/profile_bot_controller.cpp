// The bot's profile: built on the master from the match manager's record,
// on every other client from the two synchronized halves.
#include <string>

#include "data/json_writer.hpp"
#include "engine/core/log.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/match_hud_link.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

namespace {

constexpr int kSlowCarId = 16;
constexpr float kSlowCarDelay = 4;
// Seconds between asking for a bot's car info and applying the profile again in WaitToGetProfile.
constexpr double kProfileRetry = 0.5;

// Without a match manager the answer is false, so SetProfileBot then treats the bot as unknown and
// asks for its car info.
bool HasServerRecord(int botID) {
  const GameManager* match = GameManager::Instance.get();
  if (!match) return false;
  for (const auto& bot : match->listGenericBots)
    if (bot.botID == botID) return true;
  return false;
}

// The outer array holds a single bot: id 7 with car 3 at 2 stars becomes one object with botId 7
// and a carList of one entry, carId 3 and star 2.
std::string CarListJson(int botID, const std::vector<BotInfor::BotCar>& cars) {
  auto list = jr::Builder::Array();
  for (const auto& car : cars) list.Add(jr::Builder::Object().Set("carId", car.carId).Set("star", car.star));
  return jr::Builder::Array().Add(jr::Builder::Object().Set("botId", botID).Set("carList", std::move(list))).Dump();
}

}  // namespace

// The pointer leads into Bot.listCar, so it must not be kept across an assignment to Bot.
const BotInfor::BotCar* ProfileBotController::CurrentCar() const {
  if (!Bot.listCar || Bot.Order < 0 || static_cast<std::size_t>(Bot.Order) >= Bot.listCar->size()) return nullptr;
  return &(*Bot.listCar)[static_cast<std::size_t>(Bot.Order)];
}

// SetProfileBot does the shared setup and corrects the order and death list; the full record then
// replaces Bot, with those two corrected values put back. A record with order 5 and three cars
// ends with order 0.
void ProfileBotController::SetBot(const BotInfor::PlayerBot& bot) {
  SetProfileBot(bot.botID, rec::TextString(bot.Name), bot.IQ, bot.teamID, bot.Order,
                bot.listCar.value_or(std::vector<BotInfor::BotCar>{}), bot.listDead.value_or(std::vector<int>{}), true);
  // The match manager's record carries the bot's tallies and key as well.
  const BotInfor::PlayerBot kept = Bot;
  Bot = bot;
  Bot.Order = kept.Order;
  Bot.listDead = kept.listDead;
}

void ProfileBotController::SetProfileBot(int id, const std::string& name, int iq, int team, int order,
                                         const std::vector<BotInfor::BotCar>& listCar, const std::vector<int>& listDead,
                                         bool isOwn) {
  // The car in play and the death list may come from a peer's record.
  const int count = static_cast<int>(listCar.size());
  // With three cars, orders 0 to 2 stand and 3 or -1 become 0. An empty list also gives 0, so the
  // reads below test count or the car pointer.
  if (order < 0 || order >= count) order = 0;
  std::vector<int> dead = listDead;
  // Gives the death list one entry per car: {1} with three cars becomes {1, 0, 0}, and surplus
  // entries are cut. The indexing by order and by i below relies on it.
  dead.resize(listCar.size(), 0);
  Bot = BotInfor::PlayerBot(id, name, iq, team, listCar, dead, order);
  // Asks only for a bot built from a peer's data that the match manager has no record of.
  const bool request = !isOwn && !HasServerRecord(id);
  if (request) OSNet::CSCarInfoBot{*NetwowkData::uid, CarListJson(id, listCar)}.Send();
  profileAI = {};
  profileBot = {};
  profileAI.SetBot(iq);
  // CurrentCar reads Bot, so this must follow the assignment above.
  const BotInfor::BotCar* car = CurrentCar();
  // Comes after profileAI.SetBot, so the fixed delay has the last word for this car whatever the
  // IQ.
  if (car && car->carId == kSlowCarId) profileAI.delayAttack = kSlowCarDelay;
  profileBot.SetProfileBot(id, car ? car->carId : 0, count ? dead[static_cast<std::size_t>(order)] : 0,
                           car ? car->star : 0);
  // Slots beyond the car list stay 0, and DecodeProfileListCar skips ids of 0 or less, so a short
  // list comes back at its own length.
  listCarID = listCarStar = listCarDead = {};
  for (std::size_t i = 0; i < kCars && i < listCar.size(); ++i) {
    listCarID[i] = static_cast<std::int16_t>(listCar[i].carId);
    listCarStar[i] = static_cast<std::int16_t>(listCar[i].star);
    listCarDead[i] = static_cast<std::int16_t>(dead[i]);
  }
  // ShowHideManager polls this flag to reveal the bot, so it is raised once the profile fields are
  // filled.
  isReady = true;
  StartCoroutine(WaitScoreController());
  if (request) StartCoroutine(WaitToGetProfile());
}

void ProfileBotController::SetBotTutorial(bool isAttacked) {
  // With no car or death list, CurrentCar gives null and IsOnceDead false; team -1 places the bot
  // in neither team.
  Bot = BotInfor::PlayerBot(0, std::string("Enemy"), 0, -1, std::nullopt, std::nullopt, 0);
  profileBot = {};
  profileBot.SetProifleBotTutorial(isAttacked);
  StartCoroutine(WaitScoreController());
  isReady = true;
}

eng::Routine ProfileBotController::WaitScoreController() {
  co_await eng::WaitUntil([] { return MatchHudLink::Get().ScoreBoardUp(); });
  MatchHudLink::Get().AddPlayer(&gameObject(), rec::TextString(Bot.Name));
}

eng::Routine ProfileBotController::WaitToGetProfile() {
  co_await eng::WaitSeconds(kProfileRetry);
  // Reads Bot again after the wait, so a record that arrived meanwhile is the one applied.
  const BotInfor::BotCar* car = CurrentCar();
  const int order = Bot.Order;
  const int deaths =
      Bot.listDead && static_cast<std::size_t>(order) < Bot.listDead->size() ? (*Bot.listDead)[order] : 0;
  profileBot.SetProfileBot(Bot.botID, car ? car->carId : 0, deaths, car ? car->star : 0);
}

// One half of a bot's profile; DecodeProfileListCar takes the other, and whichever comes second
// calls SetProfileBot. An empty name means no data yet, so onceReceive keeps its value.
void ProfileBotController::DecodeProfileAIData(std::int16_t botID_, std::int16_t botIQ_, std::int16_t botOrder_,
                                               std::int16_t botTeamID_, const std::vector<std::uint8_t>& name,
                                               bool& onceReceive) {
  if (name.empty()) return;
  onceReceive = true;
  nameBot.assign(name.begin(), name.end());
  botID = botID_;
  botIQ = botIQ_;
  botOrder = botOrder_;
  teamID = botTeamID_;
  if (onceReceiveListCar) {
    SetProfileBot(botID, nameBot, botIQ, teamID, botOrder, heldCars, heldDead, false);
    return;
  }
  onceReceiveAI = true;
}

void ProfileBotController::DecodeProfileListCar(const std::vector<std::int16_t>* ids,
                                                const std::vector<std::int16_t>* stars,
                                                const std::vector<std::int16_t>* dead, bool& onceReceive) {
  if (!ids || !stars || !dead) return;
  std::vector<BotInfor::BotCar> cars;
  std::vector<int> deaths;
  // Stops at the shortest list. Ids {5, 0, 9} with deaths {0, 0, 2} give cars 5 and 9 with deaths
  // {0, 2}, so cars and deaths stay paired by index.
  for (std::size_t i = 0; i < ids->size() && i < stars->size() && i < dead->size(); ++i) {
    if ((*ids)[i] <= 0) continue;
    BotInfor::BotCar car;
    car.carId = (*ids)[i];
    car.star = (*stars)[i];
    cars.push_back(car);
    deaths.push_back((*dead)[i]);
  }
  if (cars.empty()) return;
  onceReceive = true;
  if (onceReceiveAI) {
    SetProfileBot(botID, nameBot, botIQ, teamID, botOrder, cars, deaths, false);
    return;
  }
  // The cars wait here until DecodeProfileAIData brings the name, IQ, order and team.
  heldCars = std::move(cars);
  heldDead = std::move(deaths);
  onceReceiveListCar = true;
}

bool ProfileBotController::IsOnceDead() const {
  if (!Bot.listDead) return false;
  for (int d : *Bot.listDead)
    if (d != 0) return true;
  return false;
}
