/*
 * Turns a bot's IQ into its fighting behaviour and its car into battle values. The car values come
 * from the match's server record if there is one, otherwise from the menu catalogue raised to the
 * bot's level. Both ways lower the hit points by the car's deaths.
 */
#include "match/manager/bot_profile.hpp"

#include <algorithm>
#include <array>

#include "data/menu/menu_data.hpp"
#include "match/manager/game_manager.hpp"

namespace {

// One IQ tier; `percentHealth` and the IQ-relative values are computed.
struct Tier {
  int lowestIQ;
  bool fleesByHealth;
  int rateShoot;
  float delayAttack;
  bool isShootCombo, isDodge, isGetHealth;
};

// Must stay in rising order of `lowestIQ`, because `SetBot` keeps the last tier that the IQ
// reaches.
constexpr std::array<Tier, 5> kTiers{{
    {0, false, 50, 2.0f, false, false, false},
    {30, true, 70, 1.7f, false, false, false},
    {50, true, 80, 1.5f, true, false, false},
    {70, true, 90, 1.0f, true, true, false},
    {90, true, 100, 0.8f, true, true, true},
}};

// The match manager keeps at most four deaths per car; a record from a
// peer or the server may say more, which would leave no hit points.
constexpr int kMaxProfileDeaths = 4;

// Needs bot and car to match and the car to have a profile. The result points into the match's own
// list, so use it before that list changes.
const GenericCarInfor* ServerCar(int botID, int carID) {
  const GameManager* match = GameManager::Instance.get();
  if (!match) return nullptr;
  for (const auto& bot : match->listGenericBots) {
    if (bot.botID != botID || !bot.listCar) continue;
    for (const auto& car : *bot.listCar)
      if (car.car_id == carID && car.profile) return &car;
  }
  return nullptr;
}

}  // namespace

void ProfileAI::SetBot(int AILevel) {
  IQ = AILevel;
  // Outside 0 to 100 only `IQ` is stored; the other values stay as they were.
  if (AILevel < 0 || AILevel > 100) return;
  const Tier* tier = &kTiers[0];
  for (const Tier& t : kTiers)
    if (AILevel >= t.lowestIQ) tier = &t;
  // IQ 75 lands in the tier from 70: `percentHealth` 45, `rateFight` 25, `rateShoot` 90.
  percentHealth = tier->fleesByHealth ? AILevel - 30 : 0;
  rateFight = 100 - AILevel;
  rateShoot = tier->rateShoot;
  delayAttack = tier->delayAttack;
  rateChooseTarget = AILevel;
  isShootCombo = tier->isShootCombo;
  isDodge = tier->isDodge;
  isGetHealth = tier->isGetHealth;
}

// Each death costs 15 percent of the full `hp`, cut to a whole number. With 1000 points, five
// deaths count as four and leave 1000 - 4 * 150 = 400.
int ProfileBot::AfterDeaths(int hp, int numberDie) {
  const int deaths = std::clamp(numberDie, 0, kMaxProfileDeaths);
  return hp - deaths * static_cast<int>(static_cast<double>(hp) * 0.15);
}

CarLevelItem ProfileBot::FromServer(const GenericCar& car, const std::vector<GenericCarSkills>& skills, int numberDie) {
  CarLevelItem item;
  // The server sends most values in thousandths, so a speed of 4500 becomes 4.5.
  item.damage = car.dame / 1000;
  item.HP = AfterDeaths(car.hp / 1000, numberDie);
  item.def = car.def / 1000.0f;
  item.speed = car.speed / 1000.0f;
  item.rank = car.range / 1000.0f;
  item.size = static_cast<float>(car.size / 1000);
  item.armorBreak = static_cast<float>(car.armorBreak / 1000);
  // The critical chance travels in percent, not scaled.
  item.critical = static_cast<float>(car.critical);
  float* delays[] = {&item.delaySkill1, &item.delaySkill2, &item.delaySkill3, &item.delaySkill4};
  float* ranks[] = {&item.rankSkill1, &item.rankSkill2, &item.rankSkill3, &item.rankSkill4};
  for (std::size_t i = 0; i < 4 && i < skills.size(); ++i) {
    *delays[i] = skills[i].delay / 1000.0f;
    *ranks[i] = skills[i].range / 1000.0f;
  }
  return item;
}

void ProfileBot::SetProfileBot(int botID, int carID, int numberDie, int level_) {
  // Clears the previous car's values, which would otherwise remain when the catalogue has no such
  // car either. `level_` matters only to that fallback.
  leveItem = {};
  if (const GenericCarInfor* car = ServerCar(botID, carID)) {
    leveItem = FromServer(*car->profile, car->skills.value_or(std::vector<GenericCarSkills>{}), numberDie);
    return;
  }
  SetProfileLocal(carID, numberDie, level_);
}

void ProfileBot::SetProfileLocal(int carID, int numberDie, int level_) {
  level = level_ >= 1 && level_ <= 10 ? level_ : 1;
  // The catalogue of the last menu visit: in a match the menu's scene object
  // is gone, but its store keeps the data.
  const auto& cars = MenuData::_menuData->listGenericCarsDetails;
  const auto it = std::find_if(cars.begin(), cars.end(), [carID](const auto& c) { return c.car_id == carID; });
  if (it == cars.end() || !it->profile) return;
  const RovarkGenericInfor::GenericCarProfile& car = *it->profile;
  int hp = car.hp, damage = car.dame;
  float def = car.def;
  // Growth compounds, one step for each level above 1: at level 3, 1000 hit points become 1100,
  // then 1210. Deaths are taken off afterwards, from the grown value.
  for (int i = 1; i < level; ++i) {
    hp += static_cast<int>(hp * 0.1);
    damage += static_cast<int>(damage * 0.1);
    def += def * 0.1f;
  }
  leveItem.HP = AfterDeaths(hp, numberDie);
  leveItem.damage = damage;
  leveItem.def = def;
  leveItem.speed = static_cast<float>(car.speed);
  leveItem.size = car.size;
  leveItem.armorBreak = car.armorBreak;
  leveItem.critical = car.critical;
  leveItem.rank = car.range;
  float* delays[] = {&leveItem.delaySkill1, &leveItem.delaySkill2, &leveItem.delaySkill3, &leveItem.delaySkill4};
  float* ranks[] = {&leveItem.rankSkill1, &leveItem.rankSkill2, &leveItem.rankSkill3, &leveItem.rankSkill4};
  if (!it->skills) return;
  for (std::size_t i = 0; i < 4 && i < it->skills->size(); ++i) {
    *delays[i] = (*it->skills)[i].delay;
    *ranks[i] = (*it->skills)[i].range;
  }
}

// Sets hit points only; the other values keep their defaults.
void ProfileBot::SetProifleBotTutorial(bool isAttacked) {
  leveItem = {};
  leveItem.HP = isAttacked ? 3500 : 7000;
}
